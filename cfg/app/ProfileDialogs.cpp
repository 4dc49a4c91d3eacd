// Export and import of the current group through the platform's file
// dialogs, opening in the data folder's Profiles folder.
#include "DTCfgDlg.h"

#include <commdlg.h>
#include <shlobj.h>

#include "ConfigRecord.h"
#include "FeedbackText.h"
#include "ProfileFile.h"

namespace {

constexpr wchar_t kProfileFilter[] = L"Profile File(*.ini)\0*.ini\0";

// The chosen full path, or empty when the user cancels.
std::wstring RunProfileDialog(HWND owner, bool save, const std::wstring& proposed)
{
    const std::wstring folder = ProfileFolder();
    // The dialogs start in the folder only when it exists; a fresh install
    // has none yet.
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    wchar_t file[MAX_PATH] = {};
    wcsncpy(file, save ? proposed.c_str() : L"*.ini", MAX_PATH - 1);
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = kProfileFilter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = folder.c_str();
    ofn.lpstrDefExt = L"ini";
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL ok = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    return ok ? std::wstring(file) : std::wstring();
}

} // namespace

void CDTCfgDlg::ExportProfile()
{
    const std::wstring profile = CurrentProfileName();
    const std::wstring path = RunProfileDialog(Hwnd(), true, ProposedProfileFileName(profile));
    if (path.empty())
        return;
    std::wstring error;
    const bool written = WriteProfileFile(path, Group(), &error);
    ShowStatus(ExportStatusText(written, path, error, profile));
}

void CDTCfgDlg::ImportProfile()
{
    // Owned by the main window as export is, so the window cannot be edited
    // while the dialog is open.
    const std::wstring path = RunProfileDialog(Hwnd(), false, std::wstring());
    if (path.empty())
        return;
    ReadProfileFile(path, m_model.GroupIndex(), Group());
    RefreshControls();
    ::InvalidateRect(Hwnd(), nullptr, TRUE);
    ShowStatus(ImportStatusText(path, CurrentProfileName()));
}
