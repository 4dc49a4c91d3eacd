#pragma once
// The main window from the keyboard: shortcuts for pages, profiles, help and
// apply, Tab through the controls in reading order, Escape for pop-ups.
// Enter and Escape never close the window.
#include <windows.h>

#include "FeedbackText.h"

class CFrameCommands;
class CFrameFeedback;
class CFramePages;
class CWindow;
class IFrame;
struct tagMAINCONTROLS;

class CFrameKeyboard {
public:
    CFrameKeyboard(const CWindow& frame, IFrame& actions, CFrameCommands& commands, CFramePages& pages,
                   CFrameFeedback& feedback)
        : m_frame(frame), m_actions(actions), m_commands(commands), m_pages(pages), m_feedback(feedback)
    {
    }

    // A key the frame handles itself; true when it is used up.
    bool OnKey(const MSG& msg);
    // The names assistive tools read for the frame's picture buttons.
    static void NameControls(tagMAINCONTROLS& controls);

private:
    // A shortcut's command, as its button would run it.
    void Run(FrameKey key);
    void MoveFocus(bool backwards);

    const CWindow& m_frame;
    IFrame& m_actions;
    CFrameCommands& m_commands;
    CFramePages& m_pages;
    CFrameFeedback& m_feedback;
};
