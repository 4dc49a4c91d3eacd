// What the driver host tells the window after it changed config.ini itself.
#include "DTCfgDlg.h"

#include "ConfigIni.h"

LRESULT CDTCfgDlg::OnProfileChanged()
{
    ReloadProfileFromIni(m_model.Working(), ConfigIniPath());
    RefreshControls();
    // The group rows show which group is current.
    if (m_currentPage == PAGE_ADVANCE)
        InvalidateRect(GroupRowsArea());
    return 0;
}

LRESULT CDTCfgDlg::OnLightingChanged()
{
    ReloadLightingFromIni(m_model.Working(), m_model.Saved(), ConfigIniPath());
    // The edit boxes are read back into the colour every 300 ms; the page
    // shows the reloaded colour in them, or the next tick would undo it.
    if (m_lightingPage.Built())
        m_lightingPage.Refresh();
    return 0;
}
