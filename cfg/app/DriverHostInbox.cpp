// What the driver host tells the window after it changed config.ini itself.
#include "app/DriverHostInbox.h"

#include <algorithm>
#include <iterator>

#include "model/ConfigIni.h"
#include "app/DTCfgDlg.h"
#include "model/ConfigRecord.h"
#include "app/model/FeedbackText.h"
#include "app/model/LightingPreview.h"

namespace {

std::wstring ProfileNameOf(int group)
{
    return ProfileName(ReadMainSkinText(kProfileWordText), group);
}

bool SameLighting(const tagGROUPCONFIG& a, const tagGROUPCONFIG& b)
{
    return a.LedStage == b.LedStage && a.LedColor == b.LedColor &&
           std::equal(std::begin(a.LEDState), std::end(a.LEDState), std::begin(b.LEDState)) &&
           std::equal(std::begin(a.FlashState), std::end(a.FlashState), std::begin(b.FlashState));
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
    const tagGROUPCONFIG before = m_model.Working().Group[group];
    if (m_model.ReloadLighting(group, host.Group[group])) {
        m_feedback.ShowStatus(KeptLightingText(ProfileNameOf(group)));
    } else if (!SameLighting(before, m_model.Working().Group[group])) {
        // Values that change without a word look like a fault of the page.
        const tagGROUPCONFIG& now = m_model.Working().Group[group];
        const bool valid = IsValidStage(now.LedStage);
        m_feedback.ShowStatus(HostLightingText(ProfileNameOf(group), now.LedStage,
                                               valid ? now.LEDState[now.LedStage] : 0,
                                               valid ? now.FlashState[now.LedStage] : 0));
    }
    // The edit boxes are read back into the colour every 300 ms; the page
    // shows the reloaded colour in them, or the next tick would undo it.
    m_pages.RefreshLighting();
}
