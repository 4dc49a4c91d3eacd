// The questions and warnings of the macro commands.
#include "inputdlg/MacroPrompts.h"

#include "inputdlg/DialogSupport.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroEditing.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/WarningDlg.h"

bool ConfirmDeleteMacro(HWND owner, const std::wstring& name, const std::wstring& players, bool unsaved)
{
    const std::wstring text = unsaved ? std::wstring(kDeleteUnsavedMacroQuestion)
                                      : ReadSkinText(GetSkinIniPath(SKIN_WARN), SKIN_SECTION_WARNSTRING,
                                                     WARN_TEXT_DELETE_MACRO, WARN_DEFAULT_DELETE_MACRO);
    // The keys that play it would play nothing: the user sees which before
    // the file goes.
    CWarningDlg warning(owner, players.empty() ? std::wstring(kNoKeyPlaysMacroText) : players,
                        tagWARNANSWERS{DeleteMacroQuestion(text, name), kDeleteMacroAnswer, L"", L""});
    return warning.DoModal() == MODAL_OK;
}

KeysHeldChoice AskAfterStopWithKeysHeld(HWND owner, MacroRecorder& recorder)
{
    if (ShowSkinWarning(owner, WARN_TEXT_KEYS_HELD_CHOICE, WARN_DEFAULT_KEYS_HELD_CHOICE, TRUE) != MODAL_OK) {
        recorder.DiscardRecording();
        return KeysHeldChoice::Discarded;
    }
    if (recorder.AddMissingReleases() != RecordStopResult::Saved) {
        ShowSkinWarning(owner, WARN_TEXT_MACRO_WRITE_FAILED, WARN_DEFAULT_MACRO_WRITE_FAILED);
        return KeysHeldChoice::SaveFailed;
    }
    return KeysHeldChoice::ReleasesAdded;
}

bool WarnEditRefused(HWND owner, MacroEditResult result)
{
    switch (result) {
    case MacroEditResult::KeyEventLimit:
        ShowSkinWarning(owner, WARN_TEXT_KEY_EVENT_LIMIT, WARN_DEFAULT_KEY_EVENT_LIMIT);
        return true;
    case MacroEditResult::EntryLimit:
        ShowSkinWarning(owner, WARN_TEXT_ENTRY_LIMIT, WARN_DEFAULT_ENTRY_LIMIT);
        return true;
    case MacroEditResult::BadFactor:
        ShowSkinWarning(owner, WARN_TEXT_BAD_DELAY_SCALE, WARN_DEFAULT_BAD_DELAY_SCALE);
        return true;
    default:
        return false;
    }
}

bool WarnKeysDropped(HWND owner, const MacroRecorder& recorder)
{
    if (recorder.DroppedKeyCount() == 0)
        return false;
    ShowSkinWarning(owner, WARN_TEXT_KEYS_DROPPED, WARN_DEFAULT_KEYS_DROPPED);
    return true;
}
