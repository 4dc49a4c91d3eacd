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

bool ConfirmRestoreDefaults(HWND owner, const std::wstring& profile)
{
    // The reset is written to config.ini at once, so it is asked for
    // first, in the skin's own words. The message label holds one line: the
    // question, or the detail text when a skin has no question.
    const std::wstring ini = GetSkinIniPath(SKIN_WARN);
    std::wstring message = ReadSkinText(ini, SKIN_SECTION_WARNSTRING, kWarnRestoreQuestion);
    if (message.empty())
        message = ReadSkinText(ini, SKIN_SECTION_WARNSTRING, kWarnRestoreDetail);
    CWarningDlg warning(owner, RestoreQuestionText(message, profile), TRUE);
    return warning.DoModal() == MODAL_OK;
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

void CFrameCommands::RestoreDefaults()
{
    if (!ConfirmRestoreDefaults(m_frame.Hwnd(), CurrentProfileName()))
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
