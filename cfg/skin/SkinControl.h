#pragma once
// What the skinned controls share beyond their drawing: style changes that
// cost nothing when nothing changes, whether the keyboard moved the focus,
// and the Tab stops of a control that holds many.
#include <windows.h>

#include <vector>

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
