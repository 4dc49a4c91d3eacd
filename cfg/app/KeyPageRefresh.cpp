// Bringing every per-group control into line with the working copy.
#include "DTCfgDlg.h"

#include "ConfigRecord.h"

void CDTCfgDlg::RefreshControls()
{
    // A page not built yet shows the working copy when it is built.
    for (CPage* page : {static_cast<CPage*>(&m_groupPage), static_cast<CPage*>(&m_lightingPage),
                        static_cast<CPage*>(&m_macroPage)})
        if (page->Built())
            page->Refresh();
    SelectGroupButton(m_model.Working().Profile);
    m_keyPage.Refresh();
}

void CDTCfgDlg::SelectGroupButton(int group)
{
    m_model.SelectGroup(group);
    // Profile keeps what it was given, but the buttons show the group every
    // page shows for it.
    const int shown = m_model.GroupIndex();
    for (int i = 0; i < kGroupCount; ++i)
        m_controls.GroupButtons[i].SetCheck(i == shown);
}
