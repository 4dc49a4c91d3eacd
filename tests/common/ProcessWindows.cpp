#include "ProcessWindows.h"

namespace testsupport {

namespace {

// Long enough for a program under Wine that is busy painting.
constexpr UINT kCopyDataAnswerMs = 10000;

} // namespace

HWND FindProcessWindow(const wchar_t* cls, DWORD pid)
{
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid)
            return w;
    }
    return nullptr;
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
