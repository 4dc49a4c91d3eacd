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
    RefreshLighting();
    // The edit boxes are read back into the colour every 300 ms; they must
    // show the reloaded colour, or the next tick would undo the reload.
    SetColorEdits(Group().LedColor);
    InvalidatePreview();
    return 0;
}
