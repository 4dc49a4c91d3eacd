#pragma once
// What the main window shows of edits that are not saved yet and of what the
// last action did: Apply's state, the marks on the tabs and group buttons, the
// status line, and the question before unapplied edits are dropped.
#include <windows.h>

#include <string>

#include "model/ConfigApply.h"
#include "model/ConfigData.h"

class CPage;
class CWindow;
class EditHistory;
class EditModel;
struct tagMAINCONTROLS;

// Every programmable key that plays a macro, in every group, takes the form
// its file holds now, each changed key as an edit of the model.
void ReconvertMacroKeys(EditModel& model);
// The main skin's word for a key that sends its own, for what undo says.
std::wstring UnmappedKeyWord();

class CFrameFeedback {
public:
    // frame is the main window; macroPage holds the one edit kept outside
    // the record (the macro being written).
    CFrameFeedback(const CWindow& frame, EditModel& model, const EditHistory& history, tagMAINCONTROLS& controls,
                   CPage& macroPage)
        : m_frame(frame), m_model(model), m_history(history), m_controls(controls), m_macroPage(macroPage)
    {
    }

    // After each message: the macro keys of macro files written since, OK's
    // and Apply's state, the unapplied marks, and the status line cleared by
    // an edit.
    void Update(UINT msg);
    // A recording started or ended: OK and Apply are locked while it runs,
    // whatever else changes meanwhile.
    void SetRecording(bool running);
    bool HasUnapplied();
    // Asks before unapplied edits are dropped, naming them: apply and close,
    // discard and close, or keep editing (Keep). Close when nothing is
    // unapplied.
    enum class CloseAnswer { Close, ApplyAndClose, Keep };
    CloseAnswer AskBeforeClosing();
    // Shows text on the status line, shortened to fit (path, or a path found
    // in it, loses its middle first); the whole text is the line's tooltip
    // and accessible name.
    void ShowStatus(const std::wstring& text, const std::wstring& path = std::wstring());
    // Shows what an apply did and remembers whether it failed; savedMacro
    // names the macro saved with it, if any.
    void ShowApplyStatus(const tagAPPLYRESULT& result, const std::wstring& savedMacro);
    // The last apply could not write config.ini: OK keeps the window open.
    bool ApplyFailed() const { return m_applyFailed; }

private:
    // The one place that decides OK's and Apply's state.
    void ShowFrameCommands();
    // A key's conversion of a macro whose file changed since is stale: it
    // takes the file's new form, so it counts as an unapplied edit.
    void CatchUpMacroKeys();
    // The marks on the tabs and group buttons of the pages and groups that
    // hold an unapplied edit.
    void ShowMarks();
    // Undo and Redo enabled while the history has a step for them and no
    // recording runs, each naming its step (HistoryButtons.cpp).
    void ShowHistoryCommands();

    const CWindow& m_frame;
    EditModel& m_model;
    const EditHistory& m_history;
    tagMAINCONTROLS& m_controls;
    CPage& m_macroPage;

    // The model's revisions as last seen: a newer working one is an edit,
    // which clears the status line.
    unsigned m_seenWorking = 0;
    unsigned m_seenSaved = 0;
    bool m_started = false;
    // The macro page held an unsaved edit at the last look.
    bool m_macroDirty = false;
    bool m_recording = false;
    // MacroFileChanges() at the last look.
    unsigned m_seenMacroFiles = 0;
    // What OK, Apply, the tabs and the group buttons show now, to change
    // them only when that changes.
    int m_applyShown = -1;
    int m_okShown = -1;
    unsigned m_markedPages = ~0u;
    unsigned m_markedGroups = ~0u;
    // The history's revision and the recording Undo and Redo were shown for.
    unsigned m_historyShown = ~0u;
    bool m_historyShownRecording = false;
    bool m_closing = false;
    bool m_applyFailed = false;
};
