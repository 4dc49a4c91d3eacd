#pragma once
// The main window's commands by name (OK, cancel, apply, the groups, the
// tabs, import, export, restore defaults, help, minimise, close, undo, redo,
// and the pages' own), the table that takes every control to its command,
// and the one function that runs a command however it came in.
#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/IFrame.h"

class CFrameFeedback;
class CFramePages;
class CWindow;
class EditModel;
class IDriverHostLink;
struct tagMAINCONTROLS;

// The frame's own commands. A page's controls run the page's command,
// numbered in the order the page bound them.
enum class FrameCommand {
    Ok,
    Cancel,
    Apply,
    Tab,   // argument: the tab's index (0..3)
    Group, // argument: the group's index (0..2)
    Import,
    Versions,
    Export,
    ExportAll, // the whole set-up into one file
    ImportAll,
    RestoreDefaults,
    Help,
    Minimise,
    Close,
    Undo,
    Redo,
    Page, // argument: the page command's number
};

struct tagFRAMECOMMAND {
    FrameCommand Command;
    int Argument;
};

class CFrameCommands {
public:
    CFrameCommands(const CWindow& frame, IFrame& actions, EditModel& model, IDriverHostLink& host, CFramePages& pages,
                   CFrameFeedback& feedback)
        : m_frame(frame), m_actions(actions), m_model(model), m_host(host), m_pages(pages), m_feedback(feedback)
    {
    }

    // A click on control runs command.
    void Bind(const CWindow& control, tagFRAMECOMMAND command);
    // A click on a page's control runs what the page gave for it.
    void BindPage(const CWindow& control, std::function<void()> run);
    // Binds the frame's own controls, once they exist.
    void BindFrame(const tagMAINCONTROLS& controls);
    // The command a click on control runs; false when it has none.
    bool CommandOf(HWND control, tagFRAMECOMMAND* command) const;
    bool IsBound(HWND control) const { return m_commands.count(control) != 0; }

    // Every way a command comes in (a click, a shortcut, an assistive tool's
    // default action on a control) ends here: the pop-ups of every page
    // close, the command runs, and what it changed shows once.
    void RunCommand(tagFRAMECOMMAND command);
    // Runs the command of the control that sent a click; false when the
    // sender has none.
    bool Run(HWND sender);

    // Saves what the current page keeps of its own, converts every macro key
    // again and applies; true when everything was saved. OK and the close
    // question's "Apply and close" both end the window only after it.
    bool Apply();

private:
    void Execute(tagFRAMECOMMAND command);
    void Help();
    void Group(int group);
    // One step back or forth through the edit history, as the frame keeps it.
    void Undo() { m_actions.Undo(); }
    void Redo() { m_actions.Redo(); }
    void ApplyConfig(const std::wstring& savedByPage);
    void RestoreDefaults();
    // Asks question, saying what replacing the current group with
    // replacement would change; true for the answer that goes ahead.
    bool ConfirmGroupReplacement(const tagGROUPCONFIG& replacement, const std::wstring& question,
                                 const wchar_t* answer);
    void ExportProfile();
    void ImportProfile();
    // The whole set-up into one file and back (FrameCommandsSetup.cpp).
    void ExportEverything();
    void ImportEverything();
    // The kept versions to go back to (FrameCommandsVersions.cpp).
    void Versions();
    std::wstring CurrentProfileName() const;

    const CWindow& m_frame;
    IFrame& m_actions;
    EditModel& m_model;
    IDriverHostLink& m_host;
    CFramePages& m_pages;
    CFrameFeedback& m_feedback;
    // What a click on each control runs, bound where the controls are made;
    // a command is found by its sender, never by searching the controls.
    std::unordered_map<HWND, tagFRAMECOMMAND> m_commands;
    // What each page command does, by its number.
    std::vector<std::function<void()>> m_pageCommands;
};
