#pragma once
// The macro page: the event list with its recorder and editor, the record
// button and its blink, the delay and mouse-button options, the inserted
// click, the macro library (new, rename, duplicate, delete), and the
// macro-name list and delay pop-ups.
#include <memory>
#include <string>
#include <vector>

#include "skin/BitmapBtn.h"
#include "input/MacroEditModel.h"
#include "app/pages/MacroEventListBox.h"
#include "input/MacroEvent.h"
#include "inputdlg/MacroEventList.h"
#include "inputdlg/MacroMenus.h"
#include "input/MacroRecorder.h"
#include "app/pages/MacroTimelineView.h"
#include "app/MainSkinItems.h"
#include "app/pages/Page.h"

// The macro page's recorder and the event-list lines it fills. Both need the
// list box, so the page makes them once its controls exist.
struct tagMACROEDITOR {
    tagMACROEDITOR(tagMACROBUFFER& buffer, HWND eventList) : Lines(eventList), Recorder(buffer, Lines) {}
    MacroEventList Lines;
    MacroRecorder Recorder;
};

class CMacroPage : public CPage {
public:
    explicit CMacroPage(IPageHost& host) : m_host(host) {}

    void MakeWindows(const std::wstring& ini) override;
    void Build(const SkinSheets& sheets, const std::wstring& ini) override;
    bool Built() const override { return m_eventList.Hwnd() != nullptr; }
    void Show(bool visible) override;
    // The mouse-button choice goes back to the left button.
    void Refresh() override;
    bool OnTimer(UINT_PTR id) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ClosePopups() override;
    // What a press on the window's background closes: the macro-name list,
    // never a line's pop-up.
    void CloseNameList() { m_nameMenu.reset(); }
    tagPAGESAVE BeforeApply() override;
    bool HasUnsaved() override;
    bool Busy() const override { return m_recording; }
    // Before files of the named macros are replaced from outside the page
    // (an import): when the page shows one of them, its unsaved edits are
    // saved or dropped as the user answers; false to keep editing.
    bool SettleBeforeReplacing(const std::vector<std::wstring>& names);
    // After they were replaced: the page shows the new file of the one it
    // shows, so that the next apply does not write the old events back.
    void ReloadIfShown(const std::vector<std::wstring>& names);
    void OnDestroy() override;

private:
    CBitmapBtn* ButtonOf(MainItem kind, int i, const tagSKINITEM& item, const std::wstring& ini);
    void StyleEventList();
    // While the page is shown, the dialogs of the window open clear of the
    // event list, or at least of its first line.
    void KeepTopRowInSight(bool visible);
    void BindCommands();
    void OnRecord();
    void OnDelayCheck();
    void OnMouseChoice(int choice);
    void StartRecording();
    void StopRecording();
    void ShowIdleRecordButton();
    // The record button: usable only with a macro to record into (a hint
    // says so otherwise), and while recording the count of key events.
    void ShowRecordState();
    void EnableRecordingLockedControls(bool enable);
    LRESULT OnHookKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnHookMouse(WPARAM wParam, LPARAM lParam);
    // A window of this program is under the point (the frame, a pop-up or
    // a dialog).
    bool IsOwnWindowAt(POINT screen) const;
    void OnNewMacro();
    void OnRenameMacro();
    void OnDuplicateMacro();
    void OnChooseMacro();
    void OnMacroNameSelect(WPARAM index);
    // Shows the macro at that index of the macro list in the editor; false
    // for an index the list does not hold.
    bool OpenListed(int index);
    // Before another macro takes the place of the one shown: its unsaved
    // edits are saved, or dropped (the editor shows the file again), as the
    // user answers; false to keep editing.
    bool SettleUnsaved();
    // A macro to act on is shown; warns otherwise.
    bool HasShownMacro();
    void OnListBoxRClick(WPARAM index);
    void OnMacroEditSelect(WPARAM command, LPARAM index);
    void OnInsertClick();
    void OnDeleteMacro();
    // One macro to a file of its own and back (MacroPageExchange.cpp).
    void OnExportMacro();
    void OnImportMacro();
    // Shows the named macro's file; false when it is not in the list.
    bool ShowMacroFile(const std::wstring& name);
    bool ShowsOneOf(const std::vector<std::wstring>& names) const;
    void OnInsertKey();
    void OnSetAllDelays();
    void OnRemoveAllDelays();
    void OnUndo(bool redo = false);
    void OnFixedDelay();
    void OnScaleDelays();
    void ShowFixedDelay();
    void OnEditKey(MacroListKey key);
    // Shows an edit's outcome: the warning of a refused one, or the refilled
    // list with select selected and the new figures.
    void AfterEdit(MacroEditResult result, int select);
    // Another macro is in the buffer: no undo into the previous one.
    void AfterReload();
    void ShowFigures();
    // The key of the key dialog, or 0 when it was cancelled or cleared.
    int AskForKey(int current);
    int SelectedLine() const;
    // The line an insertion goes after: the selected one, else the last
    // (-1, the top, for an empty macro).
    int InsertionLine() const;
    void SetMacroNameText(const std::wstring& name);
    // The name button marks a macro with unsaved edits.
    void ShowUnsavedMark();
    tagMACROEDITOR& Editor();
    HWND Frame() const { return m_host.FrameWindow(); }

    IPageHost& m_host;
    // A button made by MakeWindows that Build has still to dress.
    struct tagUNDRESSED {
        CBitmapBtn* Button;
        tagSKINITEM Item;
        const tagBUTTONLOOK* Look;
    };
    std::vector<tagUNDRESSED> m_undressed;
    bool m_windowsMade = false;
    CMacroEventListBox m_eventList;
    CMacroTimelineView m_timeline;
    CBitmapBtn m_record, m_delayCheck;
    CBitmapBtn m_mouseChoice[3]; // left, middle, right
    CBitmapBtn m_insertClick, m_saveMacro, m_deleteMacro, m_macroName;
    CBitmapBtn m_labels[5];
    CBitmapBtn m_insertKey, m_setAllDelays, m_removeAllDelays, m_undo;
    CBitmapBtn m_lengthLabel, m_countLabel;
    CBitmapBtn m_fixedDelay, m_scaleDelays;
    CBitmapBtn m_recordMouse; // off: only the keyboard is recorded
    CBitmapBtn m_renameMacro, m_duplicateMacro;
    CBitmapBtn m_exportMacro, m_importMacro;

    // The name of the macro shown; the name button adds the unsaved mark.
    std::wstring m_shownName;
    tagMACROBUFFER m_macro = {}; // MacroEvents and MacroEventCount
    // The buffer as the file of the macro shown holds it, to tell an
    // unsaved edit; taken when another macro is shown, a recording stop has
    // written it or apply saves it.
    tagMACROBUFFER m_fileMacro = {};
    std::wstring m_fileMacroName;
    MacroEditModel m_model{m_macro};
    std::unique_ptr<tagMACROEDITOR> m_editor;
    // Pop-ups, at most one of each.
    std::unique_ptr<CMacroNameMenu> m_nameMenu;
    std::unique_ptr<CMacroEditMenu> m_editMenu;
    int m_choice = 0;
    bool m_recording = false;
    bool m_stopping = false;
    bool m_blinkLit = false;
    std::wstring m_idleCaption;
    std::wstring m_recordingCaption;
    // The skin's captions of the figures, put before them.
    std::wstring m_lengthCaption, m_countCaption;
};
