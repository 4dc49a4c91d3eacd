// What the driver host tells the window after it changed config.ini itself.
#include "DriverHostMessages.h"

#include "ConfigIni.h"
#include "DTCfgDlg.h"
#include "ConfigRecord.h"
#include "FeedbackText.h"

namespace {

std::wstring ProfileNameOf(int group)
{
    return ProfileName(ReadMainSkinText(kProfileWordText), group);
}

} // namespace

CDriverHostInbox::CDriverHostInbox(const CWindow& frame, IFrame& actions, EditModel& model, CFramePages& pages,
                                   CFrameFeedback& feedback)
    : m_frame(frame), m_actions(actions), m_model(model), m_pages(pages), m_feedback(feedback)
{
}

bool CDriverHostInbox::OnMessage(UINT msg)
{
    if (msg != WM_CFG_PROFILE_CHANGED && msg != WM_CFG_LIGHTING_CHANGED)
        return false;
    DropQueued(msg);
    if (msg == WM_CFG_PROFILE_CHANGED)
        OnProfileChanged();
    else
        OnLightingChanged();
    return true;
}

void CDriverHostInbox::DropQueued(UINT msg)
{
    // The handlers reload the record from the file, so one run after the
    // last message of a burst shows all of them; running once per message
    // would keep the user waiting behind every one.
    MSG queued;
    while (PeekMessageW(&queued, m_frame.Hwnd(), msg, msg, PM_NOREMOVE))
        PeekMessageW(&queued, m_frame.Hwnd(), msg, msg, PM_REMOVE);
}

// The host's values go into the saved copy as well as the working one: the
// file holds them, so they are no edit the next apply would write back.
void CDriverHostInbox::OnProfileChanged()
{
    const int32_t host = ReadHostProfile(ConfigIniPath());
    if (m_model.ReloadProfile(host))
        m_feedback.ShowStatus(
            KeptProfileText(ProfileNameOf(m_model.GroupIndex()), ProfileNameOf(SafeGroupIndex(host))));
    m_actions.RefreshControls();
    m_pages.RepaintGroupRows();
}

void CDriverHostInbox::OnLightingChanged()
{
    tagCONFIGDATA host = m_model.Saved();
    const int group = ReadHostLighting(ConfigIniPath(), host);
    if (m_model.ReloadLighting(group, host.Group[group]))
        m_feedback.ShowStatus(KeptLightingText(ProfileNameOf(group)));
    // The edit boxes are read back into the colour every 300 ms; the page
    // shows the reloaded colour in them, or the next tick would undo it.
    m_pages.RefreshLighting();
}
