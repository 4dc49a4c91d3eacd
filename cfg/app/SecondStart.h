#pragma once
// What a second start of the program does before it ends.
#include <windows.h>

// Brings the running instance's main window to the front, restored when it
// is minimised. The running one may still be starting: it is looked for a
// short while. Returns the window, or null when none was found.
HWND BringRunningInstanceToFront();
