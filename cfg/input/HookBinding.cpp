// The binding to the outside hook library that reports keys to a window.
#include "input/HookBinding.h"

#include <cstdio>

#include "model/DataFolder.h"
#include "input/InputConstants.h"

namespace {

tagHOOKENTRIES g_bound = {};
bool g_bindingDone = false;

// A drive path or a network share; anything else would make the platform
// search its library path.
bool IsAbsoluteFolder(const std::wstring& folder)
{
    const bool drive = folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/');
    const bool share = folder.size() >= 2 && folder[0] == L'\\' && folder[1] == L'\\';
    return drive || share;
}

template <typename Proc> Proc LookUp(HMODULE module, const char* name)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

tagHOOKENTRIES LoadHookLibrary(const std::wstring& folder)
{
    tagHOOKENTRIES entries = {};
    // A full path, so that no other folder on the search path can supply a
    // library of the same name.
    const std::wstring path = folder + kHookLibraryName;
    if (IsAbsoluteFolder(folder)) {
        entries.Module = LoadLibraryW(path.c_str());
    } else {
        SetLastError(ERROR_BAD_PATHNAME);
    }
    if (entries.Module == nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "GetError:%d\n", static_cast<int>(GetLastError()));
        OutputDebugStringA(text);
        return entries;
    }
    entries.InstallHook = LookUp<InstallHookProc>(entries.Module, "installhook");
    entries.RemoveHook = LookUp<RemoveHookProc>(entries.Module, "removehook");
    entries.InstallMouseHook = LookUp<InstallHookProc>(entries.Module, "installmousehook");
    entries.RemoveMouseHook = LookUp<RemoveHookProc>(entries.Module, "removemousehook");
    return entries;
}

void BindHookLibrary()
{
    if (g_bindingDone)
        return;
    g_bindingDone = true;
    g_bound = LoadHookLibrary(GetProgramFolder());
}

const tagHOOKENTRIES& BoundHookLibrary()
{
    return g_bound;
}

void InstallHook(HWND window)
{
    if (g_bound.InstallHook)
        g_bound.InstallHook(window);
}

void RemoveHook()
{
    if (g_bound.RemoveHook)
        g_bound.RemoveHook();
}

void InstallMouseHook(HWND window)
{
    if (g_bound.InstallMouseHook)
        g_bound.InstallMouseHook(window);
}

void RemoveMouseHook()
{
    if (g_bound.RemoveMouseHook)
        g_bound.RemoveMouseHook();
}
