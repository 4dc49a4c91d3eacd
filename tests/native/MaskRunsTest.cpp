// The outline runs of a mask against the per-pixel rule, on random images
// whose colours sit on both sides of the outside colour. The Wine test of
// the region builder checks the same runs once they are a region.
#include "SkinMask.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A random image with `pad` spare bytes after each row, drawn from a palette
// of the outside colour and its nearest neighbours; the fourth byte is random.
struct RandomImage {
    std::vector<uint8_t> bytes;
    tagPIXELS32 view;

    RandomImage(std::mt19937& random, int width, int height, int pad, const std::vector<uint32_t>& palette)
    {
        const int stride = 4 * width + pad;
        bytes.resize(static_cast<size_t>(stride) * height);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(random());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t c = palette[random() % palette.size()];
                uint8_t* px = &bytes[static_cast<size_t>(y) * stride + 4 * x];
                px[0] = static_cast<uint8_t>(c);
                px[1] = static_cast<uint8_t>(c >> 8);
                px[2] = static_cast<uint8_t>(c >> 16);
            }
        view = tagPIXELS32{bytes.data(), width, height, stride};
    }

    bool Inside(int x, int y, uint32_t outside) const
    {
        const uint8_t* px = view.bits + y * view.stride + 4 * x;
        return (px[0] | px[1] << 8 | px[2] << 16) != static_cast<int>(outside);
    }
};

// The runs must be exactly the inside pixels, each run maximal, in row
// order from the top and left to right within a row.
void ExpectRunsMatchPixels(const RandomImage& image, uint32_t outside, const std::vector<tagMASKRUN>& runs)
{
    const int width = image.view.width;
    const int height = image.view.height;
    std::vector<int> covered(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < runs.size(); ++i) {
        const tagMASKRUN& r = runs[i];
        ASSERT_TRUE(r.y >= 0 && r.y < height && r.x0 >= 0 && r.x0 < r.x1 && r.x1 <= width) << "run " << i;
        if (i > 0) {
            const tagMASKRUN& p = runs[i - 1];
            // A gap of at least one pixel: touching runs would not be maximal.
            ASSERT_TRUE(p.y < r.y || (p.y == r.y && p.x1 < r.x0)) << "run " << i;
        }
        for (int x = r.x0; x < r.x1; ++x)
            ++covered[static_cast<size_t>(r.y) * width + x];
    }
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (covered[static_cast<size_t>(y) * width + x] != (image.Inside(x, y, outside) ? 1 : 0))
                ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST(FindMaskRuns, EqualsThePerPixelRuleOnRandomMasks)
{
    std::mt19937 random(20261224);
    // White twice as often, so that long outside stretches occur too.
    const std::vector<uint32_t> palette = {0xFFFFFF, 0xFFFFFF, 0xFEFFFF, 0xFFFEFF, 0xFFFFFE, 0x000000, 0x0C63C8};
    for (int round = 0; round < 200; ++round) {
        int width = 1 + static_cast<int>(random() % 70);
        int height = 1 + static_cast<int>(random() % 20);
        int pad = static_cast<int>(random() % 3) * 4;
        RandomImage image(random, width, height, pad, palette);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << width << " x " << height << ", pad " << pad);
        ExpectRunsMatchPixels(image, 0xFFFFFF, FindMaskRuns(image.view));
    }
}

TEST(FindRunsExceptColor, AnyKeyColourComparesExactly)
{
    std::mt19937 random(7);
    for (uint32_t key : {0xFF00FFu, 0x000000u, 0x123456u}) {
        const std::vector<uint32_t> palette = {key, key, key ^ 0x000001, key ^ 0x010000, key ^ 0x000100, 0xFFFFFF};
        for (int round = 0; round < 50; ++round) {
            int width = 1 + static_cast<int>(random() % 40);
            int height = 1 + static_cast<int>(random() % 10);
            RandomImage image(random, width, height, 4, palette);
            SCOPED_TRACE(testing::Message() << "key " << std::hex << key << std::dec << ", round " << round);
            // The fourth byte of the key is not a colour and must not count.
            ExpectRunsMatchPixels(image, key, FindRunsExceptColor(image.view, key | 0xAB000000u));
        }
    }
}

TEST(FindMaskRuns, WholeRowsAndNoImage)
{
    std::mt19937 random(1);
    RandomImage black(random, 5000, 3, 0, {0x000000});
    std::vector<tagMASKRUN> runs = FindMaskRuns(black.view);
    ASSERT_EQ(runs.size(), 3u);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(runs[y].x0, 0);
        EXPECT_EQ(runs[y].x1, 5000);
        EXPECT_EQ(runs[y].y, y);
    }
    RandomImage white(random, 5000, 3, 0, {0xFFFFFF});
    EXPECT_TRUE(FindMaskRuns(white.view).empty());

    // An image that failed to load or has no pixels gives no runs and reads
    // nothing.
    uint8_t pixel[4] = {};
    for (tagPIXELS32 none : {tagPIXELS32{nullptr, 4, 4, 16}, tagPIXELS32{pixel, 0, 1, 4}, tagPIXELS32{pixel, 1, 0, 4},
                             tagPIXELS32{pixel, -1, 1, 4}, tagPIXELS32{pixel, 1, -1, 4}})
        EXPECT_TRUE(FindMaskRuns(none).empty());
}

} // namespace
