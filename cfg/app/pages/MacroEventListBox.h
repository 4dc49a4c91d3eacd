#pragma once
// The macro page's event list: the skinned list box, which otherwise ignores
// the keyboard, taking the keys of a list and of the page's editor. The
// arrows, Home and End move the selection, Delete deletes the selected line,
// Ctrl+Z undoes the last edit and Ctrl+Y or Ctrl+Shift+Z redoes it; every
// other key goes on to the window, so
// Tab, Escape and the window's shortcuts work from the list as from any
// other control.
#include <functional>

#include "skin/ListBoxEx.h"

enum class MacroListKey { Delete, Undo, Redo };

class CMacroEventListBox : public CListBoxEx {
public:
    std::function<void(MacroListKey)> OnEditKey;
    // After anything that may have moved the selection (a click, a key, a
    // selection set by the program).
    std::function<void()> OnSelectionChanged;
    // While set (a recording runs) the list's own keys change nothing; they
    // still stay with the list.
    bool m_keysLocked = false;

    bool PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // True when the key is the list's (whatever it then did).
    bool Handle(WPARAM vk);
    void MoveSelection(WPARAM vk);
};
