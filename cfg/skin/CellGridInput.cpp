// The grid's input: its window procedure, the mouse, the keyboard focus with its Tab stops, and Space.
#include "skin/CellGrid.h"

#include <windowsx.h>

#include "skin/SkinLoad.h"

namespace {

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

void CCellGrid::MoveLook(int* holder, int position)
{
    if (position == *holder)
        return;
    InvalidateKey(*holder);
    *holder = position;
    InvalidateKey(*holder);
}

void CCellGrid::SetHot(int position)
{
    MoveLook(&m_hot, position);
}

void CCellGrid::SetPressed(int position)
{
    MoveLook(&m_pressedOver, position);
}

void CCellGrid::SetFocusKey(int position)
{
    if (!IsKey(position) || position == m_focus)
        return;
    MoveLook(&m_focus, position);
    if (GetFocus() == Hwnd())
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Hwnd(), OBJID_CLIENT, position + 1);
}

void CCellGrid::Click(int position)
{
    if (!IsKey(position))
        return;
    m_clicked = position;
    if (HWND parent = GetParent(Hwnd()))
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), BN_CLICKED),
                     reinterpret_cast<LPARAM>(Hwnd()));
}

LRESULT CCellGrid::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST)
        RelayToTooltip(msg, wParam, lParam);
    LRESULT result = 0;
    if (OnMouseMessage(msg, wParam, lParam, &result) || OnFocusMessage(msg, wParam, lParam, &result) ||
        OnAccessMessage(msg, wParam, lParam, &result))
        return result;
    switch (msg) {
    case WM_ERASEBKGND:
        // The pictures cover the whole grid.
        return 1;
    case WM_PAINT: {
        ScopedPaint paint(Hwnd());
        Paint(paint.DC());
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_DESTROY:
        RemoveTools();
        m_tooltip = nullptr;
        return DefaultProc(msg, wParam, lParam);
    default:
        return CWindow::WindowProc(msg, wParam, lParam);
    }
}

bool CCellGrid::OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_NCHITTEST: {
        // Between the keys the window beneath takes the mouse, as it did
        // before there was a grid over it.
        POINT pt = PointOf(lParam);
        ScreenToClient(Hwnd(), &pt);
        *result = KeyAt(pt) >= 0 ? HTCLIENT : HTTRANSPARENT;
        return true;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, PointOf(lParam));
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown(PointOf(lParam));
        return true;
    case WM_LBUTTONUP:
        OnLButtonUp(PointOf(lParam));
        return true;
    case WM_CAPTURECHANGED:
        // A press whose capture went elsewhere has lost its release, and
        // the grid no longer sees the pointer leave.
        if (reinterpret_cast<HWND>(lParam) != Hwnd())
            DropMouse();
        return true;
    case WM_SHOWWINDOW:
        // A hidden grid must not keep the mouse, nor a look for a pointer
        // it no longer sees.
        if (!wParam) {
            if (GetCapture() == Hwnd())
                ReleaseCapture();
            DropMouse();
        }
        *result = DefaultProc(msg, wParam, lParam);
        return true;
    default:
        return false;
    }
}

void CCellGrid::DropMouse()
{
    m_pressed = -1;
    SetPressed(-1);
    SetHot(-1);
}

bool CCellGrid::OnFocusMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(lParam & KEY_REPEAT_FLAG) && IsKey(m_focus)) {
            m_spaceDown = true;
            InvalidateKey(m_focus);
        }
        return true;
    case WM_KEYUP:
        if (wParam == VK_SPACE && m_spaceDown) {
            m_spaceDown = false;
            InvalidateKey(m_focus);
            Click(m_focus);
        }
        return true;
    case WM_SETFOCUS:
        if (!IsKey(m_focus))
            m_focus = FirstKey();
        m_focusMark.OnSetFocus(Hwnd());
        InvalidateKey(m_focus);
        if (IsKey(m_focus))
            NotifyWinEvent(EVENT_OBJECT_FOCUS, Hwnd(), OBJID_CLIENT, m_focus + 1);
        return true;
    case WM_KILLFOCUS:
        m_focusMark.OnKillFocus();
        m_spaceDown = false;
        InvalidateKey(m_focus);
        SetHot(-1);
        return true;
    case WM_UPDATEUISTATE:
        *result = DefaultProc(msg, wParam, lParam);
        if (m_focusMark.OnUpdateUiState(Hwnd(), wParam))
            InvalidateKey(m_focus);
        return true;
    default:
        return OnFocusStopMessage(msg, wParam, lParam, result);
    }
}

bool CCellGrid::OnFocusStopMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (msg) {
    case WM_FOCUSSTOP_COUNT:
        *result = KeyCount();
        return true;
    case WM_FOCUSSTOP_RECT:
        *result = lParam && KeyRect(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam)) ? TRUE : FALSE;
        return true;
    case WM_FOCUSSTOP_CURRENT:
        *result = m_focus;
        return true;
    case WM_FOCUSSTOP_SELECT: {
        const int was = m_focus;
        SetFocusKey(static_cast<int>(wParam));
        // A move within the grid gives no new focus: the mark follows the
        // keyboard as a focus change would show it.
        if (GetFocus() == Hwnd() && m_focus != was && m_focusMark.OnSetFocus(Hwnd()))
            InvalidateKey(m_focus);
        *result = 0;
        return true;
    }
    default:
        return false;
    }
}

void CCellGrid::OnMouseMove(WPARAM keys, POINT pt)
{
    const int under = KeyAt(pt);
    if (m_pressed >= 0) {
        // A held press shows its key pressed only while over it, and lights
        // nothing else.
        SetPressed(under == m_pressed ? m_pressed : -1);
        SetHot(under == m_pressed ? m_pressed : -1);
        return;
    }
    // With the left button held, a drag that began elsewhere lights nothing;
    // nor does anything light while the program is not active.
    if (under < 0 || (keys & MK_LBUTTON) || !GetActiveWindow()) {
        SetHot(-1);
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        return;
    }
    if (GetCapture() != Hwnd())
        SetCapture(Hwnd());
    SetHot(under);
}

void CCellGrid::OnLButtonDown(POINT pt)
{
    const int under = KeyAt(pt);
    if (under < 0) {
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        return;
    }
    // A click takes the focus but shows no focus mark.
    m_focusMark.BeginMousePress();
    SetFocusKey(under);
    if (GetFocus() != Hwnd())
        SetFocus(Hwnd());
    m_focusMark.EndMousePress();
    if (m_focusMark.OnKillFocus())
        InvalidateKey(m_focus);
    SetCapture(Hwnd());
    m_pressed = under;
    SetPressed(under);
    SetHot(under);
}

void CCellGrid::OnLButtonUp(POINT pt)
{
    const int pressed = m_pressed;
    const int under = KeyAt(pt);
    m_pressed = -1;
    SetPressed(-1);
    if (pressed >= 0 && under == pressed) {
        // The command may open a dialog, which must have the mouse.
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        SetHot(-1);
        Click(pressed);
        return;
    }
    SetHot(under >= 0 && GetActiveWindow() ? under : -1);
    if (m_hot < 0 && GetCapture() == Hwnd())
        ReleaseCapture();
}
