// The command dispatcher and the commands common to all pages and to the
// group page.
#include "DTCfgDlg.h"

#include <shellapi.h>

#include "ConfigRecord.h"
#include "DataFolder.h"
#include "FeedbackText.h"
#include "MacroFiles.h"
#include "SkinConstants.h"
#include "SkinFiles.h"
#include "WarningDlg.h"

void CDTCfgDlg::ClosePopups()
{
    m_keyPage.ClosePopups();
    m_macroPage.ClosePopups();
}

bool CDTCfgDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // What a control reports of the window's own writes into it is no
    // command: it neither closes the pop-ups nor runs anything.
    if (m_writingControls)
        return true;
    ClosePopups();
    const auto command = lParam ? m_commands.find(reinterpret_cast<HWND>(lParam)) : m_commands.end();
    if (command != m_commands.end()) {
        // The command may end the window; the binding is copied first.
        const std::function<void()> run = command->second;
        run();
        return true;
    }
    return CDialogBase::OnCommand(wParam, lParam);
}

void CDTCfgDlg::CloseWith(INT_PTR result)
{
    // OK has just applied; anything else drops what is not applied.
    if (result != MODAL_OK && !ConfirmDiscard())
        return;
    EndWith(result);
}

void CDTCfgDlg::OnTab(int index)
{
    static constexpr unsigned pages[kPageCount] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};
    const unsigned page = pages[index];
    if (page == m_currentPage) {
        // A latching tab flipped itself on the click; the current page's tab
        // stays down.
        m_controls.Tabs[index].SetCheck(TRUE);
        return;
    }
    m_currentPage = page;
    ShowPage(page);
}

void CDTCfgDlg::OnApply()
{
    std::wstring pageFailure;
    if (CPage* page = PageObject(m_currentPage))
        pageFailure = page->BeforeApply();
    RefreshMacroKeys(Group());
    ApplyConfig();
    if (!pageFailure.empty())
        ShowStatus(L"Could not save: " + pageFailure);
}

bool CDTCfgDlg::ConfirmRestoreDefaults()
{
    // The reset is applied at once and cannot be undone, so it is asked for
    // first, in the skin's own words. The message label holds one line: the
    // question, or the detail text when a skin has no question.
    const std::wstring ini = GetSkinIniPath(SKIN_WARN);
    std::wstring message = ReadSkinText(ini, SKIN_SECTION_WARNSTRING, kWarnRestoreQuestion);
    if (message.empty())
        message = ReadSkinText(ini, SKIN_SECTION_WARNSTRING, kWarnRestoreDetail);
    CWarningDlg warning(Hwnd(), RestoreQuestionText(message, CurrentProfileName()), TRUE);
    return warning.DoModal() == MODAL_OK;
}

void CDTCfgDlg::OnRestoreDefaults()
{
    if (!ConfirmRestoreDefaults())
        return;
    ResetGroupConfig(m_model.GroupIndex(), m_model.Working());
    ::InvalidateRect(Hwnd(), nullptr, TRUE);
    ApplyConfig();
    RefreshControls();
}

void CDTCfgDlg::OnHelp()
{
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    const std::wstring path = HelpPagePath(module);
    OutputDebugStringW(path.c_str());
    // The shell's results up to 32 are failures: no viewer or no page.
    if (reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <= 32)
        WarnHelpMissing(path);
}
