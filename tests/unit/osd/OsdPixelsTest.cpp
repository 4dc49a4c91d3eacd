// The overlays' pictures: letters drawn grey on black become their colour
// over a dark edge, and fills stay inside the picture.
#include "osd/OsdPixels.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace osd;

TEST(OsdPixels, PremultipliesTheColourByItsAlpha)
{
    EXPECT_EQ(Premultiplied(0x0000FF, 255), 0xFFFF0000u) << "red is the word's third byte";
    EXPECT_EQ(Premultiplied(0xFF8000, 0), 0u);
    EXPECT_EQ(Premultiplied(0xFFFFFF, 128), 0x80808080u);
}

TEST(OsdPixels, LettersGetTheirColourOverAOnePixelDarkEdge)
{
    // One fully covered pixel and one half covered, far apart, white on black.
    std::vector<uint32_t> bits(9 * 5, 0);
    const OsdPixels p = {bits.data(), 9, 5};
    bits[2 * 9 + 2] = 0x00FFFFFF;
    bits[2 * 9 + 6] = 0x00808080;
    const uint32_t green = 0x0000FF00;
    OutlineText(p, green);

    EXPECT_EQ(bits[2 * 9 + 2], 0xFF00FF00u) << "the letter, opaque in its colour";
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 3}, {1, 2}}) {
        EXPECT_GT(AlphaAt(p, x, y), 150u) << x << "," << y << ": the edge shows";
        EXPECT_EQ(bits[y * 9 + x] & 0x00FFFFFF, 0u) << x << "," << y << ": and is black";
    }
    EXPECT_EQ(bits[0], 0u) << "two pixels off, nothing";
    EXPECT_EQ(AlphaAt(p, 4, 2), 0u);
    // The half-covered pixel: half its colour, over its own edge.
    const uint32_t half = bits[2 * 9 + 6];
    EXPECT_EQ((half >> 8) & 0xFF, 0x80u);
    EXPECT_GT(half >> 24, 0x80u);
    EXPECT_LT(half >> 24, 0xFFu);
    EXPECT_GT(AlphaAt(p, 7, 3), 0u);
    EXPECT_LT(AlphaAt(p, 7, 3), AlphaAt(p, 1, 1)) << "a fainter letter has a fainter edge";
}

TEST(OsdPixels, FillsStayInsideThePicture)
{
    std::vector<uint32_t> bits(4 * 3, 0);
    const OsdPixels p = {bits.data(), 4, 3};
    FillOpaque(p, {-5, 1, 7, INT_MAX}, 0x0000FF);
    const std::vector<uint32_t> filled = {0, 0, 0, 0, 0xFFFF0000u, 0xFFFF0000u, 0, 0, 0xFFFF0000u, 0xFFFF0000u, 0, 0};
    EXPECT_EQ(bits, filled);
    MakeOpaque(p, {INT_MAX - 1, 0, 10, 10});
    MakeOpaque(p, {3, 2, 1, 1});
    EXPECT_EQ(bits[11], 0xFF000000u);
    EXPECT_EQ(AlphaAt(p, 4, 0), 0u);
    EXPECT_EQ(AlphaAt(p, -1, 1), 0u);
    // Nothing to draw into is no fault.
    OutlineText({nullptr, 0, 0}, 0xFFFFFF);
    FillOpaque({nullptr, 0, 0}, {0, 0, 5, 5}, 0);
}
