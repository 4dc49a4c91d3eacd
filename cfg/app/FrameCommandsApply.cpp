// The commands common to all pages: apply, restore defaults and help.
#include "app/DTCfgDlg.h"

#include <shellapi.h>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/DataFolder.h"
#include "app/model/FeedbackText.h"
#include "model/FileVersions.h"
#include "input/MacroFiles.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "app/TextMessageDlg.h"
#include "skin/WarningDlg.h"

namespace {

// The skin's restore question, or its detail text when a skin has no
// question.
std::wstring RestoreQuestion()
{
    const std::wstring ini = GetSkinIniPath(SKIN_WARN);
    std::wstring question = ReadSkinText(ini, SKIN_SECTION_WARNSTRING, kWarnRestoreQuestion);
    if (question.empty())
        question = ReadSkinText(ini, SKIN_SECTION_WARNSTRING, kWarnRestoreDetail);
    return question;
}

} // namespace

void CFrameCommands::ApplyConfig(const std::wstring& savedByPage)
{
    tagAPPLYRESULT result;
    m_model.Save([&](const tagCONFIGDATA& working, tagCONFIGDATA& saved) {
        result = ApplyConfigChecked(working, saved, m_host, ConfigIniPath());
    });
    m_feedback.ShowApplyStatus(result, savedByPage);
}

bool CFrameCommands::Apply()
{
    // The status of this apply tells only of the versions this apply kept.
    TakeVersionError();
    tagPAGESAVE page;
    // A macro left unsaved on the macro page is saved from whichever page
    // Apply or OK is pressed on: Apply is enabled for it, and OK must not
    // drop it.
    CPage* saving = m_pages.MacroPage().HasUnsaved() ? &m_pages.MacroPage() : m_pages.Page(m_pages.Current());
    if (saving)
        page = saving->BeforeApply();
    // Every group's keys, not only the current one's: a key anywhere that
    // plays a macro saved since it was converted would keep the old form on
    // the keyboard.
    ReconvertMacroKeys(m_model);
    ApplyConfig(page.Saved);
    if (!page.Failure.empty())
        m_feedback.ShowStatus(L"Could not save: " + page.Failure);
    return page.Failure.empty() && !m_feedback.ApplyFailed();
}

bool CFrameCommands::ConfirmGroupReplacement(const tagGROUPCONFIG& replacement, const std::wstring& question,
                                             const wchar_t* answer)
{
    const std::wstring changes =
        GroupReplacementText(m_model.Working(), m_model.GroupIndex(), replacement, ReadMainSkinText(kProfileWordText));
    CWarningDlg warning(m_frame.Hwnd(), changes, tagWARNANSWERS{question, answer, L"", kCancelAnswerText});
    return warning.DoModal() == MODAL_OK;
}

void CFrameCommands::RestoreDefaults()
{
    // The reset is written to config.ini at once, so what it changes is
    // shown and asked for first.
    tagCONFIGDATA factory = m_model.Working();
    ResetGroupConfig(m_model.GroupIndex(), factory);
    if (!ConfirmGroupReplacement(factory.Group[m_model.GroupIndex()],
                                 RestoreQuestionText(RestoreQuestion(), CurrentProfileName()), kRestoreAnswerText))
        return;
    m_model.RestoreDefaults();
    ::InvalidateRect(m_frame.Hwnd(), nullptr, TRUE);
    ApplyConfig(std::wstring());
    m_actions.RefreshControls();
}

void CFrameCommands::Help()
{
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    const std::wstring path = HelpPagePath(module);
    OutputDebugStringW(path.c_str());
    // The shell's results up to 32 are failures: no viewer or no page.
    if (reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <=
        32) {
        // The path is long and meant to be typed or pasted elsewhere: the
        // skinned warning's one line would cut it.
        CTextMessageDlg message(m_frame.Hwnd(), kHelpMissingTitle, HelpMissingText(path));
        message.DoModal();
    }
}

std::wstring CFrameCommands::CurrentProfileName() const
{
    return ProfileName(ReadMainSkinText(kProfileWordText), m_model.GroupIndex());
}
