// What each control of the main window does when clicked, bound once the
// controls exist. A click reaches its command through its sender's handle.
#include "DTCfgDlg.h"

void CFrameCommands::Bind(const CWindow& control, std::function<void()> command)
{
    if (control.Hwnd())
        m_commands[control.Hwnd()] = std::move(command);
}

bool CFrameCommands::Run(HWND sender)
{
    const auto command = sender ? m_commands.find(sender) : m_commands.end();
    if (command == m_commands.end())
        return false;
    // The command may end the window; the binding is copied first.
    const std::function<void()> run = command->second;
    run();
    return true;
}

void CFrameCommands::BindFrame(const tagMAINCONTROLS& c)
{
    Bind(c.Ok, [this] {
        // OK saves all that Apply does, the macro being edited too: closing
        // with OK asks nothing, so whatever it left unsaved would be lost.
        // A failed save keeps the window, and every edit, open.
        if (Apply())
            m_actions.CloseWith(MODAL_OK);
    });
    Bind(c.Cancel, [this] { m_actions.CloseWith(MODAL_CANCEL); });
    Bind(c.Close, [this] { m_actions.CloseWith(MODAL_CANCEL); });
    Bind(c.Apply, [this] { Apply(); });
    for (int i = 0; i < kGroupCount; ++i)
        Bind(c.GroupButtons[i], [this, i] { Group(i); });
    for (int i = 0; i < kPageCount; ++i)
        Bind(c.Tabs[i], [this, i] { m_actions.ShowTab(i); });
    Bind(c.Import, [this] { ImportProfile(); });
    Bind(c.Export, [this] { ExportProfile(); });
    Bind(c.Versions, [this] { Versions(); });
    Bind(c.RestoreDefaults, [this] { RestoreDefaults(); });
    Bind(c.Help, [this] { Help(); });
    Bind(c.Minimise, [this] { ShowWindow(m_frame.Hwnd(), SW_MINIMIZE); });
}

void CFrameCommands::Group(int group)
{
    m_actions.SelectGroup(group);
    m_pages.RepaintGroupRows();
}
