// The platform's open and save dialogs as the pages ask for them.
#include "app/pages/FileDialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>

namespace {

using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

// The dialogs are the only use of their system library, and loading it costs
// every start several milliseconds: it is loaded at the first dialog, from
// the system folder only.
FileDialogFunction DialogFunction(bool save)
{
    static const HMODULE library = [] {
        wchar_t system[MAX_PATH] = {};
        const UINT n = GetSystemDirectoryW(system, MAX_PATH);
        if (n == 0 || n >= MAX_PATH)
            return HMODULE(nullptr);
        return LoadLibraryW((std::wstring(system) + L"\\comdlg32.dll").c_str());
    }();
    if (!library)
        return nullptr;
    return reinterpret_cast<FileDialogFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, save ? "GetSaveFileNameW" : "GetOpenFileNameW")));
}

} // namespace

std::wstring RunFileDialog(const tagFILEDIALOG& dialog)
{
    const FileDialogFunction run = DialogFunction(dialog.Save);
    if (!run)
        return std::wstring();
    wchar_t file[MAX_PATH] = {};
    wcsncpy(file, dialog.ProposedName.c_str(), MAX_PATH - 1);
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = dialog.Owner;
    ofn.lpstrFilter = dialog.Filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = dialog.InitialFolder.c_str();
    ofn.lpstrDefExt = dialog.DefaultExtension;
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | dialog.Flags;
    const BOOL chosen = run(&ofn);
    return chosen ? std::wstring(file) : std::wstring();
}

std::wstring ChooseProgramFile(HWND owner)
{
    wchar_t folder[MAX_PATH] = {};
    ExpandEnvironmentStringsW(L"%ProgramFiles%", folder, MAX_PATH);
    tagFILEDIALOG dialog;
    dialog.Owner = owner;
    dialog.Filter = L"(*.exe)\0*.exe\0";
    dialog.DefaultExtension = L"exe";
    dialog.InitialFolder = folder;
    dialog.ProposedName = L"*.exe";
    dialog.Flags = OFN_OVERWRITEPROMPT;
    return RunFileDialog(dialog);
}

std::wstring ChooseIniFile(HWND owner, bool save, const std::wstring& folder, const std::wstring& proposed,
                           const wchar_t* filter)
{
    tagFILEDIALOG dialog;
    dialog.InitialFolder = folder;
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    dialog.Owner = owner;
    dialog.Save = save;
    dialog.Filter = filter;
    dialog.DefaultExtension = L"ini";
    dialog.ProposedName = save ? proposed : L"*.ini";
    dialog.Flags = save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
    return RunFileDialog(dialog);
}
