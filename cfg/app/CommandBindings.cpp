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
    }
    for (int i = 0; i < kPageCount; ++i)
        Bind(c.Tabs[i], [this, i] { OnTab(i); });
    Bind(c.Import, [this] { ImportProfile(); });
    Bind(c.Export, [this] { ExportProfile(); });
    Bind(c.RestoreDefaults, [this] { OnRestoreDefaults(); });
    Bind(c.Help, [this] { OnHelp(); });
    Bind(c.Minimise, [this] { ShowWindow(Hwnd(), SW_MINIMIZE); });
}

void CDTCfgDlg::OnGroupButton(int group)
{
    SelectGroupButton(group);
    RefreshControls();
    if (m_currentPage == PAGE_ADVANCE)
        InvalidateRect(GroupRowsArea());
}
