#include "BmpMenu.h"

#include <windowsx.h>

#include <algorithm>
#include <cwchar>

#include "ResourceIds.h"
#include "SkinImages.h"
#include "SkinLoad.h"

namespace {

void CopyItemText(wchar_t (&target)[BMPMENU_TEXT_LENGTH], const wchar_t* text)
{
    if (text)
        wcsncpy(target, text, BMPMENU_TEXT_LENGTH - 1);
    target[BMPMENU_TEXT_LENGTH - 1] = L'\0';
}

tagBMPMENUINFO MakeItem(const wchar_t* text, int id)
{
    tagBMPMENUINFO item{};
    CopyItemText(item.szText, text);
    item.nID = id;
    return item;
}

int SheetWidth(Gdiplus::Bitmap* sheet)
{
    return HasImage(sheet) ? static_cast<int>(sheet->GetWidth()) : 0;
}

int SheetHeight(Gdiplus::Bitmap* sheet)
{
    return HasImage(sheet) ? static_cast<int>(sheet->GetHeight()) : 0;
}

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

// --- Item list --------------------------------------------------------------

bool CBmpMenuItemList::AppendItem(const wchar_t* text, int id)
{
    if (Count() >= BMPMENU_MAX_ITEMS)
        return false;
    m_items.push_back(MakeItem(text, id));
    return true;
}

bool CBmpMenuItemList::AppendSubItem(int index, const wchar_t* text, int id)
{
    if (!IsValidIndex(index))
        return false;
    tagBMPMENUINFO& item = m_items[index];
    if (static_cast<int>(item.SubItems.size()) >= BMPMENU_MAX_ITEMS)
        return false;
    item.bHasSubItems = 1;
    item.SubItems.push_back(MakeItem(text, id));
    return true;
}

CBmpMenuItemList& BmpMenuItems()
{
    static CBmpMenuItemList items;
    return items;
}

// --- Geometry and messages -------------------------------------------------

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

RECT BmpSubMenuItemRect(int index, int sheetWidth)
{
    LONG top = 1 + BMPSUBMENU_ROW_PITCH * index;
    return RECT{0, top, sheetWidth, top + BMPSUBMENU_ROW_HEIGHT};
}

int BmpSubMenuHeight(int count)
{
    return BMPSUBMENU_ROW_PITCH * count + 1;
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

// --- Shared by menu and cascade ---------------------------------------------

CBmpMenuWindow::CBmpMenuWindow() : CDialogBase(IDD_BMPMENU) {}

HWND CBmpMenuWindow::ItemWindow(int index) const
{
    return index >= 0 && index < m_itemCount ? m_items[index].Hwnd() : nullptr;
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

// --- CBmpMenu ---------------------------------------------------------------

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
    m_cascade = std::make_unique<CSubBmpMenu>(index, list[index].SubItems, copies);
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

// --- CSubBmpMenu ------------------------------------------------------------

CSubBmpMenu::CSubBmpMenu(int topIndex, std::vector<tagBMPMENUINFO> subItems, BmpMenuSheets& sheets)
    : m_topIndex(topIndex), m_subItems(std::move(subItems))
{
    for (int s = 0; s < BMPMENU_SHEET_COUNT; ++s)
        m_sheets[s] = std::move(sheets[s]);
}

bool CSubBmpMenu::Create(HWND menu, int x, int y)
{
    m_x = x;
    m_y = y;
    m_menu = menu;
    return CreateAndShow(menu);
}

BOOL CSubBmpMenu::OnInitDialog()
{
    CBmpMenuWindow::OnInitDialog();
    int width = SheetWidth(m_sheets[0].get());
    int count = std::min(static_cast<int>(m_subItems.size()), BMPMENU_MAX_ITEMS);
    SetWindowPos(Hwnd(), nullptr, m_x, m_y, width, BmpSubMenuHeight(count), SWP_SHOWWINDOW);
    for (int j = 0; j < count; ++j)
        CreateItem(j, BmpSubMenuItemRect(j, width), m_sheets, m_subItems[j].szText);
    return TRUE;
}

bool CSubBmpMenu::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int j = FindItem(reinterpret_cast<HWND>(lParam));
    if (j >= 0 && j < static_cast<int>(m_subItems.size()))
        PostMessageW(m_menu, WM_BMPMENU_SUBSELECT, BmpMenuSelectWParam(m_topIndex, j),
                     LOWORD(static_cast<DWORD>(m_subItems[j].nID)));
    return CBmpMenuWindow::OnCommand(wParam, lParam);
}
