#pragma once
// What a second start of the program does before it ends.
#include <windows.h>

// Brings the running instance's main window to the front, restored when it
// is minimised, without waiting for its thread to answer. The running one
// may still be starting: it is looked for a short while (under a second).
// Returns the window, or null when none was found.
HWND BringRunningInstanceToFront();
