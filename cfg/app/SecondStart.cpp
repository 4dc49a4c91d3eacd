// A second start: bring the running window forward without waiting on it, then end.
#include "app/SecondStart.h"

#include "model/ModelConstants.h"

namespace {

// How long the second start looks for the first one's window, which may
// still be starting. A first instance that shows its window later comes up
// in front anyway, so the user is never kept waiting for long.
constexpr DWORD kWaitForWindowMs = 700;
constexpr DWORD kPollMs = 50;

HWND FindRunningWindow()
{
    return FindWindowW(nullptr, kMainWindowTitle);
}

} // namespace

HWND BringRunningInstanceToFront()
{
    const DWORD start = GetTickCount();
    HWND window = FindRunningWindow();
    while (!window && GetTickCount() - start < kWaitForWindowMs) {
        Sleep(kPollMs); // another process's window: nothing to wait on
        window = FindRunningWindow();
    }
    if (!window)
        return nullptr;
    // The first instance may be busy or hung: every step is queued to its
    // thread instead of waiting for it, so this process ends at once and the
    // window comes forward as soon as its thread answers again.
    ShowWindowAsync(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
    SetForegroundWindow(window);
    return window;
}
