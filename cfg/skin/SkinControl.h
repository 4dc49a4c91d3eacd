#pragma once
// What the skinned controls share beyond their drawing: style changes that
// cost nothing when nothing changes, and the keyboard focus mark.
#include <windows.h>

#include <vector>

#include "GdiHandles.h"

// Removes and adds style bits; the style is written only when it changes
// (every write costs a round trip to the window manager). True when it
// changed.
bool ChangeStyle(HWND hwnd, DWORD remove, DWORD add);

// Whether the window shows keyboard cues: the platform's UI state hides
// focus marks until the keyboard is used to move around a window.
bool FocusCuesShown(HWND hwnd);
// Whether a key that moves the focus between controls (Tab, an arrow key)
// is down in the input being handled now.
bool FocusKeyDown();

// A control that draws many items and gives each its own Tab stop (the key
// grid) answers these messages; any other window answers 0, so the frame's
// Tab order treats it as one stop.
//   WM_FOCUSSTOP_COUNT: the number of stop indices (some may be unused).
//   WM_FOCUSSTOP_RECT: wParam a stop, lParam a RECT* that receives its
//     rectangle in the control's client coordinates; FALSE for an unused
//     stop.
//   WM_FOCUSSTOP_CURRENT: the stop the control's focus is on, or -1.
//   WM_FOCUSSTOP_SELECT: wParam a stop; the control's focus goes there (the
//     caller then gives the control the keyboard focus).
constexpr UINT WM_FOCUSSTOP_COUNT = WM_APP + 0x100;
constexpr UINT WM_FOCUSSTOP_RECT = WM_APP + 0x101;
constexpr UINT WM_FOCUSSTOP_CURRENT = WM_APP + 0x102;
constexpr UINT WM_FOCUSSTOP_SELECT = WM_APP + 0x103;

// The stops of a control in its parent's client coordinates, index and
// rectangle; empty for a control that is one stop.
struct tagFOCUSSTOP {
    int Stop;
    RECT Rect;
};
std::vector<tagFOCUSSTOP> FocusStops(HWND control);
int CurrentFocusStop(HWND control);
void SelectFocusStop(HWND control, int stop);

// The focus mark of an owner-drawn control, drawn over its picture inside
// `rect` (the control's client rectangle): a dotted frame two pixels in,
// which inverts what lies beneath so it shows on every skin.
void DrawFocusMark(HDC dc, const RECT& rect);
// The same mark along the inner edge of a shaped control's outline. Its
// frame and its dotted brush are made at the first drawing and kept with
// the control; a control whose outline changes calls Reset.
class COutlineFocusMark {
public:
    void Draw(HDC dc, HRGN outline);
    void Reset() { m_frame.Reset(); }

private:
    UniqueRegion m_frame;
    UniqueBrush m_brush;
};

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
