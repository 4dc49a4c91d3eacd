#pragma once
// Reaching another process's window: the tests and benchmarks that start a
// built program find its window by class and command it with WM_COPYDATA.
#include <windows.h>

namespace testsupport {

// A top-level window of this class that belongs to the process.
HWND FindProcessWindow(const wchar_t* cls, DWORD pid);
// A top-level window of the process with this class and title (null: any),
// shown when shownOnly.
HWND FindProcessWindow(const wchar_t* cls, const wchar_t* title, DWORD pid, bool shownOnly);

// WM_COPYDATA of size bytes with dwData tag; the answer, or -1 when the
// window did not answer within ten seconds.
LRESULT SendCopyData(HWND wnd, const void* data, DWORD size, ULONG_PTR tag = 0);

} // namespace testsupport
