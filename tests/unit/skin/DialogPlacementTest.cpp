// Where a dialog opens beside the thing it edits.
#include <gtest/gtest.h>

#include "skin/DialogPlacement.h"

namespace {

bool Overlap(const SKINRECT& a, const SKINRECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

TEST(DialogPlacement, OpensBelowThenAboveThenBesideAndStaysInTheWorkArea)
{
    const SKINRECT screen = {0, 0, 1024, 768};
    // A second monitor left of the first, its taskbar along the top.
    const SKINRECT leftMonitor = {-1280, 40, 0, 1024};
    struct Case {
        const char* what;
        SKINRECT anchor;
        int32_t width, height;
        SKINRECT work;
        int32_t x, y;
        bool clear; // of the anchor: false only where no side has room
    };
    const Case cases[] = {
        {"room below", {100, 100, 140, 130}, 300, 200, screen, 100, 134, true},
        {"no room below: above", {100, 600, 140, 630}, 300, 200, screen, 100, 396, true},
        {"at the right edge: moved left, still below", {1000, 100, 1020, 130}, 300, 200, screen, 724, 134, true},
        {"partly off the left edge", {-30, 100, 20, 130}, 300, 200, screen, 0, 134, true},
        {"neither below nor above: to the right", {100, 300, 140, 330}, 300, 400, {0, 0, 1024, 700}, 144, 300, true},
        {"neither, at the right: to the left", {900, 300, 940, 330}, 300, 400, {0, 0, 1024, 700}, 596, 300, true},
        {"no side fits: below, pushed up", {100, 300, 1000, 330}, 300, 600, {0, 0, 1024, 700}, 100, 100, false},
        {"larger than the work area: its corner", {100, 100, 140, 130}, 2000, 900, screen, 0, 0, false},
        {"a monitor at negative coordinates", {-200, 900, -160, 930}, 300, 200, leftMonitor, -300, 696, true},
        {"just fits below", {100, 100, 140, 130}, 300, 634, screen, 100, 134, true},
        {"just fits above", {100, 638, 140, 668}, 300, 634, screen, 100, 0, true},
    };
    for (const Case& c : cases) {
        const tagPLACEDAT at = PlaceBeside(c.anchor, c.width, c.height, c.work, 4);
        EXPECT_EQ(at.x, c.x) << c.what;
        EXPECT_EQ(at.y, c.y) << c.what;
        const SKINRECT placed = {at.x, at.y, at.x + c.width, at.y + c.height};
        if (c.width <= c.work.right - c.work.left && c.height <= c.work.bottom - c.work.top) {
            EXPECT_GE(placed.left, c.work.left) << c.what;
            EXPECT_GE(placed.top, c.work.top) << c.what;
            EXPECT_LE(placed.right, c.work.right) << c.what;
            EXPECT_LE(placed.bottom, c.work.bottom) << c.what;
        }
        if (c.clear) {
            EXPECT_FALSE(Overlap(placed, c.anchor)) << c.what;
        }
    }
}
