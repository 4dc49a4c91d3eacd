// The command dispatcher and the commands common to all pages and to the
// group page.
#include "DTCfgDlg.h"

#include <shellapi.h>

#include "ConfigRecord.h"
#include "DataFolder.h"
#include "MacroFiles.h"
#include "SkinConstants.h"
#include "SkinFiles.h"
#include "WarningDlg.h"

void CDTCfgDlg::ClosePopups()
{
    CloseKeyFunctionMenu();
    CloseMacroPopups();
}

bool CDTCfgDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // What a control reports of the window's own writes into it is no
    // command: it neither closes the pop-ups nor runs anything.
    if (m_writingControls)
        return true;
    ClosePopups();
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control && RunCommand(control))
        return true;
    return CDialogBase::OnCommand(wParam, lParam);
}

void CDTCfgDlg::CloseWith(INT_PTR result)
{
    EndDialog(result);
}

bool CDTCfgDlg::RunCommand(HWND control)
{
    tagMAINCONTROLS& c = m_controls;
    if (control == c.Ok.Hwnd()) {
        ApplyConfig();
        CloseWith(MODAL_OK);
        return true;
    }
    if (control == c.Cancel.Hwnd() || control == c.Close.Hwnd()) {
        CloseWith(MODAL_CANCEL);
        return true;
    }
    if (control == c.Apply.Hwnd()) {
        OnApply();
        return true;
    }
    for (int i = 0; i < kGroupCount; ++i) {
        if (control == c.GroupButtons[i].Hwnd()) {
            SelectGroupButton(i);
            RefreshControls();
            if (m_currentPage == PAGE_ADVANCE)
                InvalidateRect(GroupRowsArea());
            return true;
        }
    }
    for (int i = 0; i < kPageCount; ++i) {
        if (control == c.Tabs[i].Hwnd()) {
            OnTab(i);
            return true;
        }
    }
    if (control == c.Import.Hwnd()) {
        ImportProfile();
        return true;
    }
    if (control == c.Export.Hwnd()) {
        ExportProfile();
        return true;
    }
    if (control == c.RestoreDefaults.Hwnd()) {
        OnRestoreDefaults();
        return true;
    }
    if (control == c.Help.Hwnd()) {
        OnHelp();
        return true;
    }
    if (control == c.Minimise.Hwnd()) {
        ShowWindow(Hwnd(), SW_MINIMIZE);
        return true;
    }
    if (control == c.Osd.Hwnd()) {
        m_model.ToggleOsd();
        c.Osd.SetCheck(m_model.Working().OSDEnabled != 0);
        return true;
    }
    for (int i = 0; i < kGroupCount; ++i) {
        if (control == c.WinKeys[i].Hwnd()) {
            m_model.ToggleWinKey(i);
            c.WinKeys[i].SetCheck(m_model.Working().Group[i].WinKey != 0);
            return true;
        }
    }
    if (OnLightingCommand(control))
        return true;
    return OnKeyPageCommand(control) || OnMacroPageCommand(control);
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
    const std::wstring name = m_controls.MacroName.GetText();
    if (PlanApply(m_currentPage, name).WriteMacro)
        WriteMacroFile(name, m_macro);
    RefreshMacroKeys(Group());
    ApplyConfig();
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
    CWarningDlg warning(Hwnd(), message, TRUE);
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
    // Whether a viewer opened is not checked: nothing is shown either way.
    ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
