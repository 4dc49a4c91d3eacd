// What a bitmap menu and its cascade share as windows.
#include "skin/BmpMenuWindow.h"

#include <algorithm>

#include "res/ResourceIds.h"
#include "skin/SkinImages.h"
#include "skin/SkinLoad.h"

RECT BmpMenuItemRect(int index, int count, int sheetWidth, int sheetHeight)
{
    RECT rc = {0, 0, sheetWidth, 0};
    if (count <= 0)
        return rc;
    unsigned row = static_cast<unsigned>(sheetHeight) / static_cast<unsigned>(count);
    rc.top = static_cast<LONG>(index * row + 1);
    rc.bottom = std::min<LONG>(static_cast<LONG>((index + 1) * row) - 1, sheetHeight);
    // Rows too low for a button still give a rectangle, an empty one.
    rc.bottom = std::max(rc.bottom, rc.top);
    return rc;
}

RECT BmpSubMenuItemRect(int index, int sheetWidth, int pitch)
{
    LONG top = 1 + pitch * index;
    return RECT{0, top, sheetWidth, top + pitch - (BMPSUBMENU_ROW_PITCH - BMPSUBMENU_ROW_HEIGHT)};
}

int BmpSubMenuHeight(int count, int pitch)
{
    return pitch * count + 1;
}

int BmpCascadePitch(int menuRowHeight, int count, int subSheetHeight)
{
    if (menuRowHeight <= BMPSUBMENU_ROW_PITCH || count <= 0 || subSheetHeight < menuRowHeight * count)
        return BMPSUBMENU_ROW_PITCH;
    return menuRowHeight;
}

POINT BmpCascadePosition(POINT menu, int menuWidth, int rowHeight, int index, int subWidth, int screenWidth)
{
    POINT pt = {menu.x + menuWidth, menu.y + rowHeight * index};
    if (screenWidth < pt.x + subWidth)
        pt.x = pt.x - menuWidth - subWidth;
    return pt;
}

WPARAM BmpMenuSelectWParam(int topIndex, int subIndex)
{
    return MAKEWPARAM(static_cast<WORD>(subIndex), static_cast<WORD>(topIndex));
}

LPARAM BmpMenuSelectLParam(int topID, int subID)
{
    return MAKELPARAM(LOWORD(static_cast<DWORD>(subID)), LOWORD(static_cast<DWORD>(topID)));
}

CBmpMenuWindow::CBmpMenuWindow() : CDialogBase(IDD_BMPMENU) {}

int CBmpMenuWindow::SheetWidth(Gdiplus::Bitmap* sheet)
{
    return HasImage(sheet) ? static_cast<int>(sheet->GetWidth()) : 0;
}

int CBmpMenuWindow::SheetHeight(Gdiplus::Bitmap* sheet)
{
    return HasImage(sheet) ? static_cast<int>(sheet->GetHeight()) : 0;
}

HWND CBmpMenuWindow::ItemWindow(int index) const
{
    return index >= 0 && index < m_itemCount ? m_items[index].Hwnd() : nullptr;
}

void CBmpMenuWindow::MarkCurrent(int index)
{
    for (int i = 0; i < m_itemCount; ++i)
        m_items[i].SetCheck(i == index ? TRUE : FALSE);
    if (index >= 0 && index < m_itemCount && m_items[index].Hwnd())
        SetFocus(m_items[index].Hwnd());
}

bool CBmpMenuWindow::CreateAndShow(HWND parent)
{
    if (!CreateModeless(parent))
        return false;
    ShowWindow(Hwnd(), SW_SHOW);
    return true;
}

void CBmpMenuWindow::CreateItem(int index, const RECT& rect, const BmpMenuSheets& sheets, const wchar_t* text)
{
    if (index < 0 || index >= BMPMENU_MAX_ITEMS)
        return;
    m_itemCount = std::max(m_itemCount, index + 1);
    CBitmapBtn& button = m_items[index];
    if (!button.Create(Hwnd(), rect))
        return;
    button.SetImages(sheets[0].get(), sheets[1].get(), sheets[2].get(), sheets[3].get(), rect.left, rect.top,
                     rect.right - rect.left, rect.bottom - rect.top);
    button.SetText(text, 0, ALIGN_CENTER);
    button.m_normalTextColor = BMPMENU_NORMAL_TEXT;
    button.m_litTextColor = BMPMENU_LIT_TEXT;
    button.m_pressedTextColor = BMPMENU_PRESSED_TEXT;
    button.Invalidate();
}

int CBmpMenuWindow::FindItem(HWND hwnd) const
{
    for (int i = 0; hwnd && i < m_itemCount; ++i) {
        if (m_items[i].Hwnd() == hwnd)
            return i;
    }
    return -1;
}

void CBmpMenuWindow::DestroyItems()
{
    for (int i = 0; i < m_itemCount; ++i)
        m_items[i].DestroyWindow();
    m_itemCount = 0;
}

bool CBmpMenuWindow::PreTranslateMessage(MSG* msg)
{
    // The dialog manager would turn Escape into a cancel that a menu
    // ignores; the level above closes this one instead.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && Hwnd() &&
        (msg->hwnd == Hwnd() || IsChild(Hwnd(), msg->hwnd))) {
        PostMessageW(CancelTarget(), WM_BMPMENU_CANCEL, 0, 0);
        return true;
    }
    return CDialogBase::PreTranslateMessage(msg);
}

LRESULT CBmpMenuWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        PaintSkinBackground(Hwnd(), Background());
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    default:
        return CDialogBase::WindowProc(msg, wParam, lParam);
    }
}
