#pragma once
// A part of a window that the skinned windows it owns open clear of: the
// macro page keeps the top row of its event list in sight while a dialog
// asks about the macro.
#include <windows.h>

// The part, in the owner's client coordinates, and the least of it to keep
// clear where the whole part cannot be (within it); an empty part takes it
// back. Kept until it is taken back.
void SetOwnedWindowsKeepClear(HWND owner, const RECT& part, const RECT& least);

// at, or the nearest place above or below avoid (screen rectangles) that
// keeps a window of size at that x clear of it and on the screen; at itself
// when it is clear already or neither place fits.
POINT PositionClearOf(POINT at, SIZE size, const RECT& avoid, const RECT& screen);

// Where an owned window of size opening at `at` goes: PositionClearOf the
// part its owner keeps clear, or else of the least of it, on the owner's
// monitor.
POINT KeepClearOfOwner(HWND window, POINT at, SIZE size);
