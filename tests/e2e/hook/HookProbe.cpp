// A window that binds the hook library the way the configuration program
// does and writes every event it sees to a log file, one line each:
//   "H vk flags"  a WM_HOOK_KEY from the hook library
//   "K vk"        a key that reached the window itself (keys pass on)
// Releasing F9 (seen through the hook) removes the hook, twice; Escape
// reaching the window afterwards ends the probe.
//
//   hook_probe.exe PROGRAM_FOLDER LOG_FILE
#include <windows.h>

#include <cstdio>
#include <string>

#include "input/HookBinding.h"
#include "input/InputConstants.h"
#include "model/DataFolder.h"

namespace {

HANDLE g_log = INVALID_HANDLE_VALUE;
bool g_hookRemoved = false;

void Log(const char* format, unsigned a = 0, unsigned b = 0)
{
    char line[64];
    int n = std::snprintf(line, sizeof line, format, a, b);
    DWORD written = 0;
    WriteFile(g_log, line, static_cast<DWORD>(n), &written, nullptr);
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HOOK_KEY:
        Log("H %02X %02X\n", static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
        if (wParam == VK_F9 && lParam == kHookKeyReleased) {
            RemoveHook();
            RemoveHook();
            g_hookRemoved = true;
            Log("removed\n");
        }
        return 1;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Log("K %02X\n", static_cast<unsigned>(wParam));
        if (wParam == VK_ESCAPE && g_hookRemoved)
            DestroyWindow(window);
        return 0;
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return 0; // no menu mode: the keys after Alt must reach the window
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 3)
        return 2;
    g_log = CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (g_log == INVALID_HANDLE_VALUE)
        return 3;

    SetProgramFolder(argv[1]);
    BindHookLibrary();
    if (BoundHookLibrary().InstallHook == nullptr) {
        Log("no hook library\n");
        return 4;
    }

    WNDCLASSW wc = {};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"TaplineProbe";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassW(&wc);
    HWND window = CreateWindowW(L"TaplineProbe", L"TaplineProbe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 320, 200,
                                nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 5;
    InstallHook(window);
    Log("ready\n");

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Log("done\n");
    CloseHandle(g_log);
    return 0;
}
