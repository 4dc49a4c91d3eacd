#pragma once
// Binding to the outside hook library that reports key events to a window
// as WM_HOOK_KEY. It is loaded once, by full path from the program folder,
// and never unloaded; each entry point is optional, and a call whose entry
// point is missing does nothing, so capture and recording simply see no keys.
#include <windows.h>

#include <string>

using InstallHookProc = int(__cdecl*)(HWND window);
using RemoveHookProc = int(__cdecl*)();

struct tagHOOKENTRIES {
    HMODULE Module;
    InstallHookProc InstallHook;
    InstallHookProc InstallMouseHook;
    RemoveHookProc RemoveHook;
    RemoveHookProc RemoveMouseHook;
};

// Loads folder + "Tapline.dll" and looks up its four exports. On failure the
// error code goes to the debugger output and every entry stays empty.
tagHOOKENTRIES LoadHookLibrary(const std::wstring& folder);

// The program's binding: loads the library from GetProgramFolder() the first
// time and does nothing afterwards.
void BindHookLibrary();
const tagHOOKENTRIES& BoundHookLibrary();

// Route key events to window until RemoveHook.
void InstallHook(HWND window);
// Route the mouse buttons to window as WM_HOOK_MOUSE until RemoveMouseHook.
void InstallMouseHook(HWND window);
// Safe to call any number of times.
void RemoveHook();
void RemoveMouseHook();
