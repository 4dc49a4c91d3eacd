// The whole set-up into one file and back: the three profiles, the current
// profile, the on-screen display switch and the macros the keys play.
#include "app/DTCfgDlg.h"

#include <algorithm>

#include "app/model/ExchangeText.h"
#include "app/model/FeedbackText.h"
#include "app/pages/FileDialog.h"
#include "app/VersionsDlg.h"
#include "input/MacroArrivals.h"
#include "input/MacroFiles.h"
#include "input/SetupFile.h"
#include "model/ConfigRecord.h"
#include "model/ProfileFile.h"
#include "skin/WarningDlg.h"

namespace {

constexpr wchar_t kSetupFilter[] = L"Set-up File(*.ini)\0*.ini\0";
constexpr wchar_t kProposedSetupName[] = L"Whole set-up.ini";

// The macros to export: those the keys play, and every other one too when
// the user asks for them. False when the user cancels.
bool ChooseExportedMacros(HWND owner, const tagCONFIGDATA& cfg, std::vector<std::wstring>* names)
{
    *names = MacrosPlayedBy(cfg);
    ScanMacroList();
    std::vector<std::wstring> others;
    for (const std::wstring& name : MacroList()) {
        if (std::none_of(names->begin(), names->end(), [&](const std::wstring& n) { return SameMacroName(n, name); }))
            others.push_back(name);
    }
    if (others.empty())
        return true;
    const std::wstring message =
        std::to_wstring(others.size()) + (others.size() == 1 ? L" macro is" : L" macros are") + L" played by no key.";
    CWarningDlg ask(owner, message,
                    tagWARNANSWERS{L"Export which macros?", L"The keys' macros",
                                   L"Every macro (" + std::to_wstring(names->size() + others.size()) + L")",
                                   L"Cancel"});
    switch (ask.DoModal()) {
    case MODAL_OK:
        return true;
    case MODAL_THIRD:
        names->insert(names->end(), others.begin(), others.end());
        return true;
    default:
        return false;
    }
}

} // namespace

void CFrameCommands::ExportEverything()
{
    const tagCONFIGDATA cfg = m_model.Working();
    std::vector<std::wstring> names;
    if (!ChooseExportedMacros(m_frame.Hwnd(), cfg, &names))
        return;
    const std::wstring path = ChooseIniFile(m_frame.Hwnd(), true, ProfileFolder(), kProposedSetupName, kSetupFilter);
    if (path.empty())
        return;
    std::vector<std::wstring> unreadable;
    const std::vector<tagSETUPMACRO> macros = ReadMacros(names, &unreadable);
    const std::wstring error = WriteSetupFile(path, cfg, macros);
    if (!error.empty()) {
        m_feedback.ShowStatus(L"Could not export to " + path + L": " + error);
        return;
    }
    std::wstring status = L"Exported the three profiles and " + std::to_wstring(macros.size()) +
                          (macros.size() == 1 ? L" macro to " : L" macros to ") + path;
    if (!unreadable.empty()) {
        std::wstring missing;
        for (const std::wstring& name : unreadable)
            missing += (missing.empty() ? L"\"" : L", \"") + name + L"\"";
        status += L" (no readable file for " + missing + L")";
    }
    m_feedback.ShowStatus(status);
}

void CFrameCommands::ImportEverything()
{
    const std::wstring path = ChooseIniFile(m_frame.Hwnd(), false, ProfileFolder(), std::wstring(), kSetupFilter);
    if (path.empty())
        return;
    tagSETUPFILE file = ReadSetupFile(path, m_model.Working());
    if (file.Status != SetupFileStatus::Ok) {
        m_feedback.ShowStatus(SetupRefusalText(file.Status, file.Error, path));
        return;
    }
    tagCONFIGDATA imported;
    SanitizeConfigData(file.Config, imported);
    std::vector<MacroArrival> arrivals;
    for (const tagSETUPMACRO& macro : file.Macros)
        arrivals.push_back(ArrivalOf(macro));

    const std::wstring profileWord = ReadMainSkinText(kProfileWordText);
    CVersionsDlg question(m_frame.Hwnd(),
                          SetupImportLines(DescribeDifferences(imported, m_model.Working(), profileWord), file.Macros,
                                           arrivals, file.Skipped),
                          L"Import loads the settings as unapplied edits (Apply saves them, Cancel drops them); the "
                          L"macros are saved at once.");
    question.SetCaptions(L"Import everything", L"Import");
    if (question.DoModal() != MODAL_OK)
        return;
    bool keepBoth = true;
    const std::wstring taken = TakenNamesText(file.Macros, arrivals);
    if (!taken.empty()) {
        CWarningDlg clash(m_frame.Hwnd(), L"Macros named " + taken + L" exist already.",
                          tagWARNANSWERS{L"Keep both or replace?", L"Keep both", L"Replace", L"Cancel"});
        const INT_PTR answer = clash.DoModal();
        if (answer != MODAL_OK && answer != MODAL_THIRD)
            return;
        keepBoth = answer == MODAL_OK;
    }
    ScanMacroList();
    const std::vector<std::wstring> places = PlaceArrivals(file.Macros, arrivals, keepBoth, MacroList());
    std::vector<std::wstring> replaced;
    for (size_t i = 0; i < places.size(); ++i) {
        if (arrivals[i] == MacroArrival::Taken && places[i] == file.Macros[i].Name)
            replaced.push_back(places[i]);
    }
    if (!m_pages.MacroPage().SettleBeforeReplacing(replaced))
        return;
    // The keys of the imported profiles play the macro they came with, under
    // whatever name it is kept.
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i].empty() && places[i] != file.Macros[i].Name)
            RenameMacroKeys(imported, file.Macros[i].Name, places[i]);
    }
    std::vector<std::wstring> failed;
    WriteArrivals(file.Macros, places, &failed);
    m_pages.MacroPage().ReloadIfShown(replaced);
    m_model.LoadAll(imported);
    m_actions.RefreshControls();
    ::InvalidateRect(m_frame.Hwnd(), nullptr, TRUE);
    const std::wstring macros = ArrivalsDoneText(file.Macros, arrivals, places, failed);
    m_feedback.ShowStatus(L"Loaded the set-up of " + path + L" as unapplied edits \u2014 Apply saves them" +
                          (macros.empty() ? L"" : L"; " + macros));
}
