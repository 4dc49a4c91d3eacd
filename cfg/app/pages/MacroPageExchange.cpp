// One macro to a file of its own and back, for keeping it aside or moving
// it to another computer.
#include "app/pages/MacroPage.h"

#include <algorithm>

#include "app/model/ExchangeText.h"
#include "app/pages/FileDialog.h"
#include "input/MacroArrivals.h"
#include "input/MacroEditing.h"
#include "input/MacroFiles.h"
#include "input/SetupFile.h"
#include "model/ProfileFile.h"
#include "skin/WarningDlg.h"

namespace {

constexpr wchar_t kMacroFilter[] = L"Macro File(*.ini)\0*.ini\0";

} // namespace

bool CMacroPage::ShowMacroFile(const std::wstring& name)
{
    const std::vector<std::wstring>& list = MacroList();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const std::wstring& n) { return SameMacroName(n, name); });
    if (found == list.end() || !OpenMacroForEditing(static_cast<int>(found - list.begin()), m_macro, Editor().Lines))
        return false;
    SetMacroNameText(CurrentMacroName());
    m_model.Reload();
    AfterEdit(MacroEditResult::Ok, m_model.Count() - 1);
    return true;
}

bool CMacroPage::ShowsOneOf(const std::vector<std::wstring>& names) const
{
    const std::wstring shown = m_macroName.GetText();
    return !shown.empty() &&
           std::any_of(names.begin(), names.end(), [&](const std::wstring& n) { return SameMacroName(n, shown); });
}

bool CMacroPage::SettleBeforeReplacing(const std::vector<std::wstring>& names)
{
    return !ShowsOneOf(names) || SettleUnsaved();
}

void CMacroPage::ReloadIfShown(const std::vector<std::wstring>& names)
{
    if (Built() && !m_recording && ShowsOneOf(names))
        ShowMacroFile(m_macroName.GetText());
}

void CMacroPage::OnExportMacro()
{
    const std::wstring name = m_macroName.GetText();
    if (name.empty()) {
        m_host.ShowStatus(L"Choose a macro to export first");
        return;
    }
    // What is exported is the macro as saved: the file another computer
    // would have played.
    std::vector<std::wstring> unreadable;
    const std::vector<tagSETUPMACRO> macro = ReadMacros({name}, &unreadable);
    if (macro.empty()) {
        m_host.ShowStatus(L"Could not export \"" + name + L"\": its file cannot be read (Apply saves it)");
        return;
    }
    const std::wstring path = ChooseIniFile(Frame(), true, ProfileFolder(), name + L".ini", kMacroFilter);
    if (path.empty())
        return;
    const std::wstring error = WriteMacroExport(path, macro.front());
    if (!error.empty())
        m_host.ShowStatus(L"Could not export to " + path + L": " + error);
    else
        m_host.ShowStatus(L"Exported the macro \"" + name + L"\" to " + path +
                          (HasUnsaved() ? L" (as saved: its unsaved edits are not in it)" : L""));
}

void CMacroPage::OnImportMacro()
{
    const std::wstring path = ChooseIniFile(Frame(), false, ProfileFolder(), std::wstring(), kMacroFilter);
    if (path.empty())
        return;
    tagSETUPMACRO macro;
    std::wstring error;
    if (!ReadMacroExport(path, &macro, &error)) {
        m_host.ShowStatus(L"Nothing was imported from " + path + L": " + error);
        return;
    }
    // The imported macro is shown next, so the one shown is settled first.
    if (!SettleUnsaved())
        return;
    ScanMacroList();
    const MacroArrival arrival = ArrivalOf(macro);
    bool keepBoth = false;
    if (arrival == MacroArrival::Taken) {
        CWarningDlg clash(Frame(), L"A macro named \"" + macro.Name + L"\" exists already.",
                          tagWARNANSWERS{L"Keep both or replace?", L"Keep both", L"Replace", L"Cancel"});
        const INT_PTR answer = clash.DoModal();
        if (answer != MODAL_OK && answer != MODAL_THIRD)
            return;
        keepBoth = answer == MODAL_OK;
    }
    const std::vector<std::wstring> places = PlaceArrivals({macro}, {arrival}, keepBoth, MacroList());
    std::vector<std::wstring> failed;
    WriteArrivals({macro}, places, &failed);
    if (failed.empty())
        ShowMacroFile(places.front().empty() ? macro.Name : places.front());
    const std::wstring done = ArrivalsDoneText({macro}, {arrival}, places, failed);
    m_host.ShowStatus(arrival == MacroArrival::Same
                          ? L"The macro \"" + macro.Name + L"\" is already here as " + path + L" holds it"
                          : L"Macro import from " + path + L": " + done);
}
