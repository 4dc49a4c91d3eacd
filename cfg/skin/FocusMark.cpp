// The mark that shows which control has the keyboard focus.
#include "skin/FocusMark.h"

#include "skin/SkinControl.h"

void DrawFocusMark(HDC dc, const RECT& rect)
{
    RECT mark = rect;
    // Too small a control takes the mark on its edge.
    if (mark.right - mark.left > 6 && mark.bottom - mark.top > 6)
        InflateRect(&mark, -2, -2);
    if (IsRectEmpty(&mark))
        return;
    // DrawFocusRect inverts with a pattern of the text and background
    // colours; plain black and white keep it independent of the caption's.
    int saved = SaveDC(dc);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &mark);
    RestoreDC(dc, saved);
}

bool CFocusMark::OnSetFocus(HWND hwnd)
{
    const bool shown = !m_mousePress && FocusKeyDown() && FocusCuesShown(hwnd);
    const bool changed = shown != m_shown;
    m_shown = shown;
    return changed;
}

bool CFocusMark::OnKillFocus()
{
    const bool changed = m_shown;
    m_shown = false;
    return changed;
}

bool CFocusMark::OnUpdateUiState(HWND hwnd, WPARAM wParam)
{
    if (!m_shown || LOWORD(wParam) != UIS_SET || !(HIWORD(wParam) & UISF_HIDEFOCUS) || GetFocus() != hwnd)
        return false;
    m_shown = false;
    return true;
}
