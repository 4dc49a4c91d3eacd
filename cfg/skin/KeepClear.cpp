// The part of an owner that its skinned windows open clear of.
#include "skin/KeepClear.h"

#include <cstdlib>
#include <map>

namespace {

struct tagKEPTCLEAR {
    RECT Part;
    RECT Least;
};

std::map<HWND, tagKEPTCLEAR>& KeptClear()
{
    static std::map<HWND, tagKEPTCLEAR> parts;
    return parts;
}

bool Overlaps(POINT at, SIZE size, const RECT& avoid)
{
    const RECT window = {at.x, at.y, at.x + size.cx, at.y + size.cy};
    RECT overlap;
    return IntersectRect(&overlap, &window, &avoid) != FALSE;
}

} // namespace

void SetOwnedWindowsKeepClear(HWND owner, const RECT& part, const RECT& least)
{
    if (IsRectEmpty(&part))
        KeptClear().erase(owner);
    else
        KeptClear()[owner] = {part, least};
}

POINT PositionClearOf(POINT at, SIZE size, const RECT& avoid, const RECT& screen)
{
    if (!Overlaps(at, size, avoid))
        return at;
    const LONG above = avoid.top - size.cy;
    const LONG below = avoid.bottom;
    const bool aboveFits = above >= screen.top;
    const bool belowFits = below + size.cy <= screen.bottom;
    if (aboveFits && (!belowFits || std::labs(above - at.y) <= std::labs(below - at.y)))
        return POINT{at.x, above};
    if (belowFits)
        return POINT{at.x, below};
    return at;
}

POINT KeepClearOfOwner(HWND window, POINT at, SIZE size)
{
    HWND owner = GetWindow(window, GW_OWNER);
    const auto found = KeptClear().find(owner);
    if (!owner || found == KeptClear().end())
        return at;
    tagKEPTCLEAR kept = found->second;
    MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&kept.Part), 2);
    MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&kept.Least), 2);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        monitor.rcMonitor = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const POINT clear = PositionClearOf(at, size, kept.Part, monitor.rcMonitor);
    return Overlaps(clear, size, kept.Part) ? PositionClearOf(at, size, kept.Least, monitor.rcMonitor) : clear;
}
