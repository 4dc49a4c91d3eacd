// A macro's timeline as plain logic: bars, rows, the total length and what a click hits.
#include "input/MacroTimeline.h"

#include <algorithm>

#include "input/MacroEditModel.h"

namespace {

constexpr int kMinBarWidth = 4;
constexpr int kMaxRowHeight = 14;

} // namespace

tagTIMELINE BuildTimeline(const tagMACROEVENT* events, int count)
{
    tagTIMELINE timeline;
    count = std::clamp(count, 0, kMacroEventCapacity);
    const std::vector<int> partner = PairEvents(events, count);
    std::vector<int> startOf(static_cast<size_t>(count), 0);
    int now = 0;
    auto rowOf = [&](int code) {
        const auto at = std::find(timeline.RowCodes.begin(), timeline.RowCodes.end(), code);
        if (at != timeline.RowCodes.end())
            return static_cast<int>(at - timeline.RowCodes.begin());
        timeline.RowCodes.push_back(code);
        return static_cast<int>(timeline.RowCodes.size()) - 1;
    };
    for (int i = 0; i < count; ++i) {
        const tagMACROEVENT& e = events[i];
        if (e.Code == 0)
            break;
        if (e.Code == kDelayCode) {
            now += e.State * kDelayUnitMs;
            continue;
        }
        startOf[static_cast<size_t>(i)] = now;
        const bool press = IsPressEvent(e);
        const int other = partner[static_cast<size_t>(i)];
        // A pair becomes one bar when its release comes; the lone events
        // become bars of their own.
        if (press && other >= 0)
            continue;
        tagTIMELINEBAR bar;
        bar.Code = e.Code;
        bar.Row = rowOf(e.Code);
        if (press) {
            bar.PressLine = i;
            bar.StartMs = now;
        } else {
            bar.PressLine = other;
            bar.ReleaseLine = i;
            bar.StartMs = other >= 0 ? startOf[static_cast<size_t>(other)] : now;
            bar.EndMs = now;
            if (other >= 0)
                bar.Row = rowOf(events[other].Code);
        }
        timeline.Bars.push_back(bar);
    }
    timeline.TotalMs = now;
    for (tagTIMELINEBAR& bar : timeline.Bars) {
        if (bar.ReleaseLine < 0)
            bar.EndMs = now;
    }
    return timeline;
}

int BarOfLine(const tagTIMELINE& timeline, int line)
{
    if (line < 0)
        return -1;
    for (size_t b = 0; b < timeline.Bars.size(); ++b) {
        if (timeline.Bars[b].PressLine == line || timeline.Bars[b].ReleaseLine == line)
            return static_cast<int>(b);
    }
    return -1;
}

RECT BarRect(const tagTIMELINE& timeline, const tagTIMELINEBAR& bar, const RECT& plot)
{
    const int width = std::max<int>(plot.right - plot.left - kMinBarWidth, 0);
    const int rows = std::max<int>(static_cast<int>(timeline.RowCodes.size()), 1);
    const int rowHeight = std::clamp<int>((plot.bottom - plot.top) / rows, 1, kMaxRowHeight);
    auto x = [&](int ms) {
        return plot.left +
               (timeline.TotalMs > 0 ? static_cast<int>(static_cast<long long>(ms) * width / timeline.TotalMs) : 0);
    };
    RECT rc;
    rc.left = x(bar.StartMs);
    rc.right = std::max<int>(x(bar.EndMs), rc.left + kMinBarWidth);
    rc.top = plot.top + bar.Row * rowHeight;
    rc.bottom = rc.top + std::max(rowHeight - 2, 1);
    return rc;
}

int LineAtPoint(const tagTIMELINE& timeline, const RECT& plot, POINT point)
{
    for (size_t b = timeline.Bars.size(); b-- > 0;) {
        const tagTIMELINEBAR& bar = timeline.Bars[b];
        const RECT rc = BarRect(timeline, bar, plot);
        if (PtInRect(&rc, point))
            return bar.PressLine >= 0 ? bar.PressLine : bar.ReleaseLine;
    }
    return -1;
}
