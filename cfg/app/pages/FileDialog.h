#pragma once
// The platform's open and save dialogs, as the main window and its pages ask
// for a file.
#include <windows.h>

#include <string>

struct tagFILEDIALOG {
    HWND Owner = nullptr; // cannot be edited while the dialog is open
    bool Save = false;
    const wchar_t* Filter = nullptr; // pairs of a caption and a pattern
    const wchar_t* DefaultExtension = nullptr;
    std::wstring InitialFolder;
    std::wstring ProposedName; // what the name box shows first
    DWORD Flags = 0;           // added to OFN_HIDEREADONLY | OFN_EXPLORER
};

// The chosen full path, or empty when the user cancels.
std::wstring RunFileDialog(const tagFILEDIALOG& dialog);

// An INI file of the user's to save or open, the dialog opening in folder
// (made first: the dialog starts there only when it exists, and a fresh
// install has none yet); a save asks before it replaces a file, an open
// takes only a file that exists.
std::wstring ChooseIniFile(HWND owner, bool save, const std::wstring& folder, const std::wstring& proposed,
                           const wchar_t* filter);

// The open-file dialog for a program to start, shared by the pages that
// assign one.
std::wstring ChooseProgramFile(HWND owner);
