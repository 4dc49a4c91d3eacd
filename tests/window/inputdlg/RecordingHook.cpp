// A hook library that only records how it is called, so that a dialog test
// can check when the keyboard hook is routed to a window and released.
#include <windows.h>

extern "C" {
__declspec(dllexport) int __cdecl installhook(HWND window);
__declspec(dllexport) int __cdecl removehook(void);
__declspec(dllexport) void __cdecl hookcalls(HWND* target, int* installs, int* removes);
}

static HWND g_target = nullptr;
static int g_installs = 0;
static int g_removes = 0;

int __cdecl installhook(HWND window)
{
    g_target = window;
    ++g_installs;
    return 1;
}

int __cdecl removehook(void)
{
    ++g_removes;
    return 1;
}

void __cdecl hookcalls(HWND* target, int* installs, int* removes)
{
    *target = g_target;
    *installs = g_installs;
    *removes = g_removes;
}
