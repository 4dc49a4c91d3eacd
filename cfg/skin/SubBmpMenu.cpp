// The cascade of a bitmap menu's item.
#include "skin/SubBmpMenu.h"

#include <algorithm>
#include <utility>

CSubBmpMenu::CSubBmpMenu(int topIndex, std::vector<tagBMPMENUINFO> subItems, BmpMenuSheets& sheets, int pitch)
    : m_topIndex(topIndex), m_subItems(std::move(subItems)), m_pitch(pitch)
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
    SetWindowPos(Hwnd(), nullptr, m_x, m_y, width, BmpSubMenuHeight(count, m_pitch), SWP_SHOWWINDOW);
    for (int j = 0; j < count; ++j)
        CreateItem(j, BmpSubMenuItemRect(j, width, m_pitch), m_sheets, m_subItems[j].szText);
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
