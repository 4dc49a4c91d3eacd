// What each control of the main window does when clicked, bound once the
// controls exist. A click reaches its command through its sender's handle.
#include "DTCfgDlg.h"

void CDTCfgDlg::Bind(const CWindow& control, std::function<void()> command)
{
    if (control.Hwnd())
        m_commands[control.Hwnd()] = std::move(command);
}

void CDTCfgDlg::BindCommands()
{
    tagMAINCONTROLS& c = m_controls;
    Bind(c.Ok, [this] {
        ApplyConfig();
        // A failed save keeps the window, and every edit, open.
        if (!m_feedback.ApplyFailed)
            CloseWith(MODAL_OK);
    });
    Bind(c.Cancel, [this] { CloseWith(MODAL_CANCEL); });
    Bind(c.Close, [this] { CloseWith(MODAL_CANCEL); });
    Bind(c.Apply, [this] { OnApply(); });
    for (int i = 0; i < kGroupCount; ++i) {
        Bind(c.GroupButtons[i], [this, i] { OnGroupButton(i); });
        Bind(c.WinKeys[i], [this, i] { OnWinKey(i); });
    }
    for (int i = 0; i < kPageCount; ++i)
        Bind(c.Tabs[i], [this, i] { OnTab(i); });
    Bind(c.Import, [this] { ImportProfile(); });
    Bind(c.Export, [this] { ExportProfile(); });
    Bind(c.RestoreDefaults, [this] { OnRestoreDefaults(); });
    Bind(c.Help, [this] { OnHelp(); });
    Bind(c.Minimise, [this] { ShowWindow(Hwnd(), SW_MINIMIZE); });
    Bind(c.Osd, [this] { OnOsd(); });
    for (int v = 1; v <= 4; ++v) {
        Bind(c.Intensity[v - 1], [this, v] { OnStageButton(true, v); });
        Bind(c.Pulsation[v - 1], [this, v] { OnStageButton(false, v); });
    }
    for (int j = 0; j < kSwatchCount; ++j)
        Bind(c.Swatches[j], [this, j] { OnSwatch(j); });
    Bind(c.EnterKey, [this] { OnEnterKey(); });
    for (int i = 0; i < kKeyCount; ++i) {
        // The key button under the Enter key has no size and does nothing.
        if (IsProfileKeyPosition(i))
            Bind(c.Keys[i], [this, i] { OnProfileKey(i); });
        else
            Bind(c.Keys[i], [this, i] {
                if (i != kEnterKeyPosition)
                    OnKeyButton(i);
            });
    }
    for (int k = 0; k < kMacroKeyCount; ++k)
        Bind(c.FunctionLabels[k], [this, k] { OpenKeyFunctionMenu(m_controls.FunctionLabels[k], k); });
    Bind(c.Record, [this] { OnRecord(); });
    Bind(c.DelayCheck, [this] { OnDelayCheck(); });
    for (int i = 0; i < 3; ++i)
        Bind(c.MouseChoice[i], [this, i] { OnMouseChoice(i); });
    Bind(c.InsertClick, [this] { OnInsertClick(); });
    Bind(c.SaveMacro, [this] { OnNewMacro(); });
    Bind(c.DeleteMacro, [this] { OnDeleteMacro(); });
    Bind(c.MacroName, [this] { OnChooseMacro(); });
}

void CDTCfgDlg::OnGroupButton(int group)
{
    SelectGroupButton(group);
    RefreshControls();
    if (m_currentPage == PAGE_ADVANCE)
        InvalidateRect(GroupRowsArea());
}

void CDTCfgDlg::OnWinKey(int group)
{
    m_model.ToggleWinKey(group);
    m_controls.WinKeys[group].SetCheck(m_model.Working().Group[group].WinKey != 0);
}

void CDTCfgDlg::OnOsd()
{
    m_model.ToggleOsd();
    m_controls.Osd.SetCheck(m_model.Working().OSDEnabled != 0);
}
