#pragma once
// The accessibility object of an owner-drawn list box: the platform's own
// client object answers for the list itself, and every item is a child
// (ids 1..count) named by its text, with the list-item role, its selected
// state and its place on the screen. Not every platform's proxy exposes the
// items of an owner-drawn list, so the list answers for them itself.
#include <windows.h>

// The reply to WM_GETOBJECT for the list box hwnd: the object for
// OBJID_CLIENT, and 0 (the default handling's part) for any other object id.
// The object reads the list through its messages only, so it stays safe,
// and empty, when a tool keeps it past the list's lifetime.
LRESULT ListBoxAccessibleObject(HWND hwnd, WPARAM wParam, LPARAM lParam, bool* handled);
