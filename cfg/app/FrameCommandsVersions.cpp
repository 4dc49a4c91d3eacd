// Going back to a kept version: the list of them, and loading the chosen
// one.
#include "app/DTCfgDlg.h"

#include "model/ConfigIni.h"
#include "app/model/FeedbackText.h"
#include "model/FileVersions.h"
#include "app/VersionsDlg.h"

void CFrameCommands::Versions()
{
    const std::vector<tagVERSIONLINE> versions = CollectVersions(m_model.Working(), std::wstring());
    std::vector<std::wstring> texts;
    for (const tagVERSIONLINE& line : versions)
        texts.push_back(line.Text);
    const std::wstring hint =
        versions.empty() ? L"No earlier version is kept yet: each Apply keeps the one it replaces in " +
                               ConfigVersionFolder(ConfigIniPath())
                         : L"Newest first, with what each would change. Settings load as unapplied edits (Apply saves "
                           L"them); a macro comes back at once.";
    CVersionsDlg dialog(m_frame.Hwnd(), texts, hint);
    if (dialog.DoModal() != MODAL_OK || dialog.Chosen() < 0)
        return;
    const tagVERSIONLINE& chosen = versions[static_cast<size_t>(dialog.Chosen())];
    const std::wstring when = chosen.Text.substr(0, 19);
    if (chosen.Macro) {
        const std::wstring error = RestoreMacroVersion(chosen);
        m_actions.RefreshControls();
        m_feedback.ShowStatus(error.empty()
                                  ? L"The macro \"" + chosen.MacroName + L"\" of " + when + L" is back"
                                  : L"Could not bring back the macro \"" + chosen.MacroName + L"\": " + error);
        return;
    }
    m_model.LoadAll(ReadConfigVersion(chosen.Path));
    m_actions.RefreshControls();
    ::InvalidateRect(m_frame.Hwnd(), nullptr, TRUE);
    m_feedback.ShowStatus(L"Loaded the settings of " + when + L" as unapplied edits \u2014 Apply saves them");
}
