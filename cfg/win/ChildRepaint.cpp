// Leaving the children that look the same out of a window's repaint.
#include "win/ChildRepaint.h"

#include "winbase/GdiHandles.h"

void CChildList::Take(HWND parent)
{
    m_children.clear();
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        m_children.push_back(child);
}

std::vector<HWND> CChildList::Shown() const
{
    std::vector<HWND> shown;
    for (HWND child : m_children)
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)
            shown.push_back(child);
    return shown;
}

namespace {

// What child covers of its parent's client area, in the parent's client
// coordinates; none when it covers nothing.
UniqueRegion CoveredBy(HWND parent, HWND child)
{
    RECT rc = {};
    if (!GetWindowRect(child, &rc))
        return UniqueRegion();
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
    UniqueRegion covered(CreateRectRgn(0, 0, 0, 0));
    if (!covered)
        return UniqueRegion();
    // A shaped child covers only its shape; the rest of its box is the
    // parent's to paint.
    if (GetWindowRgn(child, covered.Get()) == ERROR) {
        SetRectRgn(covered.Get(), rc.left, rc.top, rc.right, rc.bottom);
        return covered;
    }
    OffsetRgn(covered.Get(), rc.left, rc.top);
    return covered;
}

} // namespace

void RepaintExceptUnchanged(HWND parent, const std::vector<HWND>& before)
{
    constexpr UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN;
    RECT client = {};
    GetClientRect(parent, &client);
    UniqueRegion changed(CreateRectRgnIndirect(&client));
    if (!changed) {
        RedrawWindow(parent, nullptr, nullptr, flags);
        return;
    }
    for (HWND child : before) {
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        if (UniqueRegion covered = CoveredBy(parent, child))
            CombineRgn(changed.Get(), changed.Get(), covered.Get(), RGN_DIFF);
    }
    RedrawWindow(parent, nullptr, changed.Get(), flags);
}
