#pragma once
// Where the overlays go and what shape they have, as plain functions of the
// screen size and the command. The overlay windows call these, and tests
// check them without any window. Free of the platform headers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace osd {

// A window placement: top-left corner and size, in screen pixels.
struct OsdRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const OsdRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

struct OsdPoint {
    int x = 0;
    int y = 0;
};

// Levels and slider positions compare unsigned: anything above 32 (and so
// every negative value) counts as 32.
uint32_t ClampToSegments(int32_t value);

// Segment i (0..31) of the bar, in bar-window coordinates, as the four
// corners of its polygon (clockwise from the top left).
std::vector<OsdPoint> SegmentPolygon(int i, int cx, int cy);

// The bar window for level L. Its width cuts the row of segments so that
// exactly min(L, 32) of them show.
OsdRect BarPlacement(int32_t level, int cx, int cy);

// The picture window, and the rectangle its bitmap is stretched onto (a
// little wider than the window, so the bitmap's right end is cut off).
OsdRect PicturePlacement(int cx, int cy);
OsdRect PictureStretch(int cx, int cy);

// The slider window for position p: the marker hangs below the picture with
// its tip two pixels above the picture's lower edge.
OsdRect SliderPlacement(int32_t position, int cx, int cy);
// The marker's outline in slider-window coordinates (filled alternately).
std::vector<OsdPoint> SliderPolygon();

// One character of a laid-out text, at its place in the text window.
struct OsdGlyph {
    char16_t ch = 0;
    int x = 0;
    int y = 0;
    int width = 0; // the font's extent of the character
};

// A text laid out line by line: carriage returns are skipped, a line feed
// starts a new line (font height - 10 further down), every other character
// advances by its width + 1.
struct OsdTextLayout {
    std::vector<OsdGlyph> glyphs;
    int lineCount = 1;
    int lastLineWidth = 0; // width of the last line, where the placement aligns
    int widestLineWidth = 0;
};

// widthOf gives the font's extent of one character.
OsdTextLayout LayOutText(const std::u16string& text, int fontHeight, int cx,
                         const std::function<int(char16_t)>& widthOf);

// The text window for a laid-out text: right-aligned on the last line's
// width, raised by one line spacing per extra line, full screen width. An
// earlier line that is wider than the last one is moved left only as far as
// it takes to end on the screen.
OsdRect TextPlacement(const OsdTextLayout& layout, int fontHeight, int cx, int cy);

// The glyphs of a laid-out text that land on the screen once the window sits
// at its placement; only these go into the window's outline, so no record can
// make the outline grow with ink nobody sees.
std::vector<OsdGlyph> VisibleGlyphs(const OsdTextLayout& layout, const OsdRect& placement, int fontHeight, int cx,
                                    int cy);

// The widest a line of text may be: the screen less the margins the text
// placement keeps on its left and right.
int TextAreaWidth(int cx);

// The font height a record may ask for, bounded to the room the placement
// leaves below the text's line (the lower fifth of the screen); the sign,
// which selects how the height is measured, is kept.
int BoundFontHeight(int32_t requested, int cy);

// What is drawn for a text: the font height and the text itself.
struct OsdTextFit {
    int fontHeight = 0;
    std::u16string text;
    bool cut = false; // a line was cut and ends with the ellipsis
};

// widthOf(ch, height) gives the extent of one character in the font of that
// height.
using OsdWidthAt = std::function<int(char16_t, int)>;

// Makes a text fit the screen, always fully visible: the bounded font height
// when every line fits; else the largest smaller height (down to
// kMinFitFontHeight) at which every line fits across and all lines fit above
// the bar; below that the minimum height, and every line still too wide is
// cut and ends with an ellipsis.
OsdTextFit FitText(const std::u16string& text, int32_t fontHeight, int cx, int cy, const OsdWidthAt& widthOf);

// The face actually used: "SYSTEM" in any case becomes "Dragon".
std::u16string EffectiveFace(const std::u16string& face);

// The text weight from the stored setting: 0 when it cannot be read, and the
// band 455..554 (a near-normal weight) becomes a clear semi-bold 600.
int FontWeightFromSetting(bool readOk, uint32_t value);

} // namespace osd
