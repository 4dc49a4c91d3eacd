#pragma once
// Reaching another process's window: the tests and benchmarks that start a
// built program find its window by class and command it with WM_COPYDATA.
#include <windows.h>

namespace hostile {

// A top-level window of this class that belongs to the process.
inline HWND FindProcessWindow(const wchar_t* cls, DWORD pid)
{
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid)
            return w;
    }
    return nullptr;
}

// WM_COPYDATA of size bytes; the answer, or -1 when the window did not
// answer within ten seconds.
inline LRESULT SendCopyData(HWND wnd, const void* data, DWORD size, ULONG_PTR tag = 0)
{
    COPYDATASTRUCT cds = {};
    cds.dwData = tag;
    cds.cbData = size;
    cds.lpData = size ? const_cast<void*>(data) : nullptr;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(wnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, 10000, &answer))
        return -1;
    return static_cast<LRESULT>(answer);
}

} // namespace hostile
