// What the driver host tells the window after it changed config.ini itself.
#include "DriverHostMessages.h"

#include "ConfigIni.h"
#include "DTCfgDlg.h"

CDriverHostInbox::CDriverHostInbox(const CWindow& frame, IFrame& actions, EditModel& model, CFramePages& pages)
    : m_frame(frame), m_actions(actions), m_model(model), m_pages(pages)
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

void CDriverHostInbox::OnProfileChanged()
{
    ReloadProfileFromIni(m_model.Working(), ConfigIniPath());
    m_actions.RefreshControls();
    m_pages.RepaintGroupRows();
}

void CDriverHostInbox::OnLightingChanged()
{
    ReloadLightingFromIni(m_model.Working(), m_model.Saved(), ConfigIniPath());
    // The edit boxes are read back into the colour every 300 ms; the page
    // shows the reloaded colour in them, or the next tick would undo it.
    m_pages.RefreshLighting();
}
