#pragma once
// The keyboard focus mark of the skinned controls: where it comes from, and
// how it is drawn on a rectangle.
#include <windows.h>

// The focus mark of an owner-drawn control, drawn over its picture inside
// `rect` (the control's client rectangle): a dotted frame two pixels in,
// which inverts what lies beneath so it shows on every skin.
void DrawFocusMark(HDC dc, const RECT& rect);

// Where a control's focus mark comes from: the focus moved to the control
// by the keyboard (Tab or an arrow key), unless the window's UI state hides
// keyboard cues. The focus a click, a program or the dialog manager's first
// choice gives shows no mark, so that a mouse user never sees one and every
// window opens looking as it always did.
class CFocusMark {
public:
    bool Shown() const { return m_shown; }
    // Around the platform's handling of a press that moves the focus.
    void BeginMousePress() { m_mousePress = true; }
    void EndMousePress() { m_mousePress = false; }
    // WM_SETFOCUS, WM_KILLFOCUS and WM_UPDATEUISTATE; true when the mark
    // changed and the control must repaint. The UI state only ever hides the
    // mark: a window that clears its cues shows it at the next focus move.
    bool OnSetFocus(HWND hwnd);
    bool OnKillFocus();
    bool OnUpdateUiState(HWND hwnd, WPARAM wParam);

private:
    bool m_shown = false;
    bool m_mousePress = false;
};
