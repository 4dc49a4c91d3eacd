// The reference program of the start-up benchmark: one plain dialog from a
// template in memory, the least a Win32 program can show.
#include <windows.h>

namespace {

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM, LPARAM)
{
    if (msg == WM_CLOSE) {
        EndDialog(hwnd, 0);
        return TRUE;
    }
    return msg == WM_INITDIALOG;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // DLGTEMPLATE, then no menu, the default class and the title.
    alignas(4) WORD buffer[64] = {};
    auto* t = reinterpret_cast<DLGTEMPLATE*>(buffer);
    t->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_CENTER;
    t->cx = 200;
    t->cy = 120;
    WORD* p = reinterpret_cast<WORD*>(t + 1);
    *p++ = 0;
    *p++ = 0;
    for (const wchar_t* title = L"Bench_Minimal_Dialog"; (*p++ = *title) != 0; ++title) {
    }
    return static_cast<int>(DialogBoxIndirectParamW(instance, t, nullptr, DialogProc, 0));
}
