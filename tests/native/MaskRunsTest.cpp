// The outline runs and rectangles of a mask against the per-pixel rule, on
// random images whose colours sit on both sides of the outside colour, and
// the cap on the rectangles of hostile masks. The Wine test of the region
// builder checks the same outlines once they are a region.
#include "skin/SkinMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// How often each pixel lies in one of the rectangles; fails on a rectangle
// that leaves the image or is empty.
std::vector<int> Coverage(int width, int height, const std::vector<tagMASKRECT>& rects)
{
    std::vector<int> covered(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < rects.size(); ++i) {
        const tagMASKRECT& r = rects[i];
        EXPECT_TRUE(r.x0 >= 0 && r.x0 < r.x1 && r.x1 <= width && r.y0 >= 0 && r.y0 < r.y1 && r.y1 <= height)
            << "rectangle " << i;
        for (int y = std::max(r.y0, 0); y < std::min(r.y1, height); ++y)
            for (int x = std::max(r.x0, 0); x < std::min(r.x1, width); ++x)
                ++covered[static_cast<size_t>(y) * width + x];
    }
    return covered;
}

struct OutlineCheck {
    int uncovered = 0;  // inside pixels outside every rectangle
    int overlapped = 0; // pixels in more than one rectangle
    int extra = 0;      // outside pixels in a rectangle
    int outsideBox = 0; // covered pixels beyond the bounding box of the inside ones
};

OutlineCheck CheckOutline(int width, int height, const std::function<bool(int, int)>& inside,
                          const std::vector<tagMASKRECT>& rects)
{
    std::vector<int> covered = Coverage(width, height, rects);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inside(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    OutlineCheck check;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int n = covered[static_cast<size_t>(y) * width + x];
            check.uncovered += inside(x, y) && n == 0;
            check.overlapped += n > 1;
            check.extra += !inside(x, y) && n > 0;
            check.outsideBox += n > 0 && (x < left || x > right || y < top || y > bottom);
        }
    return check;
}

TEST(OutlineExceptColor, ExactWithinTheCapOnRandomMasks)
{
    std::mt19937 random(424242);
    const std::vector<uint32_t> palette = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFEFFFF, 0x000000, 0x0C63C8};
    for (int round = 0; round < 200; ++round) {
        int width = 1 + static_cast<int>(random() % 60);
        int height = 1 + static_cast<int>(random() % 25);
        // Some rounds repeat rows, so that bands of several rows occur.
        int repeat = 1 + static_cast<int>(random() % 4);
        RandomImage image(random, width, height, static_cast<int>(random() % 2) * 8, palette);
        for (int y = 0; y < height; ++y)
            if (y % repeat)
                std::copy_n(image.bytes.begin() + (y - 1) * image.view.stride, image.view.stride,
                            image.bytes.begin() + y * image.view.stride);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << width << " x " << height);
        std::vector<tagMASKRECT> rects = MaskOutline(image.view);
        OutlineCheck check = CheckOutline(
            width, height, [&](int x, int y) { return image.Inside(x, y, 0xFFFFFF); }, rects);
        EXPECT_EQ(check.uncovered, 0);
        EXPECT_EQ(check.overlapped, 0);
        EXPECT_EQ(check.extra, 0);
        // Equal rows share their rectangles, so there are never more of them
        // than runs, and fewer as soon as two neighbouring rows agree.
        EXPECT_LE(rects.size(), FindMaskRuns(image.view).size());
    }
}

TEST(OutlineExceptColor, EqualRowsBecomeOneBand)
{
    std::mt19937 random(3);
    RandomImage image(random, 9, 6, 0, {0x000000});
    // Rows 0-3: x 1..2 and 5..8 inside; row 4 white; row 5 all inside.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            bool inside = y == 5 || (y < 4 && ((x >= 1 && x < 3) || x >= 5));
            std::fill_n(image.bytes.begin() + y * image.view.stride + 4 * x, 3, inside ? 0 : 255);
        }
    std::vector<tagMASKRECT> rects = MaskOutline(image.view);
    ASSERT_EQ(rects.size(), 3u);
    const tagMASKRECT expected[] = {{1, 0, 3, 4}, {5, 0, 9, 4}, {0, 5, 9, 6}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rects[i].x0, expected[i].x0) << i;
        EXPECT_EQ(rects[i].y0, expected[i].y0) << i;
        EXPECT_EQ(rects[i].x1, expected[i].x1) << i;
        EXPECT_EQ(rects[i].y1, expected[i].y1) << i;
    }
}

// An image of the given size whose inside pixels follow a rule.
struct RuleImage {
    std::vector<uint8_t> bytes;
    tagPIXELS32 view;
    RuleImage(int width, int height, const std::function<bool(int, int)>& inside)
    {
        bytes.assign(static_cast<size_t>(width) * height * 4, 255);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (inside(x, y))
                    std::fill_n(bytes.begin() + (static_cast<size_t>(y) * width + x) * 4, 3, 0);
        view = tagPIXELS32{bytes.data(), width, height, width * 4};
    }
};

TEST(OutlineExceptColor, HostileMasksStayWithinTheCapAndCoverEveryInsidePixel)
{
    std::mt19937 random(99);
    std::vector<uint8_t> noise(900 * 600);
    for (auto& n : noise)
        n = static_cast<uint8_t>(random() & 1);
    struct {
        const char* name;
        int width, height;
        std::function<bool(int, int)> inside;
        bool exact; // the exact outline fits
    } cases[] = {
        {"73 rows of alternating pixels over a solid window", 900, 600,
         [](int x, int y) { return y >= 73 || x % 2 == 0; }, true},
        {"73 checkerboard rows over a solid window", 900, 600, [](int x, int y) { return y >= 73 || (x + y) % 2 == 0; },
         false},
        {"checkerboard", 900, 600, [](int x, int y) { return (x + y) % 2 == 0; }, false},
        {"random noise", 900, 600, [&](int x, int y) { return noise[y * 900 + x] != 0; }, false},
        {"sparse dots", 900, 600, [](int x, int y) { return x % 7 == 3 && y % 5 == 1; }, false},
        {"single pixel", 900, 600, [](int x, int y) { return x == 450 && y == 599; }, true},
        {"nothing inside", 50, 40, [](int, int) { return false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RuleImage image(c.width, c.height, c.inside);
        std::vector<tagMASKRECT> rects = MaskOutline(image.view);
        EXPECT_LE(rects.size(), MASK_OUTLINE_MAX_RECTS);
        OutlineCheck check = CheckOutline(c.width, c.height, c.inside, rects);
        EXPECT_EQ(check.uncovered, 0);
        EXPECT_EQ(check.overlapped, 0);
        EXPECT_EQ(check.outsideBox, 0);
        if (c.exact)
            EXPECT_EQ(check.extra, 0);
        else
            EXPECT_GT(check.extra, 0);
    }
}

TEST(OutlineExceptColor, EveryCapHoldsDownToOneRectangle)
{
    std::mt19937 random(5);
    const std::vector<uint32_t> palette = {0xFFFFFF, 0x000000};
    for (int round = 0; round < 100; ++round) {
        int width = 1 + static_cast<int>(random() % 80);
        int height = 1 + static_cast<int>(random() % 80);
        size_t cap = 1 + random() % 40;
        RandomImage image(random, width, height, 0, palette);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << width << " x " << height << ", cap " << cap);
        std::vector<tagMASKRECT> rects = MaskOutline(image.view, cap);
        EXPECT_LE(rects.size(), cap);
        OutlineCheck check = CheckOutline(
            width, height, [&](int x, int y) { return image.Inside(x, y, 0xFFFFFF); }, rects);
        EXPECT_EQ(check.uncovered, 0);
        EXPECT_EQ(check.overlapped, 0);
        EXPECT_EQ(check.outsideBox, 0);
    }
}

TEST(OutlineExceptColor, AnyKeyColourAndNoImage)
{
    std::mt19937 random(11);
    const uint32_t key = 0xFF00FF;
    RandomImage image(random, 30, 12, 4, {key, key, 0xFF00FE, 0x000000});
    // The fourth byte of the key is not a colour and must not count.
    std::vector<tagMASKRECT> rects = OutlineExceptColor(image.view, key | 0x5A000000u);
    OutlineCheck check = CheckOutline(
        30, 12, [&](int x, int y) { return image.Inside(x, y, key); }, rects);
    EXPECT_EQ(check.uncovered + check.overlapped + check.extra, 0);

    uint8_t pixel[4] = {};
    for (tagPIXELS32 none : {tagPIXELS32{nullptr, 4, 4, 16}, tagPIXELS32{pixel, 0, 1, 4}, tagPIXELS32{pixel, 1, -1, 4}})
        EXPECT_TRUE(MaskOutline(none).empty());
}

} // namespace
