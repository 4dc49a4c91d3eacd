#pragma once
// The commands of the main window's own controls (OK, cancel, apply, the
// groups, the tabs, import, export, restore defaults, help, minimise, close)
// and the table that takes every control's click to its command.
#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>

class CFrameFeedback;
class CFramePages;
class CWindow;
class EditModel;
class IDriverHostLink;
struct tagMAINCONTROLS;

// What the frame's parts ask of the frame itself.
class IFrame {
public:
    // Shows the page of tab index (0..3).
    virtual void ShowTab(int index) = 0;
    // Makes group the current one and refreshes every page for it.
    virtual void SelectGroup(int group) = 0;
    // Every control shows the working copy and its current group again.
    virtual void RefreshControls() = 0;
    // Ends the window with result, asking first before unapplied edits go.
    virtual void CloseWith(INT_PTR result) = 0;

protected:
    ~IFrame() = default;
};

class CFrameCommands {
public:
    CFrameCommands(const CWindow& frame, IFrame& actions, EditModel& model, IDriverHostLink& host, CFramePages& pages,
                   CFrameFeedback& feedback)
        : m_frame(frame), m_actions(actions), m_model(model), m_host(host), m_pages(pages), m_feedback(feedback)
    {
    }

    // A click on control runs command.
    void Bind(const CWindow& control, std::function<void()> command);
    // Binds the frame's own controls, once they exist.
    void BindFrame(const tagMAINCONTROLS& controls);
    // Runs the command of the control that sent a click; false when the
    // sender has none.
    bool Run(HWND sender);
    bool IsBound(HWND control) const { return m_commands.count(control) != 0; }

    // Saves what the current page keeps of its own, converts every macro key
    // again and applies; true when everything was saved.
    bool Apply();
    void Help();
    void Group(int group);

private:
    void ApplyConfig(const std::wstring& savedByPage);
    void RestoreDefaults();
    void ExportProfile();
    void ImportProfile();
    // The kept versions to go back to (VersionCommands.cpp).
    void Versions();
    std::wstring CurrentProfileName() const;

    const CWindow& m_frame;
    IFrame& m_actions;
    EditModel& m_model;
    IDriverHostLink& m_host;
    CFramePages& m_pages;
    CFrameFeedback& m_feedback;
    // What a click on each control does, bound where the controls are made;
    // a command is found by its sender, never by searching the controls.
    std::unordered_map<HWND, std::function<void()>> m_commands;
};
