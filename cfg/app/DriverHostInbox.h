#pragma once
// What the driver host tells the main window after it changed config.ini
// itself: the group it switched to, or the lighting it changed.
#include <windows.h>

class CFrameFeedback;
class CFramePages;
class CWindow;
class EditModel;
class IFrame;

class CDriverHostInbox {
public:
    CDriverHostInbox(const CWindow& frame, IFrame& actions, EditModel& model, CFramePages& pages,
                     CFrameFeedback& feedback);

    // Handles one of the driver host's messages; false for any other.
    bool OnMessage(UINT msg);

private:
    // Runs the one refresh a burst of driver-host messages of one kind needs:
    // the queued ones of the same kind are taken off the queue first.
    void DropQueued(UINT msg);
    void OnProfileChanged();
    void OnLightingChanged();

    const CWindow& m_frame;
    IFrame& m_actions;
    EditModel& m_model;
    CFramePages& m_pages;
    CFrameFeedback& m_feedback;
};
