// Export and import of the current group through the platform's file
// dialogs, opening in the data folder's Profiles folder.
#include "DTCfgDlg.h"

#include <commdlg.h>

#include "ConfigRecord.h"
#include "ProfileFile.h"

namespace {

constexpr wchar_t kProfileFilter[] = L"Profile File(*.ini)\0*.ini\0";

// The chosen full path, or empty when the user cancels.
std::wstring RunProfileDialog(HWND owner, bool save)
{
    const std::wstring folder = ProfileFolder();
    wchar_t file[MAX_PATH] = {};
    wcscpy(file, save ? L".ini" : L"*.ini");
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
    const std::wstring path = RunProfileDialog(Hwnd(), true);
    if (!path.empty())
        WriteProfileFile(path, Group());
}

void CDTCfgDlg::ImportProfile()
{
    // Owned by the main window as export is, so the window cannot be edited
    // while the dialog is open.
    const std::wstring path = RunProfileDialog(Hwnd(), false);
    if (path.empty())
        return;
    ReadProfileFile(path, m_model.GroupIndex(), Group());
    RefreshControls();
    ::InvalidateRect(Hwnd(), nullptr, TRUE);
}
