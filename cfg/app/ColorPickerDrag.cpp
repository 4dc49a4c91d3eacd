// The lighting page's colour picker under the mouse: a press inside it picks
// and keeps picking while the button is held (the mouse is captured, so the
// window does not move from there), and the picked point is marked. A press
// anywhere else still drags the window.
#include "DTCfgDlg.h"

#include <windowsx.h>

#include <algorithm>

#include "GdiHandles.h"
#include "SkinLoad.h"

namespace {

constexpr int kMarkRadius = 5;

RECT MarkRect(int x, int y)
{
    return {x - kMarkRadius - 1, y - kMarkRadius - 1, x + kMarkRadius + 2, y + kMarkRadius + 2};
}

} // namespace

bool CDTCfgDlg::OnPickerMouse(UINT msg, LPARAM lParam)
{
    tagFRAMEFEEDBACK& f = m_feedback;
    const RECT& picker = m_controls.Picker;
    int x = GET_X_LPARAM(lParam);
    int y = GET_Y_LPARAM(lParam);
    switch (msg) {
    case WM_LBUTTONDOWN: {
        const POINT pt = {x, y};
        if (m_currentPage != PAGE_COLOR || !PtInRect(&picker, pt))
            return false;
        ClosePopups();
        f.PickerDrag = true;
        SetCapture(Hwnd());
        break;
    }
    case WM_MOUSEMOVE:
        if (!f.PickerDrag)
            return false;
        // Dragged past the edge, the picker's nearest point is taken.
        x = std::clamp(x, static_cast<int>(picker.left), static_cast<int>(picker.right) - 1);
        y = std::clamp(y, static_cast<int>(picker.top), static_cast<int>(picker.bottom) - 1);
        break;
    case WM_LBUTTONUP:
        if (!f.PickerDrag)
            return false;
        f.PickerDrag = false;
        ReleaseCapture();
        return true;
    case WM_CAPTURECHANGED:
        f.PickerDrag = false;
        return false;
    default:
        return false;
    }
    if (x == f.PickX && y == f.PickY)
        return true;
    // The page's own picture, not the screen: the mark drawn over the last
    // point must not be picked up.
    RECT client;
    GetClientRect(Hwnd(), &client);
    COLORREF c;
    {
        ScopedWindowDC window(Hwnd());
        UniqueMemoryDC memory(CreateCompatibleDC(window.DC()));
        UniqueBitmap bitmap(CreateCompatibleBitmap(window.DC(), client.right, client.bottom));
        if (!memory || !bitmap)
            return true;
        ScopedSelect select(memory.Get(), bitmap.Get());
        DrawSkinBackground(memory.Get(), m_backgrounds[PageIndex(PAGE_COLOR)].get(), client);
        c = GetPixel(memory.Get(), x, y);
    }
    if (c == CLR_INVALID)
        return true;
    if (f.PickX >= 0) {
        const RECT old = MarkRect(f.PickX, f.PickY);
        ::InvalidateRect(Hwnd(), &old, FALSE);
    }
    f.PickX = x;
    f.PickY = y;
    f.PickedColor = c & 0xFFFFFF;
    const RECT mark = MarkRect(x, y);
    ::InvalidateRect(Hwnd(), &mark, FALSE);
    Group().LedColor = f.PickedColor;
    InvalidatePreview();
    SetColorEdits(Group().LedColor);
    CheckSwatch(-1);
    return true;
}

void CDTCfgDlg::PaintPickerMark(HDC dc)
{
    const tagFRAMEFEEDBACK& f = m_feedback;
    // Shown while the picked colour is the one in effect.
    if (f.PickX < 0 || (Group().LedColor & 0xFFFFFF) != f.PickedColor)
        return;
    UniquePen dark(CreatePen(PS_SOLID, 3, RGB(0, 0, 0)));
    UniquePen light(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    ScopedSelect brush(dc, GetStockObject(NULL_BRUSH));
    for (HPEN pen : {dark.Get(), light.Get()}) {
        ScopedSelect select(dc, pen);
        Ellipse(dc, f.PickX - kMarkRadius, f.PickY - kMarkRadius, f.PickX + kMarkRadius + 1, f.PickY + kMarkRadius + 1);
    }
}
