// The macro event list: the keys it takes itself and the ones it passes to the window.
#include "app/pages/MacroEventListBox.h"

#include <algorithm>

namespace {

bool IsNavigationKey(WPARAM vk)
{
    return vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END;
}

} // namespace

bool CMacroEventListBox::PreTranslateMessage(MSG* msg)
{
    if (msg->hwnd != Hwnd())
        return CWindow::PreTranslateMessage(msg);
    if (msg->message == WM_KEYDOWN && Handle(msg->wParam))
        return true;
    // Not the base's: it would swallow every key, the window's too.
    return CWindow::PreTranslateMessage(msg);
}

LRESULT CMacroEventListBox::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_KEYDOWN:
        // A key sent straight to the list, not through the message loop.
        if (Handle(wParam))
            return 0;
        break;
    case WM_KILLFOCUS:
        // The platform list must learn that it lost the focus: otherwise it
        // believes it still has it, and a later click on a line no longer
        // takes the focus back, so Delete goes elsewhere.
        return DefaultProc(msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case LB_SETCURSEL:
    case LB_RESETCONTENT: {
        const LRESULT result = CListBoxEx::WindowProc(msg, wParam, lParam);
        if (OnSelectionChanged)
            OnSelectionChanged();
        return result;
    }
    default:
        break;
    }
    return CListBoxEx::WindowProc(msg, wParam, lParam);
}

bool CMacroEventListBox::Handle(WPARAM vk)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (alt)
        return false;
    const bool navigation = IsNavigationKey(vk);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool undo = ctrl && vk == 'Z' && !shift;
    const bool redo = ctrl && (vk == 'Y' || (vk == 'Z' && shift));
    if (!navigation && vk != VK_DELETE && !undo && !redo)
        return false;
    if (m_keysLocked)
        return true;
    if (navigation)
        MoveSelection(vk);
    else if (OnEditKey)
        OnEditKey(undo ? MacroListKey::Undo : redo ? MacroListKey::Redo : MacroListKey::Delete);
    return true;
}

void CMacroEventListBox::MoveSelection(WPARAM vk)
{
    const int count = static_cast<int>(SendMessageW(Hwnd(), LB_GETCOUNT, 0, 0));
    if (count <= 0)
        return;
    const int current = static_cast<int>(SendMessageW(Hwnd(), LB_GETCURSEL, 0, 0));
    int target = current;
    switch (vk) {
    case VK_UP:
        target = current < 0 ? count - 1 : std::max(current - 1, 0);
        break;
    case VK_DOWN:
        target = current < 0 ? 0 : std::min(current + 1, count - 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    default: // left and right: a list of lines has no columns
        return;
    }
    if (target != current)
        SendMessageW(Hwnd(), LB_SETCURSEL, static_cast<WPARAM>(target), 0);
}
