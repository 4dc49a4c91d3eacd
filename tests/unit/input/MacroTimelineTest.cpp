// The macro against time: bars from press to release on one row per key, the
// lone events, the total, and a click mapped back to its line.
#include "input/MacroTimeline.h"

#include <gtest/gtest.h>

#include "MacroEventMakers.h"

#include <vector>

namespace {

constexpr uint8_t kA = 20;
constexpr uint8_t kB = 21;

struct Bar {
    int press, release, code, start, end, row;
    bool operator==(const Bar& o) const
    {
        return press == o.press && release == o.release && code == o.code && start == o.start && end == o.end &&
               row == o.row;
    }
};
std::ostream& operator<<(std::ostream& os, const Bar& b)
{
    return os << "{" << b.press << "," << b.release << "," << b.code << "," << b.start << "," << b.end << "," << b.row
              << "}";
}

std::vector<Bar> Bars(const tagTIMELINE& t)
{
    std::vector<Bar> out;
    for (const tagTIMELINEBAR& b : t.Bars)
        out.push_back({b.PressLine, b.ReleaseLine, b.Code, b.StartMs, b.EndMs, b.Row});
    return out;
}

TEST(MacroTimeline, BarsRunFromPressToReleaseOnTheirKeysRow)
{
    struct Case {
        const char* what;
        std::vector<tagMACROEVENT> events;
        std::vector<Bar> bars;
        int total;
    } cases[] = {
        {"tap with a delay", {P(kA), D(2), R(kA)}, {{0, 2, kA, 0, 100, 0}}, 100},
        {"crossed keys",
         {P(kA), D(1), P(kB), D(2), R(kA), D(1), R(kB)},
         {{0, 4, kA, 0, 150, 0}, {2, 6, kB, 50, 200, 1}},
         200},
        {"the same key twice keeps its row",
         {P(kA), R(kA), D(4), P(kB), R(kB), P(kA), D(1), R(kA)},
         {{0, 1, kA, 0, 0, 0}, {3, 4, kB, 200, 200, 1}, {5, 7, kA, 200, 250, 0}},
         250},
        {"a press never released runs to the end", {D(1), P(kA), D(3)}, {{1, -1, kA, 50, 200, 0}}, 200},
        {"a release without its press",
         {D(1), R(kB), P(kA), R(kA)},
         {{-1, 1, kB, 50, 50, 0}, {2, 3, kA, 50, 50, 1}},
         50},
        {"mouse button", {{0x00, 240}, D(2), {0x80, 240}}, {{0, 2, 240, 0, 100, 0}}, 100},
        {"only delays", {D(1), D(2)}, {}, 150},
    };
    for (const Case& c : cases) {
        const tagTIMELINE t = BuildTimeline(c.events.data(), static_cast<int>(c.events.size()));
        EXPECT_EQ(Bars(t), c.bars) << c.what;
        EXPECT_EQ(t.TotalMs, c.total) << c.what;
    }
    EXPECT_TRUE(BuildTimeline(nullptr, 0).Bars.empty());
}

TEST(MacroTimeline, AClickSelectsTheLineOfTheBarUnderIt)
{
    // A held 0..150 ms on row 0, B tapped at 150 ms without a delay (row 1).
    const std::vector<tagMACROEVENT> events = {P(kA), D(3), R(kA), P(kB), R(kB), D(1)};
    const tagTIMELINE t = BuildTimeline(events.data(), static_cast<int>(events.size()));
    const RECT plot = {10, 10, 214, 50}; // 200 px for 200 ms, rows of 14 px
    const RECT a = BarRect(t, t.Bars[0], plot);
    EXPECT_EQ(a.left, 10);
    EXPECT_EQ(a.right, 160);
    const RECT b = BarRect(t, t.Bars[1], plot);
    EXPECT_GE(b.right - b.left, 4) << "a tap without a delay can still be seen and clicked";
    EXPECT_GT(b.top, a.top);

    EXPECT_EQ(LineAtPoint(t, plot, POINT{80, a.top + 2}), 0);
    EXPECT_EQ(LineAtPoint(t, plot, POINT{b.left + 1, b.top + 2}), 3);
    EXPECT_EQ(LineAtPoint(t, plot, POINT{190, a.top + 2}), -1) << "the delay after the last key is a gap";
    EXPECT_EQ(LineAtPoint(t, plot, POINT{80, 48}), -1);

    EXPECT_EQ(BarOfLine(t, 0), 0);
    EXPECT_EQ(BarOfLine(t, 2), 0) << "a release belongs to its press's bar";
    EXPECT_EQ(BarOfLine(t, 4), 1);
    EXPECT_EQ(BarOfLine(t, 1), -1);
    EXPECT_EQ(BarOfLine(t, 99), -1);
}

} // namespace
