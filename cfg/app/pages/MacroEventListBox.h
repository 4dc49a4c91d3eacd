#pragma once
// The macro page's event list: the skinned list box, which ignores the
// keyboard, except for the editing keys the page acts on (Delete deletes the
// selected line, Ctrl+Z undoes the last edit).
#include <functional>

#include "ListBoxEx.h"

enum class MacroListKey { Delete, Undo };

class CMacroEventListBox : public CListBoxEx {
public:
    std::function<void(MacroListKey)> OnEditKey;

    bool PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && Handle(msg->wParam))
            return true;
        return CListBoxEx::PreTranslateMessage(msg);
    }

protected:
    // A key sent straight to the list (not through the message loop).
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_KEYDOWN && Handle(wParam))
            return 0;
        return CListBoxEx::WindowProc(msg, wParam, lParam);
    }

private:
    bool Handle(WPARAM vk)
    {
        if (!OnEditKey)
            return false;
        if (vk == VK_DELETE) {
            OnEditKey(MacroListKey::Delete);
            return true;
        }
        if (vk == 'Z' && GetKeyState(VK_CONTROL) < 0) {
            OnEditKey(MacroListKey::Undo);
            return true;
        }
        return false;
    }
};
