// Packed pixel rows: every kind of row comes back exactly, whatever its
// runs, pixel size and row spacing, and flat rows pack small.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "skin/PackedPixels.h"

namespace {

struct RowsCase {
    const char* name;
    int width;
    int height;
    int pixelBytes;
    int padding; // bytes after each row
    std::function<uint8_t(int x, int y, int byte)> value;
};

std::vector<uint8_t> MakeRows(const RowsCase& c)
{
    const int stride = c.width * c.pixelBytes + c.padding;
    std::vector<uint8_t> rows(static_cast<size_t>(stride * c.height), 0xEE);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            for (int b = 0; b < c.pixelBytes; ++b)
                rows[static_cast<size_t>(y * stride + x * c.pixelBytes + b)] = c.value(x, y, b);
    return rows;
}

TEST(PackedPixels, EveryKindOfRowComesBackExactly)
{
    const RowsCase cases[] = {
        {"one flat colour, runs longer than one piece", 900, 3, 3, 0, [](int, int, int b) { return uint8_t(b * 40); }},
        {"no two neighbours alike, stretches longer than one piece", 300, 2, 3, 0,
         [](int x, int y, int b) { return uint8_t(x + y + b); }},
        {"pairs, lone pixels and runs mixed", 257, 4, 3, 1,
         [](int x, int y, int b) { return uint8_t((x / (1 + (x + y) % 3)) * 7 + b); }},
        {"a run that ends the row", 131, 1, 4, 0, [](int x, int, int b) { return uint8_t(x < 2 ? x : 9 + b); }},
        {"a lone pixel that ends the row", 130, 1, 4, 0,
         [](int x, int, int b) { return uint8_t(x == 129 ? 1 + b : 0); }},
        {"a single pixel", 1, 1, 3, 0, [](int, int, int b) { return uint8_t(b + 1); }},
        {"one-byte pixels with padded rows", 64, 5, 1, 3, [](int x, int y, int) { return uint8_t(x / 4 + y); }},
    };
    for (const RowsCase& c : cases) {
        const std::vector<uint8_t> rows = MakeRows(c);
        const int stride = c.width * c.pixelBytes + c.padding;
        PackedPixels packed;
        packed.Pack(rows.data(), c.width, c.height, stride, c.pixelBytes);
        ASSERT_FALSE(packed.Empty()) << c.name;
        EXPECT_EQ(packed.Width(), c.width) << c.name;
        EXPECT_EQ(packed.Height(), c.height) << c.name;
        std::vector<uint8_t> back(rows.size(), 0xEE);
        ASSERT_TRUE(packed.Unpack(back.data(), stride)) << c.name;
        EXPECT_EQ(back, rows) << c.name << ": the padding is left alone, every pixel comes back";
    }
}

TEST(PackedPixels, FlatRowsPackSmallAndMixedOnesBarelyGrow)
{
    const RowsCase flat = {"flat", 900, 580, 3, 0, [](int, int y, int) { return uint8_t(y / 100); }};
    PackedPixels packed;
    packed.Pack(MakeRows(flat).data(), 900, 580, 900 * 3, 3);
    EXPECT_LT(packed.PackedBytes(), 900u * 580u * 3u / 50u);
    const RowsCase noise = {"noise", 900, 10, 3, 0, [](int x, int y, int b) { return uint8_t(x * 3 + y + b); }};
    packed.Pack(MakeRows(noise).data(), 900, 10, 900 * 3, 3);
    EXPECT_LE(packed.PackedBytes(), 900u * 10u * 3u + 900u * 10u / 128u + 10u);
}

TEST(PackedPixels, RowsStoredUpwardsComeBackUpwards)
{
    const RowsCase c = {"upwards", 40, 6, 3, 0, [](int x, int y, int b) { return uint8_t(y * 10 + x / 8 + b); }};
    std::vector<uint8_t> rows = MakeRows(c);
    const int stride = 40 * 3;
    // The last row first in memory, as a bottom-up bitmap keeps them.
    uint8_t* top = rows.data() + stride * 5;
    PackedPixels packed;
    packed.Pack(top, 40, 6, -stride, 3);
    std::vector<uint8_t> back(rows.size(), 0);
    ASSERT_TRUE(packed.Unpack(back.data() + stride * 5, -stride));
    EXPECT_EQ(back, rows);
}

TEST(PackedPixels, NothingOutOfRangeIsPacked)
{
    const std::vector<uint8_t> rows(64, 1);
    const struct {
        const uint8_t* rows;
        int width, height, stride, pixelBytes;
    } bad[] = {{nullptr, 4, 4, 12, 3},     {rows.data(), 0, 4, 12, 3}, {rows.data(), 4, 0, 12, 3},
               {rows.data(), 4, 4, 11, 3}, {rows.data(), 4, 4, 20, 5}, {rows.data(), 4, 4, 12, 0}};
    for (const auto& b : bad) {
        PackedPixels packed;
        packed.Pack(rows.data(), 2, 2, 6, 3);
        packed.Pack(b.rows, b.width, b.height, b.stride, b.pixelBytes);
        EXPECT_TRUE(packed.Empty()) << "an earlier packing is dropped too";
        std::vector<uint8_t> out(64, 7);
        EXPECT_FALSE(packed.Unpack(out.data(), 12));
        EXPECT_EQ(out, std::vector<uint8_t>(64, 7));
    }
}

} // namespace
