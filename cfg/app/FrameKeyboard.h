#pragma once
// The main window from the keyboard: shortcuts for pages, profiles, help and
// apply, Tab through the controls in reading order, Escape for pop-ups.
// Enter and Escape never close the window.
#include <windows.h>

#include <vector>

#include "app/model/FeedbackText.h"

class CFrameCommands;
class CFramePages;
class CWindow;
struct tagMAINCONTROLS;

class CFrameKeyboard {
public:
    CFrameKeyboard(const CWindow& frame, const tagMAINCONTROLS& controls, CFrameCommands& commands, CFramePages& pages)
        : m_frame(frame), m_controls(controls), m_commands(commands), m_pages(pages)
    {
    }

    // A key the frame handles itself; true when it is used up.
    bool OnKey(const MSG& msg);
    // The names assistive tools read for the frame's picture buttons.
    static void NameControls(tagMAINCONTROLS& controls);

private:
    // A shortcut's command, run as its button's click runs it.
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
    const tagMAINCONTROLS& m_controls;
    CFrameCommands& m_commands;
    CFramePages& m_pages;
};
