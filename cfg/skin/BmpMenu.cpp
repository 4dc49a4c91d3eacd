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

void LoadSheets(UniqueGpBitmap (&sheets)[4], const std::wstring* paths)
{
    for (int i = 0; i < 4; ++i)
        sheets[i] = LoadStateSheet(paths[i]);
}

// One menu button: image cut from the four sheets at its rectangle, the
// caption centred, and the menu's own text colours.
void CreateMenuButton(CBitmapBtn& button, HWND parent, const RECT& rect, UniqueGpBitmap (&sheets)[4],
                      const wchar_t* text)
{
    if (!button.Create(parent, rect))
        return;
    button.SetImages(sheets[0].get(), sheets[1].get(), sheets[2].get(), sheets[3].get(), rect.left, rect.top,
                     rect.right - rect.left, rect.bottom - rect.top);
    button.SetText(text, 0, ALIGN_CENTER);
    button.m_normalTextColor = BMPMENU_NORMAL_TEXT;
    button.m_litTextColor = BMPMENU_LIT_TEXT;
    button.m_pressedTextColor = BMPMENU_PRESSED_TEXT;
    button.Invalidate();
}

int FindButton(const CBitmapBtn* buttons, int count, HWND hwnd)
{
    for (int i = 0; i < count; ++i) {
        if (hwnd && buttons[i].Hwnd() == hwnd)
            return i;
    }
    return -1;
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

// --- CBmpMenu ---------------------------------------------------------------

CBmpMenu::CBmpMenu() : CDialogBase(IDD_BMPMENU) {}

CBmpMenu::~CBmpMenu()
{
    ReleaseAll();
}

void CBmpMenu::SetItemImages(const std::wstring& normal, const std::wstring& over, const std::wstring& down,
                             const std::wstring& disabled)
{
    const std::wstring paths[4] = {normal, over, down, disabled};
    LoadSheets(m_itemSheets, paths);
}

void CBmpMenu::SetSubItemImages(const std::wstring& normal, const std::wstring& over, const std::wstring& down,
                                const std::wstring& disabled)
{
    const std::wstring paths[4] = {normal, over, down, disabled};
    LoadSheets(m_subSheets, paths);
}

bool CBmpMenu::Create(HWND owner)
{
    m_owner = owner;
    if (!CreateModeless(owner))
        return false;
    ShowWindow(Hwnd(), SW_SHOW);
    return true;
}

HWND CBmpMenu::ItemWindow(int index) const
{
    return index >= 0 && index < m_itemCount ? m_items[index].Hwnd() : nullptr;
}

SIZE CBmpMenu::SheetSize() const
{
    Gdiplus::Bitmap* normal = m_itemSheets[SHEET_NORMAL].get();
    return SIZE{SheetWidth(normal), SheetHeight(normal)};
}

BOOL CBmpMenu::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    SIZE sheet = SheetSize();
    SetWindowPos(Hwnd(), nullptr, m_x, m_y, sheet.cx, sheet.cy, SWP_SHOWWINDOW);
    CBmpMenuItemList& list = BmpMenuItems();
    m_itemCount = list.Count();
    for (int i = 0; i < m_itemCount; ++i) {
        RECT rc = BmpMenuItemRect(i, m_itemCount, sheet.cx, sheet.cy);
        CreateMenuButton(m_items[i], Hwnd(), rc, m_itemSheets, list[i].szText);
    }
    return TRUE;
}

LRESULT CBmpMenu::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        PaintSkinBackground(Hwnd(), m_itemSheets[SHEET_NORMAL].get());
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_MOUSEMOVE: {
        // The buttons pass their moves on in screen coordinates; the menu's
        // own moves (over the gaps between items) come in client coordinates
        // and are recognised by matching the position the message was made at.
        POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        POINT asClient = pt;
        ClientToScreen(Hwnd(), &asClient);
        DWORD made = GetMessagePos();
        if (asClient.x == GET_X_LPARAM(made) && asClient.y == GET_Y_LPARAM(made))
            pt = asClient;
        OnMouseMove(pt);
        break;
    }
    case WM_BMPMENU_SUBSELECT:
        OnSubSelect(wParam, lParam);
        break;
    case WM_DESTROY:
        ReleaseAll();
        break;
    default:
        break;
    }
    return CDialogBase::WindowProc(msg, wParam, lParam);
}

void CBmpMenu::OnMouseMove(POINT screen)
{
    CBmpMenuItemList& list = BmpMenuItems();
    int count = std::min(m_itemCount, list.Count());
    for (int i = 0; i < count; ++i) {
        if (IsOver(m_items[i].Hwnd(), screen)) {
            if (m_cascade && m_cascadeIndex == i)
                return;
            if (m_cascade)
                CloseCascade();
            if (list[i].bHasSubItems && !list[i].bSubMenuOpen)
                OpenCascadeFor(i);
        } else if (m_cascade && m_cascadeIndex == i && !IsOver(m_cascade->Hwnd(), screen)) {
            CloseCascade();
        }
    }
}

void CBmpMenu::OpenCascadeFor(int index)
{
    CBmpMenuItemList& list = BmpMenuItems();
    list[index].bSubMenuOpen = 1;
    SIZE sheet = SheetSize();
    int rowHeight = m_itemCount > 0 ? static_cast<int>(static_cast<unsigned>(sheet.cy) / m_itemCount) : 0;
    UniqueGpBitmap copies[SHEET_COUNT];
    for (int s = 0; s < SHEET_COUNT; ++s) {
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
    int i = FindButton(m_items, m_itemCount, reinterpret_cast<HWND>(lParam));
    if (i < 0)
        return CDialogBase::OnCommand(wParam, lParam);
    CBmpMenuItemList& list = BmpMenuItems();
    // An item with a cascade only opens it; choosing happens there.
    if (!list.IsValidIndex(i) || list[i].bHasSubItems)
        return true;
    PostMessageW(m_owner, WM_BMPMENU_SELECT, BmpMenuSelectWParam(i, 0),
                 BmpMenuSelectLParam(list[i].nID, 0));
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
    for (int i = 0; i < m_itemCount; ++i)
        m_items[i].DestroyWindow();
    m_itemCount = 0;
    for (int s = 0; s < SHEET_COUNT; ++s) {
        m_itemSheets[s].reset();
        m_subSheets[s].reset();
    }
    BmpMenuItems().Clear();
}

// --- CSubBmpMenu ------------------------------------------------------------

CSubBmpMenu::CSubBmpMenu(int topIndex, std::vector<tagBMPMENUINFO> subItems, UniqueGpBitmap sheets[4])
    : CDialogBase(IDD_BMPMENU), m_topIndex(topIndex), m_subItems(std::move(subItems))
{
    for (int s = 0; s < 4; ++s)
        m_sheets[s] = std::move(sheets[s]);
}

bool CSubBmpMenu::Create(HWND menu, int x, int y)
{
    m_x = x;
    m_y = y;
    m_menu = menu;
    if (!CreateModeless(menu))
        return false;
    ShowWindow(Hwnd(), SW_SHOW);
    return true;
}

HWND CSubBmpMenu::ItemWindow(int index) const
{
    return index >= 0 && index < m_itemCount ? m_items[index].Hwnd() : nullptr;
}

BOOL CSubBmpMenu::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    int width = SheetWidth(m_sheets[0].get());
    int count = std::min(static_cast<int>(m_subItems.size()), BMPMENU_MAX_ITEMS);
    SetWindowPos(Hwnd(), nullptr, m_x, m_y, width, BmpSubMenuHeight(count), SWP_SHOWWINDOW);
    for (int j = 0; j < count; ++j)
        CreateMenuButton(m_items[j], Hwnd(), BmpSubMenuItemRect(j, width), m_sheets, m_subItems[j].szText);
    m_itemCount = count;
    return TRUE;
}

LRESULT CSubBmpMenu::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        PaintSkinBackground(Hwnd(), m_sheets[0].get());
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    default:
        return CDialogBase::WindowProc(msg, wParam, lParam);
    }
}

bool CSubBmpMenu::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int j = FindButton(m_items, m_itemCount, reinterpret_cast<HWND>(lParam));
    if (j >= 0)
        PostMessageW(m_menu, WM_BMPMENU_SUBSELECT, BmpMenuSelectWParam(m_topIndex, j),
                     LOWORD(static_cast<DWORD>(m_subItems[j].nID)));
    return CDialogBase::OnCommand(wParam, lParam);
}
