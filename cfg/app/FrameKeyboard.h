#pragma once
// The main window from the keyboard: shortcuts for pages, profiles, help and
// apply, Tab through the controls in reading order, Escape for pop-ups.
// Enter and Escape never close the window.
#include <windows.h>

#include <vector>

#include "FeedbackText.h"

class CFrameCommands;
class CFrameFeedback;
class CFramePages;
class CWindow;
class IFrame;
struct tagMAINCONTROLS;

class CFrameKeyboard {
public:
    CFrameKeyboard(const CWindow& frame, IFrame& actions, const tagMAINCONTROLS& controls, CFrameCommands& commands,
                   CFramePages& pages, CFrameFeedback& feedback)
        : m_frame(frame), m_actions(actions), m_controls(controls), m_commands(commands), m_pages(pages),
          m_feedback(feedback)
    {
    }

    // A key the frame handles itself; true when it is used up.
    bool OnKey(const MSG& msg);
    // The names assistive tools read for the frame's picture buttons.
    static void NameControls(tagMAINCONTROLS& controls);

private:
    // A shortcut's command, as its button would run it.
    void Run(FrameKey key);
    // A place Tab stops at: a control, and for a control that draws many
    // items the item (-1: the control itself).
    struct tagSTOP {
        HWND Window;
        int Stop;
    };
    std::vector<tagSTOP> StopsInReadingOrder() const;
    void Focus(const tagSTOP& stop);
    void MoveFocus(bool backwards);
    // The focus on the first control of the page shown, after a page switch.
    void FocusPage();
    bool IsFrameControl(HWND hwnd) const;

    const CWindow& m_frame;
    IFrame& m_actions;
    const tagMAINCONTROLS& m_controls;
    CFrameCommands& m_commands;
    CFramePages& m_pages;
    CFrameFeedback& m_feedback;
};
