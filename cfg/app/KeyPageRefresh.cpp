// Bringing every per-group control into line with the working copy.
#include "DTCfgDlg.h"

#include "ConfigRecord.h"

void CDTCfgDlg::RefreshControls()
{
    m_groupPage.Refresh();
    m_lightingPage.Refresh();
    m_macroPage.Refresh();
    SelectGroupButton(m_model.Working().Profile);
    RefreshKeyPage();
}

void CDTCfgDlg::RefreshKeyPage()
{
    tagMAINCONTROLS& c = m_controls;
    // A Profile outside 0..2 shows group 0, never a group past the end.
    const tagGROUPCONFIG& g = Group();
    const SkinTextFn skinText = [](int n) { return GetMainSkinText(n); };
    for (int k = 0; k < kMacroKeyCount; ++k)
        c.FunctionLabels[k].SetText(FunctionLabelText(g.MacroKey[k], skinText), 3, ALIGN_LEFT);
    const std::wstring word = GetMainSkinText(kProfileWordText);
    for (int i = 0; i < kKeyCount; ++i) {
        c.Keys[i].SetCheck(g.Key[i] != 0);
        c.Keys[i].SetTooltipText(KeyTooltip(i, g.Key[i], word).c_str());
    }
    c.EnterKey.SetCheck(g.Key[kEnterKeyPosition] != 0);
    c.EnterKey.SetTooltipText(KeyTooltip(kEnterKeyPosition, g.Key[kEnterKeyPosition], word).c_str());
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
