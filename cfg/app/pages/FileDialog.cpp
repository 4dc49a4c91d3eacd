#include "FileDialog.h"

#include <commdlg.h>

#include <cwchar>

std::wstring RunFileDialog(const tagFILEDIALOG& dialog)
{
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
    const BOOL chosen = dialog.Save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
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
