#pragma once
// Tapline.dll: reports the keyboard (and, on request, the mouse buttons) to
// one window while other programs keep receiving every event.
//
// installhook(window) routes each key transition to window as WM_HOOK_KEY:
//   wParam  the virtual key; Shift, Ctrl and Alt as their left/right codes
//           (0xA0..0xA5)
//   lParam  0 pressed, 1 extended key pressed, 0x80 released, 0x81 extended
//           key released
// A later installhook moves delivery to the new window; removehook ends it
// and may be called any number of times; a destroyed window receives nothing.
//
// installmousehook(window) likewise posts WM_HOOK_MOUSE for the left, right
// and middle buttons: wParam VK_LBUTTON, VK_RBUTTON or VK_MBUTTON, lParam 0
// pressed or 0x80 released; removemousehook ends it.
//
// The messages are posted, in the order of the events. The hooks run on a
// thread of the library's own, which exists only while a hook is installed.
// The exports use the C calling convention and return 1 on success.
#include <windows.h>

#define WM_HOOK_KEY (WM_USER + 10)
#define WM_HOOK_MOUSE (WM_USER + 11)

#ifdef TAPLINE_BUILD
#define TAPLINE_API extern "C" __declspec(dllexport)
#else
#define TAPLINE_API extern "C" __declspec(dllimport)
#endif

TAPLINE_API int __cdecl installhook(HWND window);
TAPLINE_API int __cdecl removehook(void);
TAPLINE_API int __cdecl installmousehook(HWND window);
TAPLINE_API int __cdecl removemousehook(void);
