#pragma once
// The macro page's timeline: the macro being edited drawn as bars against
// time (see MacroTimeline.h), the selected line's bar lit, and a click on a
// bar selecting its line. It reads the buffer and the list's selection when
// it paints, so the page only invalidates it after an edit or a selection.
#include <functional>

#include "input/MacroEvent.h"
#include "skin/ParentPainted.h"
#include "winbase/Window.h"

class CMacroTimelineView : public CWindow, public IParentPainted {
public:
    bool Create(const RECT& rect, HWND parent, const tagMACROBUFFER& buffer, HWND eventList);
    // The line a click on a bar chose.
    std::function<void(int line)> OnSelectLine;
    // The bar of the list's selected line, or -1; for the tests and the
    // screen reader's name.
    int SelectedBar() const;
    int BarCount() const;
    // Where the bar is drawn, in client coordinates.
    RECT BarClientRect(int bar) const;
    bool PaintOnParent(HDC parentDc, const RECT& place) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc, const RECT& client) const;
    RECT Plot() const;

    const tagMACROBUFFER* m_buffer = nullptr;
    HWND m_list = nullptr;
};
