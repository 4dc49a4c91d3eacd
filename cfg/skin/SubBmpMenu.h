#pragma once
// The cascade of sub-items beside an item of the bitmap menu.
#include <windows.h>

#include <vector>

#include "skin/BmpMenuItemList.h"
#include "skin/BmpMenuWindow.h"

// The cascade beside a bitmap-menu item: up to 20 sub-item buttons cut from
// a sheet with one row every pitch pixels (15, or its menu's row height). Created and destroyed by its menu
// only; a click is passed to the menu as WM_BMPMENU_SUBSELECT.
class CSubBmpMenu : public CBmpMenuWindow {
public:
    // The sheets are copies the cascade owns; the sub-items are those of
    // top-level item topIndex.
    CSubBmpMenu(int topIndex, std::vector<tagBMPMENUINFO> subItems, BmpMenuSheets& sheets,
                int pitch = BMPSUBMENU_ROW_PITCH);

    // Creates the cascade at the screen position (x, y), the menu as its
    // parent, and shows it.
    bool Create(HWND menu, int x, int y);

    int TopIndex() const { return m_topIndex; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    Gdiplus::Image* Background() const override { return m_sheets[0].get(); }
    HWND CancelTarget() const override { return m_menu; }

private:
    int m_topIndex;
    std::vector<tagBMPMENUINFO> m_subItems;
    BmpMenuSheets m_sheets;
    int m_pitch;
    int m_x = 0;
    int m_y = 0;
    HWND m_menu = nullptr;
};
