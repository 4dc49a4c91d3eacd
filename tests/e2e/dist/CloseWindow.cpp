// Asks a top-level window, found by its exact title, to close, as the close
// box of the task bar does: WM_CLOSE, posted, so that the program ends the
// way it ends for a user.
//
//   CloseWindow.exe TITLE
//
// Exit code 0 when the message was posted, 1 when no such window exists,
// 2 on a usage error.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 2) {
        std::fputs("usage: CloseWindow.exe TITLE\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr || !PostMessageW(window, WM_CLOSE, 0, 0)) {
        std::fprintf(stderr, "CloseWindow: no window titled \"%ls\"\n", argv[1]);
        return 1;
    }
    return 0;
}
