#include "ProcessWindows.h"

namespace testsupport {

namespace {

// Long enough for a program under Wine that is busy painting.
constexpr UINT kCopyDataAnswerMs = 10000;

} // namespace

HWND FindProcessWindow(const wchar_t* cls, const wchar_t* title, DWORD pid, bool shownOnly)
{
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, title); w; w = FindWindowExW(nullptr, w, cls, title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid && (!shownOnly || IsWindowVisible(w)))
            return w;
    }
    return nullptr;
}

HWND FindProcessWindow(const wchar_t* cls, DWORD pid)
{
    return FindProcessWindow(cls, nullptr, pid, false);
}

LRESULT SendCopyData(HWND wnd, const void* data, DWORD size, ULONG_PTR tag)
{
    COPYDATASTRUCT cds = {};
    cds.dwData = tag;
    cds.cbData = size;
    cds.lpData = size ? const_cast<void*>(data) : nullptr;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(wnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, kCopyDataAnswerMs,
                             &answer))
        return -1;
    return static_cast<LRESULT>(answer);
}

} // namespace testsupport
