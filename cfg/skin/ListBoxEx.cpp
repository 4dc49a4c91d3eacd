// The owner-drawn list of the skinned windows.
#include "skin/ListBoxEx.h"

#include <string>

#include "skin/ListBoxAccessible.h"
#include "skin/SkinConstants.h"

namespace {

// Caption font of the items, in the face and rendering of the skinned buttons.
HFONT CreateListFont()
{
    return CreateFontW(LISTBOX_FONT_HEIGHT, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, SKIN_FONT_QUALITY, SKIN_FONT_PITCH_FAMILY,
                       SKIN_FONT_FACE);
}

} // namespace

tagLISTITEMLAYOUT ListItemLayout(ULONG_PTR data, int iconWidth, BOOL noIndent)
{
    tagLISTITEMLAYOUT layout = {false, LISTBOX_ICON_LEFT, 0};
    if (data == LISTITEM_NO_ICON) {
        layout.textX = noIndent ? 0 : LISTBOX_TEXT_INDENT;
        return layout;
    }
    layout.drawIcon = data != LISTITEM_ICON_SPACE;
    layout.textX = noIndent ? iconWidth : iconWidth + LISTBOX_ICON_TEXT_INDENT;
    return layout;
}

ListItemFill ListItemFillFor(BOOL selectMode, UINT action, UINT state, bool pointerInside)
{
    if (!selectMode)
        return pointerInside ? ListItemFill::Highlight : ListItemFill::Background;
    if (state & ODS_SELECTED)
        return ListItemFill::Highlight;
    // An item losing the selection is drawn over its old highlight; any
    // other unselected item keeps what the list painted beneath it.
    return (action & ODA_SELECT) ? ListItemFill::Background : ListItemFill::None;
}

COLORREF ListItemTextColor(UINT action, UINT state, COLORREF text, COLORREF selectedText, COLORREF disabledText)
{
    if (state & ODS_DISABLED)
        return disabledText;
    if ((action & ODA_FOCUS) && (state & ODS_FOCUS) && (state & ODS_SELECTED))
        return selectedText;
    return text;
}

CListBoxEx::CListBoxEx()
    : m_selectedTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)), m_textColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_highlightColor(GetSysColor(COLOR_HIGHLIGHT)), m_font(CreateListFont())
{
}

void CListBoxEx::SetAccessibleName(const std::wstring& name)
{
    if (Hwnd())
        SetWindowTextW(Hwnd(), name.c_str());
}

void CListBoxEx::SetItemDataName(ULONG_PTR data, const std::wstring& word)
{
    for (auto& entry : m_dataNames)
        if (entry.first == data) {
            entry.second = word;
            return;
        }
    m_dataNames.emplace_back(data, word);
}

bool CListBoxEx::ItemAccessibleName(int index, std::wstring* name) const
{
    const LRESULT length = SendMessageW(Hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return false;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got =
        SendMessageW(Hwnd(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got > 0 && got <= length ? static_cast<size_t>(got) : 0);
    const ULONG_PTR data = static_cast<ULONG_PTR>(SendMessageW(Hwnd(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    for (const auto& entry : m_dataNames)
        if (entry.first == data && !entry.second.empty())
            text += (text.empty() ? L"" : L", ") + entry.second;
    *name = text;
    return true;
}

bool CListBoxEx::Create(const RECT& rect, HWND parent, UINT id, DWORD style)
{
    // As the skinned buttons: no parent listens for WM_PARENTNOTIFY.
    return CWindow::Create(WS_EX_NOPARENTNOTIFY, L"LISTBOX", L"", style, rect, parent, id);
}

int CListBoxEx::AddItem(const wchar_t* text, ULONG_PTR data)
{
    int index = static_cast<int>(SendMessageW(Hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
    if (index != LB_ERR && index != LB_ERRSPACE)
        SendMessageW(Hwnd(), LB_SETITEMDATA, index, static_cast<LPARAM>(data));
    return index;
}

int CListBoxEx::InsertItem(int index, const wchar_t* text, ULONG_PTR data)
{
    int at =
        static_cast<int>(SendMessageW(Hwnd(), LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text ? text : L"")));
    if (at != LB_ERR && at != LB_ERRSPACE)
        SendMessageW(Hwnd(), LB_SETITEMDATA, at, static_cast<LPARAM>(data));
    return at;
}

bool CListBoxEx::PreTranslateMessage(MSG* msg)
{
    if (msg->hwnd == Hwnd() && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP))
        return true;
    return CWindow::PreTranslateMessage(msg);
}

LRESULT CListBoxEx::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_REFLECT_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_REFLECT_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = m_itemHeight;
        return TRUE;
    case WM_REFLECT_CTLCOLORLISTBOX:
        return OnCtlColor(reinterpret_cast<HDC>(wParam));
    case WM_MOUSEMOVE:
        return OnMouseMove(wParam, lParam);
    case WM_MOUSELEAVE:
        m_tracking = FALSE;
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        // Keys that reach the list by another loop than ours change nothing
        // either: the list follows its owner, never the keyboard.
        return 0;
    case WM_KILLFOCUS:
        return 0;
    case WM_LISTBOX_ITEMNAME:
        return lParam && ItemAccessibleName(static_cast<int>(wParam), reinterpret_cast<std::wstring*>(lParam));
    case WM_GETOBJECT: {
        bool handled = false;
        const LRESULT object = ListBoxAccessibleObject(Hwnd(), wParam, lParam, &handled);
        return handled ? object : DefaultProc(msg, wParam, lParam);
    }
    case WM_ENABLE: {
        LRESULT result = DefaultProc(msg, wParam, lParam);
        Invalidate();
        return result;
    }
    case WM_RBUTTONUP:
        return OnRButtonUp(wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
        if (m_mouseLocked)
            return 0;
        break;
    default:
        break;
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}

void CListBoxEx::DrawItem(const DRAWITEMSTRUCT& dis)
{
    if (dis.itemID == static_cast<UINT>(-1))
        return;
    HDC dc = dis.hDC;
    const RECT& rc = dis.rcItem;

    bool pointerInside = false;
    if (!m_selectMode) {
        POINT pt;
        GetCursorPos(&pt);
        ScreenToClient(Hwnd(), &pt);
        pointerInside = PtInRect(&rc, pt) != FALSE;
    }
    switch (ListItemFillFor(m_selectMode, dis.itemAction, dis.itemState, pointerInside)) {
    case ListItemFill::Highlight: {
        UniqueBrush highlight(CreateSolidBrush(m_highlightColor));
        FillRect(dc, &rc, highlight.Get());
        break;
    }
    case ListItemFill::Background:
        if (m_backgroundBrush)
            FillRect(dc, &rc, m_backgroundBrush.Get());
        break;
    case ListItemFill::None:
        break;
    }

    int length = static_cast<int>(SendMessageW(Hwnd(), LB_GETTEXTLEN, dis.itemID, 0));
    std::wstring text(length > 0 ? length : 0, L'\0');
    if (length > 0) {
        length = static_cast<int>(SendMessageW(Hwnd(), LB_GETTEXT, dis.itemID, reinterpret_cast<LPARAM>(&text[0])));
        text.resize(length > 0 ? length : 0);
    }

    SetTextColor(dc, ListItemTextColor(dis.itemAction, dis.itemState, m_textColor, m_selectedTextColor,
                                       GetSysColor(COLOR_BTNSHADOW)));
    SetBkMode(dc, TRANSPARENT);
    HFONT font = (m_fontSelect == 1 && m_altFont) ? m_altFont.Get() : m_font.Get();
    ScopedSelect selectFont(dc, font);

    tagLISTITEMLAYOUT layout = ListItemLayout(dis.itemData, m_iconWidth, m_noIndent);
    // Only a small integer can name a resource; anything larger would be
    // read as a resource name pointer.
    if (layout.drawIcon && IS_INTRESOURCE(dis.itemData)) {
        UniqueBitmap icon(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                                          MAKEINTRESOURCEW(static_cast<WORD>(dis.itemData)),
                                                          IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
        if (icon) {
            UniqueMemoryDC iconDC(CreateCompatibleDC(dc));
            ScopedSelect selectIcon(iconDC.Get(), icon.Get());
            if (selectIcon.Selected())
                BitBlt(dc, rc.left + layout.iconX, rc.top, m_iconWidth, m_iconHeight, iconDC.Get(), 0, 0, SRCCOPY);
        }
    }
    TextOutW(dc, rc.left + layout.textX, rc.top, text.c_str(), static_cast<int>(text.size()));
}

LRESULT CListBoxEx::OnMouseMove(WPARAM keys, LPARAM lParam)
{
    LRESULT result = DefaultProc(WM_MOUSEMOVE, keys, lParam);
    if (!m_tracking) {
        TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, Hwnd(), 0};
        if (TrackMouseEvent(&tme))
            m_tracking = TRUE;
    }
    LRESULT hit = SendMessageW(Hwnd(), LB_ITEMFROMPOINT, 0, lParam);
    // Below the last item the platform names the nearest item; that is no
    // item under the pointer.
    int index = HIWORD(hit) ? -1 : static_cast<int>(LOWORD(hit));
    if (index == m_hoverIndex)
        return result;
    InvalidateItem(m_hoverIndex);
    m_hoverIndex = index;
    InvalidateItem(m_hoverIndex);
    return result;
}

LRESULT CListBoxEx::OnRButtonUp(WPARAM keys, LPARAM lParam)
{
    if (m_mouseLocked)
        return 0;
    if (m_rclickOff)
        return DefaultProc(WM_RBUTTONUP, keys, lParam);
    int count = static_cast<int>(SendMessageW(Hwnd(), LB_GETCOUNT, 0, 0));
    // An empty list has no item to report; the platform would name item 0.
    if (count > 0) {
        // Below the last item the platform gives the nearest item, which is
        // the one reported.
        int index = LOWORD(SendMessageW(Hwnd(), LB_ITEMFROMPOINT, 0, lParam));
        if (index >= count)
            index = count - 1;
        SendMessageW(Hwnd(), LB_SETCURSEL, index, 0);
        if (m_notifyWnd) {
            LRESULT data = SendMessageW(Hwnd(), LB_GETITEMDATA, index, 0);
            if (data != LB_ERR)
                PostMessageW(m_notifyWnd, WM_LISTBOX_RCLICK, index, data);
        } else {
            PostMessageW(GetParent(Hwnd()), WM_LISTBOX_RCLICK, index, 0);
        }
    }
    return DefaultProc(WM_RBUTTONUP, keys, lParam);
}

LRESULT CListBoxEx::OnCtlColor(HDC dc)
{
    if (!IsWindowEnabled(Hwnd()))
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INACTIVEBORDER));
    if (m_backgroundBrush) {
        // The platform fills the first row of an empty list that has had
        // the focus with the DC's background colour, not with the brush: a
        // bar of the default white over the list's own colour otherwise.
        LOGBRUSH look = {};
        if (GetObjectW(m_backgroundBrush.Get(), sizeof look, &look) == sizeof look && look.lbStyle == BS_SOLID)
            SetBkColor(dc, look.lbColor);
        return reinterpret_cast<LRESULT>(m_backgroundBrush.Get());
    }
    // Without a brush of its own the list takes the parent's default colours.
    return CWindow::WindowProc(WM_REFLECT_CTLCOLORLISTBOX, 0, 0);
}

void CListBoxEx::InvalidateItem(int index)
{
    if (index < 0)
        return;
    RECT rc;
    if (SendMessageW(Hwnd(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc)) != LB_ERR)
        InvalidateRect(Hwnd(), &rc, TRUE);
}
