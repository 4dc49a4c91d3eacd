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
};

// A text laid out line by line: carriage returns are skipped, a line feed
// starts a new line (font height - 10 further down), every other character
// advances by its width + 1.
struct OsdTextLayout {
    std::vector<OsdGlyph> glyphs;
    int lineCount = 1;
    int lastLineWidth = 0; // width of the last line, where the placement aligns
};

// widthOf gives the font's extent of one character.
OsdTextLayout LayOutText(const std::u16string& text, int fontHeight, int cx,
                         const std::function<int(char16_t)>& widthOf);

// The text window for a laid-out text: right-aligned on the last line's
// width, raised by one line spacing per extra line, full screen width.
OsdRect TextPlacement(const OsdTextLayout& layout, int fontHeight, int cx, int cy);

// The face actually used: "SYSTEM" in any case becomes "Dragon".
std::u16string EffectiveFace(const std::u16string& face);

// The text weight from the stored setting: 0 when it cannot be read, and the
// band 455..554 (a near-normal weight) becomes a clear semi-bold 600.
int FontWeightFromSetting(bool readOk, uint32_t value);

} // namespace osd
