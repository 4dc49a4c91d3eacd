// What each control of the main window does when clicked, bound once the
// controls exist, and the one place every command runs. A click reaches its
// command through its sender's handle.
#include "app/DTCfgDlg.h"

void CFrameCommands::Bind(const CWindow& control, tagFRAMECOMMAND command)
{
    if (control.Hwnd())
        m_commands[control.Hwnd()] = command;
}

void CFrameCommands::BindPage(const CWindow& control, std::function<void()> run)
{
    if (!control.Hwnd())
        return;
    // A control bound again keeps its number, so binding never grows the
    // table past the controls there are.
    tagFRAMECOMMAND bound{FrameCommand::Page, 0};
    if (CommandOf(control.Hwnd(), &bound) && bound.Command == FrameCommand::Page) {
        m_pageCommands[static_cast<size_t>(bound.Argument)] = std::move(run);
        return;
    }
    m_pageCommands.push_back(std::move(run));
    Bind(control, {FrameCommand::Page, static_cast<int>(m_pageCommands.size() - 1)});
}

bool CFrameCommands::CommandOf(HWND control, tagFRAMECOMMAND* command) const
{
    const auto found = control ? m_commands.find(control) : m_commands.end();
    if (found == m_commands.end())
        return false;
    *command = found->second;
    return true;
}

bool CFrameCommands::Run(HWND sender)
{
    tagFRAMECOMMAND command{FrameCommand::Page, 0};
    if (!CommandOf(sender, &command))
        return false;
    RunCommand(command);
    return true;
}

void CFrameCommands::RunCommand(tagFRAMECOMMAND command)
{
    m_pages.ClosePopups();
    Execute(command);
    // Shortcuts come through the message filter, not the window procedure,
    // so nothing after the message would show what they changed.
    m_feedback.Update(WM_COMMAND);
}

void CFrameCommands::Execute(tagFRAMECOMMAND command)
{
    switch (command.Command) {
    case FrameCommand::Ok:
        // OK saves all that Apply does, the macro being edited too: closing
        // with OK asks nothing, so whatever it left unsaved would be lost.
        // A failed save keeps the window, and every edit, open.
        if (Apply())
            m_actions.CloseWith(MODAL_OK);
        break;
    case FrameCommand::Cancel:
    case FrameCommand::Close:
        m_actions.CloseWith(MODAL_CANCEL);
        break;
    case FrameCommand::Apply:
        Apply();
        break;
    case FrameCommand::Tab:
        if (command.Argument >= 0 && command.Argument < kPageCount)
            m_actions.ShowTab(command.Argument);
        break;
    case FrameCommand::Group:
        if (command.Argument >= 0 && command.Argument < kGroupCount)
            Group(command.Argument);
        break;
    case FrameCommand::Import:
        ImportProfile();
        break;
    case FrameCommand::Versions:
        Versions();
        break;
    case FrameCommand::Export:
        ExportProfile();
        break;
    case FrameCommand::ExportAll:
        ExportEverything();
        break;
    case FrameCommand::ImportAll:
        ImportEverything();
        break;
    case FrameCommand::RestoreDefaults:
        RestoreDefaults();
        break;
    case FrameCommand::Help:
        Help();
        break;
    case FrameCommand::Minimise:
        ShowWindow(m_frame.Hwnd(), SW_MINIMIZE);
        break;
    case FrameCommand::Undo:
        Undo();
        break;
    case FrameCommand::Redo:
        Redo();
        break;
    case FrameCommand::Page:
        if (command.Argument >= 0 && static_cast<size_t>(command.Argument) < m_pageCommands.size()) {
            // The command may bind again or end the window; it is copied
            // first.
            const std::function<void()> run = m_pageCommands[static_cast<size_t>(command.Argument)];
            if (run)
                run();
        }
        break;
    }
}

void CFrameCommands::BindFrame(const tagMAINCONTROLS& c)
{
    Bind(c.Ok, {FrameCommand::Ok, 0});
    Bind(c.Cancel, {FrameCommand::Cancel, 0});
    Bind(c.Close, {FrameCommand::Close, 0});
    Bind(c.Apply, {FrameCommand::Apply, 0});
    for (int i = 0; i < kGroupCount; ++i)
        Bind(c.GroupButtons[i], {FrameCommand::Group, i});
    for (int i = 0; i < kPageCount; ++i)
        Bind(c.Tabs[i], {FrameCommand::Tab, i});
    Bind(c.Import, {FrameCommand::Import, 0});
    Bind(c.Export, {FrameCommand::Export, 0});
    Bind(c.Versions, {FrameCommand::Versions, 0});
    Bind(c.ExportAll, {FrameCommand::ExportAll, 0});
    Bind(c.ImportAll, {FrameCommand::ImportAll, 0});
    Bind(c.RestoreDefaults, {FrameCommand::RestoreDefaults, 0});
    Bind(c.Help, {FrameCommand::Help, 0});
    Bind(c.Minimise, {FrameCommand::Minimise, 0});
    Bind(c.Undo, {FrameCommand::Undo, 0});
    Bind(c.Redo, {FrameCommand::Redo, 0});
}

void CFrameCommands::Group(int group)
{
    m_actions.SelectGroup(group);
    m_pages.RepaintGroupRows();
}
