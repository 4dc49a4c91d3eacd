#include <gtest/gtest.h>

#include "skin/KeepClear.h"

namespace {

TEST(PositionClearOf, MovesAWindowAboveOrBelowThePartWhicheverIsNearerAndFits)
{
    const RECT screen = {0, 0, 1024, 768};
    const RECT row = {358, 138, 858, 160};
    struct {
        const char* name;
        POINT at;
        SIZE size;
        RECT avoid;
        POINT expected;
    } cases[] = {
        {"clear already: left of it", {0, 0}, {350, 200}, row, {0, 0}},
        {"clear already: above it", {400, 0}, {440, 138}, row, {400, 0}},
        {"no room above: below", {0, 0}, {440, 164}, row, {0, 160}},
        {"room both ways: the nearer", {0, 90}, {440, 100}, row, {0, 38}},
        {"nearer below", {0, 150}, {440, 100}, row, {0, 160}},
        {"no room below: above", {0, 600}, {440, 164}, {0, 300, 900, 700}, {0, 136}},
        {"room neither way: where it was", {0, 0}, {440, 500}, {0, 300, 900, 400}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const POINT at = PositionClearOf(c.at, c.size, c.avoid, screen);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

} // namespace
