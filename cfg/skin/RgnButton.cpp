#include "RgnButton.h"

#include <windowsx.h>

#include "SkinImages.h"

namespace {

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

bool CRgnWnd::Create(HWND parent, UINT id)
{
    if (!RegisterWindowClass(RGN_BUTTON_CLASS, RGN_BUTTON_CLASS_STYLE, LoadCursorW(nullptr, IDC_ARROW), nullptr))
        return false;
    return CWindow::Create(0, RGN_BUTTON_CLASS, L"", RGN_BUTTON_STYLE, RECT{}, parent, id);
}

bool CRgnWnd::IsInside(POINT pt) const
{
    return m_region && PtInRegion(m_region.Get(), pt.x, pt.y);
}

LRESULT CRgnWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CREATE) {
        if (DefaultProc(msg, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}

// The outline: the image's rectangle less every pixel of the key colour, the
// colour of pixel (0, 0).
int CRgnWnd::OnCreate()
{
    UniqueBitmap image = LoadPictureFile(m_pressedInside ? m_downPath : m_normalPath);
    SIZE size = {};
    m_region = OutlineExceptCornerColour(image.Get(), &size);
    if (m_region) {
        // The window gets a copy: the system owns the region it is given,
        // and this object keeps its own for hit tests.
        UniqueRegion copy(CreateRectRgn(0, 0, 0, 0));
        if (copy && CombineRgn(copy.Get(), m_region.Get(), nullptr, RGN_COPY) != ERROR &&
            SetWindowRgn(Hwnd(), copy.Get(), TRUE))
            copy.Release();
    }
    SetWindowPos(Hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate(true);
    return 0;
}

void CRgnWnd::TrackPressedInside(POINT pt)
{
    if (!m_buttonDown)
        return;
    bool inside = IsInside(pt);
    if (inside && !m_pressedInside) {
        m_pressedInside = TRUE;
        Invalidate(false);
    } else if (!inside && m_pressedInside) {
        m_pressedInside = FALSE;
        Invalidate(false);
    }
}

void CRgnButton::SetBitmaps(const wchar_t* normal, const wchar_t* over, const wchar_t* down, const wchar_t* disabled)
{
    m_normalPath = normal ? normal : L"";
    m_overPath = over ? over : L"";
    m_downPath = down ? down : L"";
    m_disabledPath = disabled ? disabled : L"";
    m_bitmaps[IMAGE_NORMAL] = LoadPictureFile(m_normalPath);
    m_bitmaps[IMAGE_OVER] = LoadPictureFile(m_overPath);
    m_bitmaps[IMAGE_DOWN] = LoadPictureFile(m_downPath);
    m_bitmaps[IMAGE_DISABLED] = LoadPictureFile(m_disabledPath);
}

CRgnButton::~CRgnButton()
{
    m_tooltip.Remove(Hwnd());
}

void CRgnButton::SetTooltipText(const wchar_t* text)
{
    m_tooltip.Set(Hwnd(), text);
}

void CRgnButton::SetAccessibleName(const std::wstring& name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    if (Hwnd())
        SetWindowTextW(Hwnd(), name.c_str());
}

bool CRgnButton::PreTranslateMessage(MSG* msg)
{
    m_tooltip.Relay(Hwnd(), msg);
    return CRgnWnd::PreTranslateMessage(msg);
}

void CRgnButton::SetCheck(BOOL checked)
{
    BOOL value = checked ? TRUE : FALSE;
    if (value == m_checked)
        return;
    m_checked = value;
    Invalidate(false);
    if (Hwnd())
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Hwnd(), OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CRgnButton::StateForTools() const
{
    LRESULT state = m_checked ? BST_CHECKED : BST_UNCHECKED;
    if (m_state == STATE_PRESSED)
        state |= BST_PUSHED;
    if (GetFocus() == Hwnd())
        state |= BST_FOCUS;
    return state;
}

void CRgnButton::Click()
{
    if (m_toggleMode)
        SetCheck(!m_checked);
    HWND parent = GetParent(Hwnd());
    if (parent)
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), 0), reinterpret_cast<LPARAM>(Hwnd()));
}

LRESULT CRgnButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        // A new window cuts a new outline.
        m_outlineMark.Reset();
        LRESULT result = CRgnWnd::WindowProc(msg, wParam, lParam);
        if (result != -1 && !m_accessibleName.empty())
            SetWindowTextW(Hwnd(), m_accessibleName.c_str());
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnLButtonDown(PointOf(lParam));
        return DefaultProc(msg, wParam, lParam);
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(lParam));
        return DefaultProc(msg, wParam, lParam);
    case WM_TIMER:
        if (wParam == RGN_LEAVE_TIMER)
            OnLeaveTimer();
        return DefaultProc(msg, wParam, lParam);
    case WM_LBUTTONUP: {
        POINT pt = PointOf(lParam);
        // Only a press that began inside the outline and a release inside
        // it click; a release that arrives without its press changes nothing.
        const bool click = m_buttonDown && m_pressStartedInside && IsInside(pt);
        OnLButtonUp(pt);
        LRESULT result = DefaultProc(msg, wParam, lParam);
        if (click)
            Click();
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(lParam & KEY_REPEAT_FLAG) && IsWindowEnabled(Hwnd())) {
            m_spaceDown = true;
            m_state = STATE_PRESSED;
            Invalidate(false);
        }
        return DefaultProc(msg, wParam, lParam);
    case WM_KEYUP:
        if (wParam == VK_SPACE && m_spaceDown) {
            m_spaceDown = false;
            m_state = STATE_NORMAL;
            Invalidate(false);
            Click();
            return 0;
        }
        return DefaultProc(msg, wParam, lParam);
    case WM_SETFOCUS:
        m_focusMark.OnSetFocus(Hwnd());
        Invalidate(false);
        return DefaultProc(msg, wParam, lParam);
    case WM_KILLFOCUS:
        m_focusMark.OnKillFocus();
        if (m_spaceDown) {
            m_spaceDown = false;
            m_state = STATE_NORMAL;
        }
        Invalidate(false);
        return DefaultProc(msg, wParam, lParam);
    case WM_UPDATEUISTATE: {
        LRESULT result = DefaultProc(msg, wParam, lParam);
        if (m_focusMark.OnUpdateUiState(Hwnd(), wParam))
            Invalidate(false);
        return result;
    }
    case WM_CAPTURECHANGED:
        // A press whose capture went elsewhere has lost its release.
        if (reinterpret_cast<HWND>(lParam) != Hwnd())
            m_pressStartedInside = FALSE;
        return DefaultProc(msg, wParam, lParam);
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_GETSTATE:
        return StateForTools();
    case WM_DESTROY:
        m_tooltip.Remove(Hwnd());
        return DefaultProc(msg, wParam, lParam);
    case WM_PAINT: {
        ScopedPaint paint(Hwnd());
        PaintTo(paint.DC());
        return 0;
    }
    case WM_PRINTCLIENT:
        PaintTo(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        return CRgnWnd::WindowProc(msg, wParam, lParam);
    }
}

// The press does not set pressed-inside: the first move after it shows the
// lit state, the following ones the pressed state while the pointer stays in.
void CRgnButton::OnLButtonDown(POINT pt)
{
    m_buttonDown = TRUE;
    m_pressStartedInside = IsInside(pt) ? TRUE : FALSE;
    SetCapture(Hwnd());
    if (m_pressStartedInside)
        m_state = STATE_PRESSED;
    else
        m_pressedInside = FALSE;
    Invalidate(false);
}

void CRgnButton::OnMouseMove(POINT pt)
{
    // A latching button being pressed keeps its pressed look until release.
    if (!(m_toggleMode && m_state == STATE_PRESSED)) {
        KillTimer(Hwnd(), RGN_LEAVE_TIMER);
        int wanted = m_pressedInside ? STATE_PRESSED : STATE_LIT;
        if (m_state != wanted) {
            m_state = wanted;
            Invalidate(false);
        }
        SetTimer(Hwnd(), RGN_LEAVE_TIMER, RGN_LEAVE_TIMER_MS, nullptr);
    }
    TrackPressedInside(pt);
}

// The pointer may leave without a last move reaching the button; the timer
// after the last move turns the light off once the pointer is outside.
void CRgnButton::OnLeaveTimer()
{
    KillTimer(Hwnd(), RGN_LEAVE_TIMER);
    POINT pt = {};
    GetCursorPos(&pt);
    ScreenToClient(Hwnd(), &pt);
    if (!IsInside(pt) && m_state == STATE_LIT && GetCapture() != Hwnd()) {
        m_state = STATE_NORMAL;
        Invalidate(false);
    }
}

void CRgnButton::OnLButtonUp(POINT)
{
    m_buttonDown = FALSE;
    m_pressedInside = FALSE;
    m_pressStartedInside = FALSE;
    m_state = STATE_NORMAL;
    if (GetCapture() == Hwnd())
        ReleaseCapture();
    Invalidate(false);
}

void CRgnButton::PaintTo(HDC dc)
{
    if (!IsWindowEnabled(Hwnd()))
        m_state = STATE_DISABLED;
    else if (m_state == STATE_DISABLED)
        m_state = STATE_NORMAL;
    ImageIndex index = IMAGE_NORMAL;
    if (m_checked)
        index = IMAGE_DOWN;
    else if (m_state == STATE_LIT)
        index = IMAGE_OVER;
    else if (m_state == STATE_PRESSED)
        index = IMAGE_DOWN;
    else if (m_state == STATE_DISABLED)
        index = IMAGE_DISABLED;

    HBITMAP bitmap = m_bitmaps[index].Get();
    if (!bitmap || !dc)
        return;
    SIZE size = GetBitmapSize(bitmap);
    {
        UniqueMemoryDC memory(CreateCompatibleDC(dc));
        ScopedSelect select(memory.Get(), bitmap);
        BitBlt(dc, 0, 0, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
    }
    if (m_focusMark.Shown() && GetFocus() == Hwnd())
        m_outlineMark.Draw(dc, m_region.Get());
}
