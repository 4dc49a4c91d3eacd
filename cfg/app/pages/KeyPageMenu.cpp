// The key page's right-click menu of a key: change it, put it back, or put
// back every key of the profile, each one edit of the model.
#include <windowsx.h>

#include "app/model/EditModel.h"
#include "app/pages/KeyPage.h"
#include "app/pages/PageItems.h"

namespace {

enum KeyMenuItem { KEYMENU_CHANGE = 1, KEYMENU_RESET, KEYMENU_RESET_ALL };

constexpr LPARAM kMenuKeyPoint = -1;

} // namespace

void CKeyPage::OpenKeyMenu(LPARAM lParam)
{
    const HWND grid = m_grid.Hwnd();
    POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    int position = -1;
    if (lParam == kMenuKeyPoint) {
        position = m_grid.FocusedKey();
        RECT rc = {};
        if (!m_grid.KeyRect(position, &rc))
            return;
        MapWindowPoints(grid, nullptr, reinterpret_cast<POINT*>(&rc), 2);
        at = {rc.left, rc.bottom};
    } else {
        POINT client = at;
        ScreenToClient(grid, &client);
        position = m_grid.KeyAt(client);
    }
    if (position < 0 || position >= kKeyCount)
        return;
    ClosePopups();
    // The grid holds the mouse while a key is lit under the pointer; kept,
    // it would take the click meant for the menu over the keys beneath it.
    if (GetCapture() == grid)
        ReleaseCapture();
    std::unique_ptr<CBmpMenu> menu = NewPageMenu(at, L"keymenu");
    // Below the pointer (or the key), or above it where the screen ends.
    menu->OpenBeside(RECT{at.x, at.y, at.x, at.y});
    menu->AppendItem(L"Change\u2026", KEYMENU_CHANGE);
    menu->AppendItem(L"Reset to default", KEYMENU_RESET);
    menu->AppendItem(L"Reset every key of this profile", KEYMENU_RESET_ALL);
    if (!menu->Create(m_host.FrameWindow()))
        return;
    m_menu = std::move(menu);
    m_keyMenuPosition = position;
    m_host.SetHoverEnabled(false);
}

bool CKeyPage::OnKeyMenuMessage(UINT msg, LPARAM lParam)
{
    if (m_keyMenuPosition < 0 || (msg != WM_BMPMENU_CANCEL && msg != WM_BMPMENU_SELECT))
        return false;
    if (msg == WM_BMPMENU_SELECT) {
        OnKeyMenuChoice(lParam);
        return true;
    }
    // Escape: the focus goes back to the grid, on the key the menu was for.
    ClosePopups();
    if (m_shown)
        SetFocus(m_grid.Hwnd());
    return true;
}

void CKeyPage::OnKeyMenuChoice(LPARAM lParam)
{
    const int position = m_keyMenuPosition;
    ClosePopups();
    EditModel& model = m_host.Model();
    switch (static_cast<int>(static_cast<uint32_t>(lParam) >> 16)) {
    case KEYMENU_CHANGE:
        OnKey(position);
        break;
    case KEYMENU_RESET:
        if (model.SetKey(position, 0)) {
            ShowKey(position);
            m_host.OnEdited();
        }
        break;
    case KEYMENU_RESET_ALL:
        model.ResetKeys();
        for (int p = 0; p < kKeyCount; ++p)
            ShowKey(p);
        m_host.OnEdited();
        break;
    default:
        break;
    }
}
