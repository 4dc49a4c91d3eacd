// The four-image push button of the skinned windows.
#include "skin/BitmapBtn.h"

#include <windowsx.h>

#include "winbase/GdiHandles.h"
#include "skin/ItemsAccessible.h"
#include "skin/SkinControl.h"
#include "skin/SkinImages.h"

namespace {

// What assistive tools read of a button is the platform's, but not every
// platform's object clicks a button for its default action: the button
// does that itself.
class CBitmapBtnAccessible final : public CItemsAccessible {
public:
    explicit CBitmapBtnAccessible(HWND hwnd) : CItemsAccessible(hwnd) {}

protected:
    long ItemCount() const override { return 0; }
    std::wstring ItemName(int) const override { return std::wstring(); }
    long ItemRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
    long SelfRole() const override { return -1; }
    long ItemState(int) const override { return STATE_SYSTEM_UNAVAILABLE; }
    bool ItemRect(int, RECT*) const override { return false; }
    int ItemAt(POINT) const override { return -1; }
    std::wstring SelfDefaultAction() const override { return IsWindow(Window()) ? L"Press" : L""; }
    bool DoSelfDefaultAction() override
    {
        // Posted, as a tool's call may come from a message the button is
        // still handling.
        return IsWindow(Window()) && IsWindowEnabled(Window()) &&
               PostMessageW(Window(), WM_BITMAPBTN_PRESS, 0, 0) != FALSE;
    }
};

} // namespace

CBitmapBtn::~CBitmapBtn()
{
    // The window's tooltip outlives the button; its tool must not.
    m_tooltip.Remove(Hwnd());
}

bool CBitmapBtn::Create(HWND parent, const RECT& rect, UINT id)
{
    DWORD style = m_tabStop ? SKIN_BUTTON_STYLE | WS_TABSTOP : SKIN_BUTTON_STYLE;
    // No parent listens for WM_PARENTNOTIFY, and sending it is a good part
    // of what making a child window costs.
    if (!CWindow::Create(WS_EX_NOPARENTNOTIFY, L"BUTTON", L"", style, rect, parent, id))
        return false;
    UpdateWindowText();
    return true;
}

void CBitmapBtn::SetImages(Gdiplus::Bitmap* normal, Gdiplus::Bitmap* over, Gdiplus::Bitmap* down,
                           Gdiplus::Bitmap* disabled, int x, int y, int width, int height)
{
    Gdiplus::Bitmap* sheets[IMAGE_COUNT] = {normal, over, down, disabled};
    for (int i = 0; i < IMAGE_COUNT; ++i)
        m_looks.Set(i, sheets[i], x, y, width, height);
    ChangeStyle(Hwnd(), m_tabStop ? WS_BORDER : WS_BORDER | WS_TABSTOP, 0);
}

void CBitmapBtn::SetImage(int look, Gdiplus::Bitmap* sheet, int x, int y, int width, int height)
{
    m_looks.Set(look, sheet, x, y, width, height);
}

void CBitmapBtn::SetText(const std::wstring& caption, int offset, int alignment)
{
    m_caption = caption;
    m_textOffset = offset;
    m_alignment = alignment;
    UpdateWindowText();
    InvalidateShown();
}

void CBitmapBtn::SetCheck(BOOL checked)
{
    BOOL value = checked ? TRUE : FALSE;
    if (value == m_checked)
        return;
    m_checked = value;
    InvalidateShown();
    NotifyStateChange();
}

// A button that is not on the screen (hidden, or its window's drawing is
// off) is painted whole when it comes back; marking it now would only be a
// round trip to the window manager, once per setting while a page is built.
void CBitmapBtn::InvalidateShown()
{
    if (Hwnd() && IsWindowVisible(Hwnd()))
        Invalidate(true);
}

void CBitmapBtn::SetTooltipText(const wchar_t* text)
{
    m_tooltip.Set(Hwnd(), text);
}

void CBitmapBtn::SetAccessibleName(const std::wstring& name)
{
    m_accessibleName = name;
    UpdateWindowText();
}

void CBitmapBtn::SetTabStop(BOOL tabStop)
{
    m_tabStop = tabStop ? TRUE : FALSE;
    ChangeStyle(Hwnd(), m_tabStop ? 0 : WS_TABSTOP, m_tabStop ? WS_TABSTOP : 0);
}

// The window text is stored without the platform button's handling of
// WM_SETTEXT, which would repaint the button at once for a text it never
// shows; unchanged, it is not stored again.
void CBitmapBtn::UpdateWindowText()
{
    const std::wstring& name = GetAccessibleName();
    if (!Hwnd() || name == m_windowText)
        return;
    DefWindowProcW(Hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    m_windowText = name;
}

void CBitmapBtn::NotifyStateChange() const
{
    if (Hwnd())
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Hwnd(), OBJID_CLIENT, CHILDID_SELF);
}

bool CBitmapBtn::PreTranslateMessage(MSG* msg)
{
    m_tooltip.Relay(Hwnd(), msg);
    return CWindow::PreTranslateMessage(msg);
}

HWND CBitmapBtn::ParentWindow() const
{
    HWND owner = GetWindow(Hwnd(), GW_OWNER);
    return owner ? owner : GetParent(Hwnd());
}

LRESULT CBitmapBtn::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_REFLECT_DRAWITEM: {
        const auto& dis = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        Draw(dis.hDC, (dis.itemState & ODS_DISABLED) != 0, (dis.itemState & ODS_SELECTED) != 0);
        return TRUE;
    }
    case WM_PAINT:
        // The platform's own paint of an owner-drawn button, before it asks
        // for the drawing, costs many times the drawing; its state changes
        // outside a paint still come through WM_DRAWITEM.
        OnPaint();
        return 0;
    case WM_SETFOCUS: {
        // Set before the platform paints the focus change.
        m_focusMark.OnSetFocus(Hwnd());
        LRESULT result = DefaultProc(msg, wParam, lParam);
        Invalidate(false);
        return result;
    }
    case WM_KILLFOCUS: {
        m_focusMark.OnKillFocus();
        m_spaceDown = false;
        LRESULT result = DefaultProc(msg, wParam, lParam);
        m_hover = FALSE;
        Invalidate(false);
        return result;
    }
    case WM_UPDATEUISTATE: {
        LRESULT result = DefaultProc(msg, wParam, lParam);
        if (m_focusMark.OnUpdateUiState(Hwnd(), wParam))
            Invalidate(false);
        return result;
    }
    case WM_MOUSEMOVE:
        return OnMouseMove(wParam, lParam);
    case WM_CAPTURECHANGED:
        // A press whose capture went elsewhere has lost its release.
        if (reinterpret_cast<HWND>(lParam) != Hwnd())
            m_pressedHere = false;
        // Hover stays set until the next move away or loss of focus.
        if (m_hover) {
            if (GetCapture() == Hwnd())
                ReleaseCapture();
            Invalidate(false);
        }
        return DefaultProc(msg, wParam, lParam);
    case WM_ERASEBKGND:
        // The image covers the whole button.
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return OnLButtonDown(msg, wParam, lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(lParam & KEY_REPEAT_FLAG))
            m_spaceDown = true;
        return DefaultProc(msg, wParam, lParam);
    case WM_KEYUP:
        return OnKeyUp(wParam, lParam);
    case WM_BITMAPBTN_PRESS:
        if (IsWindowEnabled(Hwnd()))
            Press();
        return 0;
    case WM_GETOBJECT: {
        LRESULT object = 0;
        if (CItemsAccessible::AnswerClient<CBitmapBtnAccessible>(Hwnd(), wParam, lParam, &object))
            return object;
        return DefaultProc(msg, wParam, lParam);
    }
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_GETSTATE:
        return (DefaultProc(msg, wParam, lParam) & ~(BST_CHECKED | BST_INDETERMINATE)) | (m_checked ? BST_CHECKED : 0);
    case WM_DESTROY:
        m_tooltip.Remove(Hwnd());
        return DefaultProc(msg, wParam, lParam);
    default:
        return CWindow::WindowProc(msg, wParam, lParam);
    }
}

LRESULT CBitmapBtn::OnMouseMove(WPARAM keys, LPARAM lParam)
{
    LRESULT result = DefaultProc(WM_MOUSEMOVE, keys, lParam);
    // With the left button held, a button that is not lit already stays out
    // of the way of whatever the user is dragging.
    if ((keys & MK_LBUTTON) && !m_hover)
        return result;
    HWND parent = ParentWindow();
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(Hwnd(), &pt);
    if (GetCapture() != Hwnd() && GetActiveWindow() && parent) {
        m_hover = TRUE;
        SetCapture(Hwnd());
        Invalidate(false);
    } else {
        HWND under = WindowFromPoint(pt);
        if (under && under != Hwnd()) {
            if (m_hover) {
                m_hover = FALSE;
                Invalidate(false);
            }
            if (!(keys & MK_LBUTTON))
                ReleaseCapture();
        }
    }
    if (parent)
        PostMessageW(parent, WM_MOUSEMOVE, keys, MAKELPARAM(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y)));
    return result;
}

LRESULT CBitmapBtn::OnLButtonDown(UINT msg, WPARAM keys, LPARAM lParam)
{
    // The platform's press takes the focus; a click shows no focus mark.
    m_focusMark.BeginMousePress();
    LRESULT result = DefaultProc(msg, keys, lParam);
    m_focusMark.EndMousePress();
    m_pressedHere = true;
    return result;
}

LRESULT CBitmapBtn::OnLButtonUp(WPARAM keys, LPARAM lParam)
{
    const bool pressedHere = m_pressedHere;
    m_pressedHere = false;
    // The platform clicks a push button only after its own press on it and
    // for a release over it.
    if (!m_toggleMode)
        return DefaultProc(WM_LBUTTONUP, keys, lParam);
    // The platform's own release handling is skipped, so it sends no
    // BN_CLICKED: the parent hears of the click once, from here, after the
    // flip. The pushed look the platform set on the press is cleared here.
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    SendMessageW(Hwnd(), BM_SETSTATE, FALSE, 0);
    if (pressedHere && PtInRect(&client, pt)) {
        ToggleClick();
    } else {
        Invalidate(false);
    }
    return 0;
}

LRESULT CBitmapBtn::OnKeyUp(WPARAM key, LPARAM lParam)
{
    if (key != VK_SPACE)
        return DefaultProc(WM_KEYUP, key, lParam);
    const bool spaceDown = m_spaceDown;
    m_spaceDown = false;
    // A push button is the platform's, which clicks on the release of its
    // own Space press.
    if (!m_toggleMode)
        return DefaultProc(WM_KEYUP, key, lParam);
    // The platform took the capture and the pushed look on the press.
    SendMessageW(Hwnd(), BM_SETSTATE, FALSE, 0);
    if (!m_hover && GetCapture() == Hwnd())
        ReleaseCapture();
    if (spaceDown)
        ToggleClick();
    return 0;
}

void CBitmapBtn::ToggleClick()
{
    m_checked = m_checked ? FALSE : TRUE;
    Invalidate(false);
    UpdateWindow(Hwnd());
    NotifyStateChange();
    if (HWND parent = ParentWindow()) {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), 0), reinterpret_cast<LPARAM>(Hwnd()));
    }
}

void CBitmapBtn::Press()
{
    if (m_toggleMode) {
        ToggleClick();
        return;
    }
    if (HWND parent = ParentWindow())
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), BN_CLICKED),
                     reinterpret_cast<LPARAM>(Hwnd()));
}

void CBitmapBtn::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Hwnd(), &ps);
    if (dc) {
        const bool pressed = (DefaultProc(BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
        Draw(dc, IsWindowEnabled(Hwnd()) == FALSE, pressed);
    }
    EndPaint(Hwnd(), &ps);
}

bool CBitmapBtn::PaintOnParent(HDC parentDc, const RECT& place)
{
    if (!Hwnd())
        return false;
    const int saved = SaveDC(parentDc);
    OffsetViewportOrgEx(parentDc, place.left, place.top, nullptr);
    IntersectClipRect(parentDc, 0, 0, place.right - place.left, place.bottom - place.top);
    const bool pressed = (DefaultProc(BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    Draw(parentDc, IsWindowEnabled(Hwnd()) == FALSE, pressed);
    RestoreDC(parentDc, saved);
    return true;
}

void CBitmapBtn::Draw(HDC dc, bool disabled, bool pressed)
{
    ImageIndex image = IMAGE_NORMAL;
    COLORREF color = m_normalTextColor;
    if (m_blinkMode) {
        image = m_blinkLit ? IMAGE_OVER : IMAGE_NORMAL;
        color = m_blinkLit ? m_litTextColor : m_normalTextColor;
    } else if (m_toggleMode && m_checked) {
        image = disabled ? IMAGE_DISABLED : IMAGE_DOWN;
        color = disabled ? m_normalTextColor : m_litTextColor;
    } else if (m_toggleMode) {
        if (m_hover) {
            image = IMAGE_OVER;
            color = m_litTextColor;
        } else {
            image = disabled ? IMAGE_DISABLED : IMAGE_NORMAL;
        }
    } else if (m_checked) {
        image = IMAGE_DOWN;
    } else if (pressed) {
        image = IMAGE_DOWN;
        color = m_pressedTextColor;
    } else if (m_hover) {
        image = IMAGE_OVER;
        color = m_litTextColor;
    } else {
        image = disabled ? IMAGE_DISABLED : IMAGE_NORMAL;
    }

    // A disabled picture shows under a caption that looks disabled too, where
    // the owner gave one.
    if (image == IMAGE_DISABLED && m_disabledTextColor != CLR_INVALID)
        color = m_disabledTextColor;
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    if (Gdiplus::Bitmap* picture = m_looks.Picture(image)) {
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(picture, Gdiplus::Rect(0, 0, client.right, client.bottom));
    }
    SetTextColor(dc, color);
    if (!m_caption.empty())
        DrawButtonCaption(dc, client, m_caption, CurrentCaptionLook());
    if (m_focusMark.Shown() && GetFocus() == Hwnd())
        DrawFocusMark(dc, client);
}

void DrawButtonCaption(HDC dc, const RECT& box, const std::wstring& caption, const tagCAPTIONLOOK& look)
{
    SetBkMode(dc, TRANSPARENT);
    int escapement = look.Alignment == ALIGN_ROTATE_90    ? ESCAPEMENT_90
                     : look.Alignment == ALIGN_ROTATE_270 ? ESCAPEMENT_270
                                                          : 0;
    // Made and deleted on every paint, so a change of height or weight shows
    // at the next paint and nothing is kept per button.
    UniqueFont font = CreateCaptionFont(look, escapement);
    ScopedSelect selectFont(dc, font.Get());
    SIZE extent = {};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    int w = box.right - box.left;
    int h = box.bottom - box.top;
    int x = 0;
    int y = 0;
    switch (look.Alignment) {
    case ALIGN_ROTATE_90:
        x = w / 2 - extent.cy / 2;
        y = h / 2 + extent.cx / 2;
        break;
    case ALIGN_ROTATE_270:
        x = w / 2 + extent.cy / 2;
        y = h / 2 - extent.cx / 2;
        break;
    case ALIGN_LEFT:
        x = 0;
        y = h / 2 - extent.cy / 2;
        break;
    default:
        x = w / 2 - extent.cx / 2;
        y = h / 2 - extent.cy / 2;
        break;
    }
    if (look.TextRectMode) {
        RECT rect = look.TextRect;
        OffsetRect(&rect, box.left, box.top);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, BUTTON_TEXT_RECT_FORMAT);
    } else {
        TextOutW(dc, box.left + x + look.Offset, box.top + y, caption.c_str(), static_cast<int>(caption.size()));
    }
}
