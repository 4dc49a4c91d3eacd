#pragma once
// The questions and warnings of the macro page's commands, each in the
// warning dialog with a text of the warning skin (and a built-in text where a
// skin lacks it), so the page only decides when to ask.
//
// Interface for the macro page:
//     if (ConfirmDeleteMacro(page, shownName, playersText, unsaved))
//         DeleteMacroFromEditor(shownName, recorder);
//     if (recorder.Stop() == RecordStopResult::KeysHeld)
//         result = AskAfterStopWithKeysHeld(page, recorder);
//     WarnEditRefused(page, model.InsertKeyPair(selected, code));
#include <windows.h>

#include <string>

#include "input/MacroEditModel.h"
#include "input/MacroRecorder.h"

// Two-answer question naming the macro, with players (who plays it, in
// words; empty for nobody) below it; an unsaved macro's question says that
// its edits go too. True for Delete.
bool ConfirmDeleteMacro(HWND owner, const std::wstring& name, const std::wstring& players, bool unsaved);

enum class KeysHeldChoice {
    ReleasesAdded, // the releases were added and the macro saved
    SaveFailed,    // added, but the file could not be written (warned)
    Discarded,     // the recording was thrown away
};

// After a stop with keys held: "add the missing releases" (OK) or "discard
// the recording" (Cancel, Escape).
KeysHeldChoice AskAfterStopWithKeysHeld(HWND owner, MacroRecorder& recorder);

// The warning for an edit refused at a limit (which limit); other refusals
// (a move at the edge, a press past its release) only leave the line where
// it is and show nothing. True when a warning was shown.
bool WarnEditRefused(HWND owner, MacroEditResult result);

// "Keys without a key code were left out." when the recorder dropped some.
bool WarnKeysDropped(HWND owner, const MacroRecorder& recorder);
