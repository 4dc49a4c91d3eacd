// Export and import of the current group through the platform's file
// dialogs, opening in the data folder's Profiles folder.
#include "app/DTCfgDlg.h"

#include "model/ConfigRecord.h"
#include "app/model/FeedbackText.h"
#include "app/pages/FileDialog.h"
#include "model/ProfileFile.h"
#include "app/VersionsDlg.h"

namespace {

constexpr wchar_t kProfileFilter[] = L"Profile File(*.ini)\0*.ini\0";

// The group of a set-up file the user takes; kProfileFileGroup for a profile
// file, -2 when there is none or the user cancels.
int ChooseFileGroup(HWND owner, const std::vector<int>& groups, const std::wstring& profileWord)
{
    if (groups.size() == 1)
        return groups.front();
    if (groups.empty())
        return -2;
    std::vector<std::wstring> lines;
    for (int g : groups)
        lines.push_back(ProfileName(profileWord, g));
    CVersionsDlg choice(owner, lines,
                        L"This file holds a whole set-up. Which of its profiles goes into the current one?");
    choice.SetCaptions(L"Import profile", L"Import");
    if (choice.DoModal() != MODAL_OK || choice.Chosen() < 0)
        return -2;
    return groups[static_cast<size_t>(choice.Chosen())];
}

} // namespace

void CFrameCommands::ExportProfile()
{
    const std::wstring profile = CurrentProfileName();
    const std::wstring path =
        ChooseIniFile(m_frame.Hwnd(), true, ProfileFolder(), ProposedProfileFileName(profile), kProfileFilter);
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
    const std::wstring path = ChooseIniFile(m_frame.Hwnd(), false, ProfileFolder(), std::wstring(), kProfileFilter);
    if (path.empty())
        return;
    const std::vector<int> groups = ProfileSectionsIn(path);
    if (groups.empty()) {
        m_feedback.ShowStatus(L"Nothing was imported: " + path + L" holds no profile");
        return;
    }
    const int section = ChooseFileGroup(m_frame.Hwnd(), groups, ReadMainSkinText(kProfileWordText));
    if (section == -2)
        return;
    // Fields the file leaves out keep the group's values.
    tagGROUPCONFIG imported = m_model.Group();
    ReadProfileFile(path, m_model.GroupIndex(), imported, section);
    if (!ConfirmGroupReplacement(imported, ImportQuestionText(path, CurrentProfileName()), kImportAnswerText))
        return;
    m_model.ImportGroup(imported);
    m_actions.RefreshControls();
    ::InvalidateRect(m_frame.Hwnd(), nullptr, TRUE);
    m_feedback.ShowStatus(ImportStatusText(path, CurrentProfileName()), path);
}
