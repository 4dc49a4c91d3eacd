#pragma once
// What the main window gives its pages.
#include <string>

#include "app/pages/Page.h"

class CFrameCommands;
class CFrameFeedback;
class CFramePages;
class IFrame;

// The numbered texts of the main skin, read from the file on every call.
std::wstring ReadMainSkinText(int n);

class CPageHost final : public IPageHost {
public:
    CPageHost(const CWindow& frame, IFrame& actions, EditModel& model, CFramePages& pages, CFrameFeedback& feedback,
              CFrameCommands& commands)
        : m_frame(frame), m_actions(actions), m_model(model), m_pages(pages), m_feedback(feedback), m_commands(commands)
    {
    }

    // True while a page writes into a control, so that what the control
    // reports of it is not taken for a user's command.
    bool WritingControls() const { return m_writingControls; }

    EditModel& Model() override { return m_model; }
    HWND FrameWindow() const override;
    HWND PageWindow(const CPage& page) override;
    void Bind(const CWindow& control, std::function<void()> command) override;
    void Invalidate(const RECT* rc) override;
    std::wstring MainSkinText(int n) override { return ReadMainSkinText(n); }
    void SetHoverEnabled(bool enabled) override;
    void OnEdited() override;
    void SelectGroup(int group) override;
    void WriteControlText(HWND control, const std::wstring& text) override;
    void RecordingChanged(bool running) override;
    void CloseAllPopups() override;
    COLORREF BackgroundPixel(POINT pt) override;
    void ShowStatus(const std::wstring& text) override;

private:
    const CWindow& m_frame;
    IFrame& m_actions;
    EditModel& m_model;
    CFramePages& m_pages;
    CFrameFeedback& m_feedback;
    CFrameCommands& m_commands;
    bool m_writingControls = false;
};
