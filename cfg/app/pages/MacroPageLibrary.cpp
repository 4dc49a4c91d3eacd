// The macro page's commands on whole macros: new, rename, duplicate and
// delete, the question before unsaved edits are left, and the mark of a
// macro that has them.
#include "app/pages/MacroPage.h"

#include "app/model/AppConstants.h"
#include "app/model/EditModel.h"
#include "app/model/FeedbackText.h"
#include "app/model/MacroPlayers.h"
#include "inputdlg/CreateFile.h"
#include "input/HookBinding.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroEditing.h"
#include "input/MacroFiles.h"
#include "inputdlg/MacroPrompts.h"
#include "model/FileVersions.h"
#include "skin/SkinConstants.h"
#include "skin/WarningDlg.h"

namespace {

// The mark the tabs and profile buttons carry for unapplied edits.
constexpr wchar_t kUnsavedMark[] = L" \u2022";
constexpr wchar_t kRenameFailedText[] = L"The macro file could not be renamed.";
constexpr wchar_t kCopyFailedText[] = L"The copy of the macro could not be written.";

void WarnMoveFailed(HWND owner, MacroMoveResult result, const std::wstring& name, const wchar_t* failedText)
{
    int key = 0;
    std::wstring text;
    // Another program may have taken the name since it was checked.
    if (result == MacroMoveResult::Exists && NewMacroWarning(NewMacroResult::Exists, name, &key, &text)) {
        ShowSkinWarning(owner, key, text);
        return;
    }
    CWarningDlg warning(owner, failedText);
    warning.DoModal();
}

} // namespace

void CMacroPage::ShowUnsavedMark()
{
    if (!m_macroName.Hwnd())
        return;
    const bool unsaved = HasUnsaved();
    const std::wstring text = unsaved ? m_shownName + kUnsavedMark : m_shownName;
    if (m_macroName.GetText() == text)
        return;
    m_macroName.SetText(text, 0, ALIGN_CENTER);
    m_macroName.SetAccessibleName(unsaved ? m_shownName + L" (unsaved edits)" : std::wstring());
    m_macroName.Invalidate(false);
}

bool CMacroPage::SettleUnsaved()
{
    if (!HasUnsaved())
        return true;
    CWarningDlg question(Frame(), L"Macro \"" + m_shownName + L"\"",
                         tagWARNANSWERS{kMacroUnsavedQuestion, kSaveMacroText, kDiscardMacroText, kKeepEditingText});
    switch (question.DoModal()) {
    case MODAL_OK:
        // Saved as an apply saves it, with any missing releases added.
        return BeforeApply().Failure.empty();
    case MODAL_THIRD:
        // What stays on the page (a new macro cancelled, a copy made) is the
        // macro as its file holds it.
        m_macro = m_fileMacro;
        AfterReload();
        m_model.FillList(Editor().Lines);
        return true;
    default:
        return false;
    }
}

bool CMacroPage::HasShownMacro()
{
    if (!m_shownName.empty())
        return true;
    ShowSkinWarning(Frame(), WARN_TEXT_CHOOSE_MACRO, WARN_DEFAULT_CHOOSE_MACRO);
    return false;
}

void CMacroPage::OnNewMacro()
{
    // The macro shown is left: its unsaved edits are the user's to save or
    // drop, never written or lost unasked.
    if (!m_recording && !SettleUnsaved())
        return;
    RemoveHook();
    RemoveMouseHook();
    // Whatever was recorded stays in the buffer unsaved, and the new macro's
    // timing starts afresh.
    Editor().Recorder.EndWithoutSaving();
    ClearLastEventTime();
    if (m_recording) {
        // The controls a recording locked come back with the new macro.
        ShowIdleRecordButton();
        EnableRecordingLockedControls(true);
    }
    std::wstring name;
    if (AskForNewMacro(Frame(), m_macro, Editor().Lines, &name, true) == NewMacroResult::Created)
        SetMacroNameText(name);
    AfterReload();
}

void CMacroPage::OnRenameMacro()
{
    if (m_recording || !HasShownMacro())
        return;
    const std::wstring from = m_shownName;
    const std::wstring to = AskForMacroRename(Frame(), from, L"New name for \"" + from + L"\" (up to 20 characters)");
    if (to.empty())
        return;
    const MacroMoveResult moved = RenameMacroFile(from, to);
    if (moved != MacroMoveResult::Ok) {
        WarnMoveFailed(Frame(), moved, to, kRenameFailedText);
        return;
    }
    // The file's content is what it was: unsaved edits stay unsaved, now
    // under the new name.
    m_fileMacroName = to;
    SetMacroNameText(to);
    // The file has gone at once; the keys that play it are part of the
    // profiles and follow as an edit that Apply keeps and Cancel or undo
    // drops (the key page then names their macro missing).
    if (m_host.Model().RenameMacroKeys(from, to) > 0)
        m_host.OnEdited();
}

void CMacroPage::OnDuplicateMacro()
{
    if (m_recording || !HasShownMacro() || !SettleUnsaved())
        return;
    const std::wstring from = m_shownName;
    ScanMacroList();
    const std::wstring to = FreeMacroName(from, MacroList());
    const MacroMoveResult copied = to.empty() ? MacroMoveResult::Failed : CopyMacroFile(from, to);
    if (copied != MacroMoveResult::Ok) {
        WarnMoveFailed(Frame(), copied, to, kCopyFailedText);
        return;
    }
    // The copy is shown, ready for a rename or its own edits.
    const std::vector<std::wstring>& names = MacroList();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == to) {
            OpenListed(static_cast<int>(i));
            break;
        }
    }
}

void CMacroPage::OnDeleteMacro()
{
    // The macro whose name the page shows, never the program-wide current
    // one that the macro selection may have moved elsewhere; asked first,
    // naming the keys that would play nothing.
    const std::wstring name = m_shownName;
    if (name.empty())
        return;
    const std::wstring players =
        MacroPlayersText(MacroPlayers(m_host.Model().Working(), name), m_host.MainSkinText(kProfileWordText));
    if (!ConfirmDeleteMacro(Frame(), name, players, HasUnsaved()))
        return;
    // The status tells only of the version this delete kept.
    TakeVersionError();
    if (DeleteMacroFromEditor(name, Editor().Recorder) != DeleteMacroResult::Deleted)
        return;
    const std::wstring notKept = TakeVersionError();
    RemoveHook();
    if (m_recording)
        EnableRecordingLockedControls(true);
    ShowIdleRecordButton();
    m_record.Invalidate(false);
    SetMacroNameText(std::wstring());
    AfterReload();
    m_model.FillList(Editor().Lines);
    // A key that played the macro shows at once on the key page that its
    // macro is gone; the group stays the one the working copy names.
    m_host.SelectGroup(m_host.Model().Working().Profile);
    m_host.ShowStatus(L"Deleted the macro \"" + name + L"\"" +
                      (notKept.empty() ? L" \u2014 Versions\u2026 brings it back" : VersionNotKeptText(notKept)));
}
