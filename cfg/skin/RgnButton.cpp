#include "RgnButton.h"

#include <windowsx.h>

#include <vector>

#include "SkinImages.h"
#include "SkinMask.h"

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
// colour of pixel (0, 0). Built from runs of the other pixels, which gives
// the same outline as cutting the key pixels away one by one.
int CRgnWnd::OnCreate()
{
    UniqueBitmap image = LoadPictureFile(m_pressedInside ? m_downPath : m_normalPath);
    std::vector<uint8_t> pixels;
    tagPIXELS32 view = {nullptr, 0, 0, 0};
    std::vector<tagMASKRUN> runs;
    if (ReadBitmapPixels32(image.Get(), &pixels, &view)) {
        const uint8_t* key = view.bits;
        uint32_t keyColor = (static_cast<uint32_t>(key[2]) << 16) | (static_cast<uint32_t>(key[1]) << 8) | key[0];
        runs = FindRunsExceptColor(view, keyColor);
    }
    m_region = RegionFromRuns(runs);
    if (m_region) {
        // The window gets a copy: the system owns the region it is given,
        // and this object keeps its own for hit tests.
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        if (copy && CombineRgn(copy, m_region.Get(), nullptr, RGN_COPY) != ERROR) {
            if (!SetWindowRgn(Hwnd(), copy, TRUE))
                DeleteObject(copy);
        } else if (copy) {
            DeleteObject(copy);
        }
    }
    SetWindowPos(Hwnd(), nullptr, 0, 0, view.width, view.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

void CRgnButton::SetTooltipText(const wchar_t* text)
{
    if (text && Hwnd())
        m_tooltip.SetToolText(Hwnd(), text);
}

bool CRgnButton::PreTranslateMessage(MSG* msg)
{
    m_tooltip.RelayMouseMessage(Hwnd(), msg);
    return CRgnWnd::PreTranslateMessage(msg);
}

void CRgnButton::SetCheck(BOOL checked)
{
    BOOL value = checked ? TRUE : FALSE;
    if (value == m_checked)
        return;
    m_checked = value;
    Invalidate(false);
}

LRESULT CRgnButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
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
        OnLButtonUp(pt);
        LRESULT result = DefaultProc(msg, wParam, lParam);
        HWND parent = GetParent(Hwnd());
        if (IsInside(pt) && parent) {
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), 0), reinterpret_cast<LPARAM>(Hwnd()));
        }
        return result;
    }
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
    SetCapture(Hwnd());
    if (IsInside(pt))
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
    if (m_toggleMode && m_state == STATE_PRESSED)
        m_checked = m_checked ? FALSE : TRUE;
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
    UniqueMemoryDC memory(CreateCompatibleDC(dc));
    ScopedSelect select(memory.Get(), bitmap);
    BitBlt(dc, 0, 0, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
}
