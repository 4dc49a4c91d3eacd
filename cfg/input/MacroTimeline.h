#pragma once
// The macro drawn against time: one bar per key or mouse button from its
// press to its release, each key on a row of its own (in the order the keys
// first appear), the delays as the time between. Plain logic, so the page's
// timeline window only paints these rectangles and maps a click back to a
// line.
#include <windows.h>

#include <vector>

#include "input/MacroEvent.h"

struct tagTIMELINEBAR {
    int PressLine = -1;   // -1: a release without its press (drawn as a tick)
    int ReleaseLine = -1; // -1: a press never released (runs to the end)
    int Code = 0;
    int StartMs = 0;
    int EndMs = 0;
    int Row = 0;
};

struct tagTIMELINE {
    std::vector<tagTIMELINEBAR> Bars;
    std::vector<int> RowCodes; // the key of each row
    int TotalMs = 0;
};

tagTIMELINE BuildTimeline(const tagMACROEVENT* events, int count);

// The bar a line belongs to (its press or its release), -1 for a delay or a
// line past the end.
int BarOfLine(const tagTIMELINE& timeline, int line);

// Where a bar is drawn inside plot. A bar is never narrower than a few
// pixels, so a tap without a delay still shows and can be clicked.
RECT BarRect(const tagTIMELINE& timeline, const tagTIMELINEBAR& bar, const RECT& plot);

// The line a click selects: the press of the bar under the point (its
// release when it has no press), -1 when no bar is there. Where bars
// overlap, the later one, drawn on top, wins.
int LineAtPoint(const tagTIMELINE& timeline, const RECT& plot, POINT point);
