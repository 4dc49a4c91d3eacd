// A hook library with two of the four entry points, for the binding test.
// Each call is counted so that the test sees which calls got through.
#include <windows.h>

extern "C" {
__declspec(dllexport) int __cdecl installhook(HWND window);
__declspec(dllexport) int __cdecl removehook(void);
}

static HWND g_target = nullptr;

int __cdecl installhook(HWND window)
{
    g_target = window;
    return 1;
}

int __cdecl removehook(void)
{
    // Reports each call to the window given last, so the test can count them.
    if (g_target != nullptr)
        PostMessageW(g_target, WM_APP + 7, 0, 0);
    return 1;
}
