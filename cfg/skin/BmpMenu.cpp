// The skinned pop-up menu: its items, their cascades and the choice it reports.
#include "skin/BmpMenu.h"

#include <windowsx.h>

#include <algorithm>

#include "skin/SkinImages.h"
#include "skin/WindowSkin.h"

namespace {

void LoadSheets(BmpMenuSheets& sheets, const std::wstring* paths)
{
    for (int i = 0; i < BMPMENU_SHEET_COUNT; ++i)
        sheets[i] = LoadStateSheet(paths[i]);
}

bool IsOver(HWND hwnd, POINT screen)
{
    RECT rc;
    return hwnd && GetWindowRect(hwnd, &rc) && PtInRect(&rc, screen);
}

} // namespace

CBmpMenu::~CBmpMenu()
{
    ReleaseAll();
}

void CBmpMenu::SetItemImages(const std::wstring& normal, const std::wstring& over, const std::wstring& down,
                             const std::wstring& disabled)
{
    const std::wstring paths[BMPMENU_SHEET_COUNT] = {normal, over, down, disabled};
    LoadSheets(m_itemSheets, paths);
}

void CBmpMenu::SetSubItemImages(const std::wstring& normal, const std::wstring& over, const std::wstring& down,
                                const std::wstring& disabled)
{
    const std::wstring paths[BMPMENU_SHEET_COUNT] = {normal, over, down, disabled};
    LoadSheets(m_subSheets, paths);
}

bool CBmpMenu::Create(HWND owner)
{
    m_owner = owner;
    return CreateAndShow(owner);
}

SIZE CBmpMenu::SheetSize() const
{
    Gdiplus::Bitmap* normal = m_itemSheets[SHEET_NORMAL].get();
    return SIZE{SheetWidth(normal), SheetHeight(normal)};
}

BOOL CBmpMenu::OnInitDialog()
{
    CBmpMenuWindow::OnInitDialog();
    SIZE sheet = SheetSize();
    if (m_anchored) {
        // Its size is known only now, from its sheet.
        const POINT at = PositionBeside(m_owner, m_anchor, sheet, 0);
        m_x = at.x;
        m_y = at.y;
    }
    SetWindowPos(Hwnd(), nullptr, m_x, m_y, sheet.cx, sheet.cy, SWP_SHOWWINDOW);
    CBmpMenuItemList& list = BmpMenuItems();
    const int count = list.Count();
    for (int i = 0; i < count; ++i)
        CreateItem(i, BmpMenuItemRect(i, count, sheet.cx, sheet.cy), m_itemSheets, list[i].szText);
    return TRUE;
}

LRESULT CBmpMenu::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_MOUSEMOVE:
        // Every button passes its moves on in screen coordinates, and so the
        // handler reads every move; the menu's own moves come only from the
        // one- and two-pixel gaps between the buttons.
        if (!OnMouseMove(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    case WM_BMPMENU_SUBSELECT:
        OnSubSelect(wParam, lParam);
        break;
    case WM_BMPMENU_CANCEL:
        // Escape in the cascade closes the cascade alone.
        if (m_cascade) {
            const int index = m_cascadeIndex;
            CloseCascade();
            if (HWND item = ItemWindow(index))
                SetFocus(item);
        }
        return 0;
    case WM_DESTROY:
        ReleaseAll();
        break;
    default:
        break;
    }
    return CBmpMenuWindow::WindowProc(msg, wParam, lParam);
}

bool CBmpMenu::OnMouseMove(POINT screen)
{
    CBmpMenuItemList& list = BmpMenuItems();
    const int count = std::min(ItemCount(), list.Count());
    for (int i = 0; i < count; ++i) {
        if (IsOver(ItemWindow(i), screen)) {
            if (m_cascade && m_cascadeIndex == i)
                return false;
            if (m_cascade)
                CloseCascade();
            if (list[i].bHasSubItems && !list[i].bSubMenuOpen)
                OpenCascadeFor(i);
        } else if (m_cascade && m_cascadeIndex == i && !IsOver(m_cascade->Hwnd(), screen)) {
            CloseCascade();
        }
    }
    return true;
}

void CBmpMenu::OpenCascadeFor(int index)
{
    CBmpMenuItemList& list = BmpMenuItems();
    list[index].bSubMenuOpen = 1;
    SIZE sheet = SheetSize();
    const int count = ItemCount();
    int rowHeight = count > 0 ? static_cast<int>(static_cast<unsigned>(sheet.cy) / static_cast<unsigned>(count)) : 0;
    BmpMenuSheets copies;
    for (int s = 0; s < BMPMENU_SHEET_COUNT; ++s) {
        Gdiplus::Bitmap* source = m_subSheets[s].get();
        copies[s] = CutImage(source, 0, 0, SheetWidth(source), SheetHeight(source));
    }
    POINT at = BmpCascadePosition(POINT{m_x, m_y}, sheet.cx, rowHeight, index,
                                  SheetWidth(m_subSheets[SHEET_NORMAL].get()), GetSystemMetrics(SM_CXFULLSCREEN));
    const int subCount = std::min(static_cast<int>(list[index].SubItems.size()), BMPMENU_MAX_ITEMS);
    const int pitch = BmpCascadePitch(rowHeight, subCount, SheetHeight(m_subSheets[SHEET_NORMAL].get()));
    m_cascade = std::make_unique<CSubBmpMenu>(index, list[index].SubItems, copies, pitch);
    m_cascadeIndex = index;
    if (!m_cascade->Create(Hwnd(), at.x, at.y))
        CloseCascade();
}

void CBmpMenu::CloseCascade()
{
    CBmpMenuItemList& list = BmpMenuItems();
    if (list.IsValidIndex(m_cascadeIndex))
        list[m_cascadeIndex].bSubMenuOpen = 0;
    m_cascadeIndex = -1;
    if (m_cascade) {
        m_cascade->DestroyWindow();
        m_cascade.reset();
    }
}

bool CBmpMenu::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int i = FindItem(reinterpret_cast<HWND>(lParam));
    if (i < 0)
        return CBmpMenuWindow::OnCommand(wParam, lParam);
    CBmpMenuItemList& list = BmpMenuItems();
    // An item with a cascade only opens it; choosing happens there.
    if (!list.IsValidIndex(i) || list[i].bHasSubItems)
        return true;
    PostMessageW(m_owner, WM_BMPMENU_SELECT, BmpMenuSelectWParam(i, 0), BmpMenuSelectLParam(list[i].nID, 0));
    return true;
}

void CBmpMenu::OnSubSelect(WPARAM wParam, LPARAM lParam)
{
    CBmpMenuItemList& list = BmpMenuItems();
    int top = HIWORD(wParam);
    int sub = LOWORD(wParam);
    // Only a sub-item that exists is reported; the message carries indexes
    // into the list and anything may post it.
    if (!list.IsValidIndex(top) || sub >= static_cast<int>(list[top].SubItems.size()))
        return;
    PostMessageW(m_owner, WM_BMPMENU_SELECT, wParam,
                 BmpMenuSelectLParam(list[top].nID, static_cast<int>(LOWORD(lParam))));
}

void CBmpMenu::ReleaseAll()
{
    CloseCascade();
    DestroyItems();
    for (int s = 0; s < BMPMENU_SHEET_COUNT; ++s) {
        m_itemSheets[s].reset();
        m_subSheets[s].reset();
    }
    BmpMenuItems().Clear();
}
