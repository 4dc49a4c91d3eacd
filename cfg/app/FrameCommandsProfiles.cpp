// Export and import of the current group through the platform's file
// dialogs, opening in the data folder's Profiles folder.
#include "app/DTCfgDlg.h"

#include <commdlg.h>
#include <shlobj.h>

#include "model/ConfigRecord.h"
#include "app/model/FeedbackText.h"
#include "app/pages/FileDialog.h"
#include "model/ProfileFile.h"

namespace {

constexpr wchar_t kProfileFilter[] = L"Profile File(*.ini)\0*.ini\0";

// The chosen full path, or empty when the user cancels.
std::wstring RunProfileDialog(HWND owner, bool save, const std::wstring& proposed)
{
    tagFILEDIALOG dialog;
    dialog.InitialFolder = ProfileFolder();
    // The dialogs start in the folder only when it exists; a fresh install
    // has none yet.
    SHCreateDirectoryExW(nullptr, dialog.InitialFolder.c_str(), nullptr);
    dialog.Owner = owner;
    dialog.Save = save;
    dialog.Filter = kProfileFilter;
    dialog.DefaultExtension = L"ini";
    dialog.ProposedName = save ? proposed : L"*.ini";
    dialog.Flags = save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
    return RunFileDialog(dialog);
}

} // namespace

void CFrameCommands::ExportProfile()
{
    const std::wstring profile = CurrentProfileName();
    const std::wstring path = RunProfileDialog(m_frame.Hwnd(), true, ProposedProfileFileName(profile));
    if (path.empty())
        return;
    std::wstring error;
    const bool written = WriteProfileFile(path, m_model.Group(), &error);
    m_feedback.ShowStatus(ExportStatusText(written, path, error, profile), path);
}

void CFrameCommands::ImportProfile()
{
    // Owned by the main window as export is, so the window cannot be edited
    // while the dialog is open.
    const std::wstring path = RunProfileDialog(m_frame.Hwnd(), false, std::wstring());
    if (path.empty())
        return;
    // Fields the file leaves out keep the group's values.
    tagGROUPCONFIG imported = m_model.Group();
    ReadProfileFile(path, m_model.GroupIndex(), imported);
    if (!ConfirmGroupReplacement(imported, ImportQuestionText(path, CurrentProfileName()), kImportAnswerText))
        return;
    m_model.ImportGroup(imported);
    m_actions.RefreshControls();
    ::InvalidateRect(m_frame.Hwnd(), nullptr, TRUE);
    m_feedback.ShowStatus(ImportStatusText(path, CurrentProfileName()), path);
}
