// Placement and shape formulas of the overlays, checked on the 1024 x 768
// screen of 1024 x 768 and on the edges of their inputs.
#include "osd/OsdConstants.h"
#include "osd/OsdLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

using namespace osd;

namespace {

constexpr int kCx = 1024;
constexpr int kCy = 768;

// How many segments a bar window of this width shows: a segment shows when
// its left edge lies inside the window.
int VisibleSegments(const OsdRect& bar)
{
    int n = 0;
    for (int i = 0; i < 32; ++i)
        if (SegmentPolygon(i, kCx, kCy)[0].x < bar.width)
            ++n;
    return n;
}

} // namespace

TEST(OsdLayout, SegmentsOnA1024By768Screen)
{
    auto first = SegmentPolygon(0, kCx, kCy);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].x, 31);
    EXPECT_EQ(first[1].x - first[0].x, 9);
    EXPECT_EQ(first[2].y - first[1].y, 64);
    for (int i = 1; i < 32; ++i) {
        auto prev = SegmentPolygon(i - 1, kCx, kCy);
        auto seg = SegmentPolygon(i, kCx, kCy);
        EXPECT_EQ(seg[0].x - prev[0].x, 31) << "segment " << i;
        EXPECT_EQ(seg[1].x - seg[0].x, 9) << "segment " << i;
    }
    EXPECT_EQ(SegmentPolygon(31, kCx, kCy)[1].x, 1001);
}

TEST(OsdLayout, BarPlacementAndVisibleSegments)
{
    EXPECT_EQ(BarPlacement(5, kCx, kCy), (OsdRect{0, 640, 183, 64}));
    EXPECT_EQ(BarPlacement(32, kCx, kCy), (OsdRect{0, 640, 1020, 64}));
    // Levels past the last segment, and negative levels (read unsigned),
    // look like 32 and must not overflow the width.
    const std::map<int32_t, int> visible = {{0, 0},   {1, 1},   {5, 5},   {31, 31},      {32, 32},     {33, 32},
                                            {40, 32}, {-2, 32}, {-1, 32}, {INT_MAX, 32}, {INT_MIN, 32}};
    for (auto [level, segments] : visible) {
        OsdRect bar = BarPlacement(level, kCx, kCy);
        EXPECT_EQ(VisibleSegments(bar), segments) << "level " << level;
        EXPECT_GE(bar.width, 0) << "level " << level;
        EXPECT_LE(bar.width, 1020) << "level " << level;
    }
}

TEST(OsdLayout, PictureAndSlider)
{
    const OsdRect picture = PicturePlacement(kCx, kCy);
    EXPECT_EQ(picture, (OsdRect{31, 512, 963, 51}));
    const OsdRect stretch = PictureStretch(kCx, kCy);
    EXPECT_EQ(stretch, (OsdRect{0, 0, 992, 51}));
    EXPECT_GT(stretch.width, picture.width);

    EXPECT_EQ(SliderPlacement(16, kCx, kCy), (OsdRect{512, 559, 100, 100}));
    EXPECT_EQ(SliderPlacement(0, kCx, kCy).x, 16);
    for (int32_t p : {33, 50, -1, INT_MIN})
        EXPECT_EQ(SliderPlacement(p, kCx, kCy), SliderPlacement(32, kCx, kCy)) << "position " << p;

    // The marker's tip lies two pixels above the picture's lower edge.
    auto marker = SliderPolygon();
    ASSERT_EQ(marker.size(), 5u);
    int tipY = SliderPlacement(16, kCx, kCy).y + marker[1].y;
    EXPECT_EQ(tipY, picture.y + picture.height - 2);
}

TEST(OsdLayout, TextLinesAndPlacement)
{
    const std::map<char16_t, int> widths = {{u'A', 10}, {u'B', 12}, {u'C', 14}};
    auto widthOf = [&](char16_t c) { return widths.at(c); };

    OsdTextLayout one = LayOutText(u"AB", 40, kCx, widthOf);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_EQ(one.lastLineWidth, 24);
    OsdRect oneAt = TextPlacement(one, 40, kCx, kCy);
    EXPECT_EQ(oneAt, (OsdRect{984 - 24, 614, 1024, 40}));

    // A carriage return is skipped; a line feed starts a line 30 pixels down.
    OsdTextLayout two = LayOutText(u"AB\r\nC", 40, kCx, widthOf);
    ASSERT_EQ(two.glyphs.size(), 3u);
    EXPECT_EQ(two.glyphs[0].x, 31);
    EXPECT_EQ(two.glyphs[1].x, 31 + 11);
    EXPECT_EQ(two.glyphs[2].x, 31);
    EXPECT_EQ(two.glyphs[2].y, 30);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_EQ(two.lastLineWidth, 15);
    OsdRect twoAt = TextPlacement(two, 40, kCx, kCy);
    EXPECT_EQ(twoAt.y, oneAt.y - 30);
    EXPECT_EQ(twoAt.height, 80);
    EXPECT_EQ(twoAt.x, 984 - 15);
}

TEST(OsdLayout, AbsurdFontHeightGivesDefinedPlacement)
{
    OsdTextLayout three = LayOutText(u"A\nA\nA", INT_MAX, kCx, [](char16_t) { return 5; });
    OsdRect at = TextPlacement(three, INT_MAX, kCx, kCy);
    EXPECT_EQ(at.height, INT_MAX);
    EXPECT_EQ(at.y, INT_MIN);
    OsdRect low = TextPlacement(three, INT_MIN, kCx, kCy);
    EXPECT_EQ(low.height, INT_MIN);
    EXPECT_EQ(low.y, INT_MAX);
}

TEST(OsdLayout, FaceAndWeight)
{
    for (const char16_t* face : {u"SYSTEM", u"system", u"SyStEm"})
        EXPECT_EQ(EffectiveFace(face), u"Dragon");
    for (const char16_t* face : {u"Systems", u"Arial", u"", u"SYSTE"})
        EXPECT_EQ(EffectiveFace(face), face);

    struct Case {
        bool readOk;
        uint32_t value;
        int weight;
    };
    const Case cases[] = {{false, 500, 0},  {true, 500, 600}, {true, 455, 600}, {true, 554, 600},
                          {true, 454, 454}, {true, 555, 555}, {true, 700, 700}, {true, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FontWeightFromSetting(c.readOk, c.value), c.weight) << c.readOk << " " << c.value;
}

namespace {

// A font whose characters are half as wide as it is high.
int HalfHeightWide(char16_t, int height)
{
    return height / 2;
}

std::u16string Lines(int count, const std::u16string& line)
{
    std::u16string text;
    for (int i = 0; i < count; ++i)
        text += (i ? u"\n" : u"") + line;
    return text;
}

} // namespace

TEST(OsdLayout, TextIsFittedToTheScreen)
{
    // The text area is 1024 - 1024/25 = 984 pixels; a character takes
    // height/2 + 1 of it.
    struct Case {
        const char* name;
        std::u16string text;
        int32_t height;
        int fitted;
        std::u16string drawn;
    };
    const std::u16string hundred(100, u'A');
    const Case cases[] = {
        {"fits as asked", u"AAAA", 40, 40, u"AAAA"},
        {"drawn smaller", hundred, 40, 17, hundred},
        {"bounded, then cut at the minimum height", std::u16string(255, u'A'), 1000, kMinFitFontHeight,
         std::u16string(106, u'A') + u"..."},
        {"only the wide line is cut", u"AB\n" + std::u16string(200, u'A'), 40, kMinFitFontHeight,
         u"AB\n" + std::u16string(106, u'A') + u"..."},
        {"lines kept above the bar", Lines(13, u"A"), 100, 614 / 12 + 10, Lines(13, u"A")},
        {"small and too wide: cut at its own height", std::u16string(200, u'A'), 10, 10,
         std::u16string(161, u'A') + u"..."},
        {"nothing to fit at height 0", hundred, 0, 0, hundred},
    };
    for (const Case& c : cases) {
        const OsdTextFit fit = FitText(c.text, c.height, kCx, kCy, HalfHeightWide);
        EXPECT_EQ(fit.fontHeight, c.fitted) << c.name;
        EXPECT_TRUE(fit.text == c.drawn) << c.name;
        EXPECT_EQ(fit.cut, fit.text != c.text) << c.name;
        if (c.height > 0) {
            const OsdTextLayout layout = LayOutText(fit.text, fit.fontHeight, kCx,
                                                    [&](char16_t ch) { return HalfHeightWide(ch, fit.fontHeight); });
            EXPECT_LE(layout.widestLineWidth, TextAreaWidth(kCx)) << c.name;
        }
    }
}

TEST(OsdLayout, FontHeightIsBoundedToTheRoomBelowTheText)
{
    const struct {
        int32_t asked;
        int bounded;
    } cases[] = {{40, 40}, {153, 153}, {154, 153}, {1000, 153}, {INT_MAX, 153}, {-1000, -153}, {INT_MIN, -153}, {0, 0}};
    for (auto c : cases)
        EXPECT_EQ(BoundFontHeight(c.asked, kCy), c.bounded) << c.asked;
}

TEST(OsdLayout, OnlyGlyphsOnTheScreenAreOutlined)
{
    OsdTextLayout layout = LayOutText(u"ABCD", 40, kCx, [](char16_t) { return 300; });
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // A window pulled 700 pixels off the left edge: glyphs at 31 and 332 are
    // gone, 633 straddles the edge and 934 is whole.
    const std::vector<OsdGlyph> seen = VisibleGlyphs(layout, {-700, 614, kCx, 40}, 40, kCx, kCy);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].ch, u'C');
    EXPECT_EQ(seen[1].ch, u'D');
    // Below the screen, or in a window of no height, nothing shows.
    EXPECT_TRUE(VisibleGlyphs(layout, {0, kCy, kCx, 40}, 40, kCx, kCy).empty());
    EXPECT_TRUE(VisibleGlyphs(layout, {0, 614, kCx, 0}, 40, kCx, kCy).empty());
    EXPECT_EQ(VisibleGlyphs(layout, {-31, 614, kCx, 40}, 40, kCx, kCy).size(), 4u);
}

TEST(OsdLayout, WiderEarlierLineIsPulledOntoTheScreen)
{
    OsdTextLayout layout = LayOutText(u"AAAAAAAAAA\nA", 40, kCx, [](char16_t) { return 49; });
    const OsdRect at = TextPlacement(layout, 40, kCx, kCy);
    // The first line (500 wide) ends on the screen's edge instead of past it.
    EXPECT_EQ(at.x + kCx / 33 + layout.widestLineWidth, kCx);
    EXPECT_EQ(at.y, 614 - 30);
}
