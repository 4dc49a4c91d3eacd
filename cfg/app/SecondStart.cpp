#include "SecondStart.h"

#include "ModelConstants.h"

namespace {

// How long the second start waits for the first one's window.
constexpr DWORD kWaitForWindowMs = 5000;
constexpr DWORD kPollMs = 100;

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
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    else
        ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    BringWindowToTop(window);
    return window;
}
