// The macro page's commands: the record button and the recorder's key
// events, new macro, the macro-name list, the delay popup, the mouse-button
// choice with the inserted click, and deleting the current macro.
#include "DTCfgDlg.h"

#include "CreateFileDlg.h"
#include "HookBinding.h"
#include "InputDlgConstants.h"
#include "MacroEditing.h"
#include "MacroFiles.h"

namespace {

// Offset and alignment of the record button's caption, as it was built.
constexpr int kRecordCaptionOffset = 28;

} // namespace

tagMACROEDITOR& CDTCfgDlg::Editor()
{
    if (!m_editor)
        m_editor = std::make_unique<tagMACROEDITOR>(m_macro, m_controls.EventList.Hwnd());
    return *m_editor;
}

void CDTCfgDlg::CloseMacroPopups()
{
    m_nameMenu.reset();
    m_editMenu.reset();
}

void CDTCfgDlg::OnRecord()
{
    if (m_recording)
        StopRecording();
    else
        StartRecording();
}

void CDTCfgDlg::OnDelayCheck()
{
    // The button latched itself on the click; the option follows it.
    Editor().Recorder.SetRecordDelays(m_controls.DelayCheck.GetCheck() != FALSE);
}

void CDTCfgDlg::OnMouseChoice(int choice)
{
    m_mouseChoice = choice;
    for (int j = 0; j < 3; ++j)
        m_controls.MouseChoice[j].SetCheck(j == choice);
}

void CDTCfgDlg::EnableRecordingLockedControls(bool enable)
{
    tagMAINCONTROLS& c = m_controls;
    for (CBitmapBtn* b : {&c.SaveMacro, &c.DeleteMacro, &c.MacroName, &c.InsertClick, &c.Ok, &c.Apply})
        EnableWindow(b->Hwnd(), enable ? TRUE : FALSE);
}

void CDTCfgDlg::StartRecording()
{
    const std::wstring name = m_controls.MacroName.GetText();
    if (name.empty())
        return;
    // A name no macro file can carry could never be saved: nothing starts.
    if (!Editor().Recorder.Start(name, m_controls.DelayCheck.GetCheck() != FALSE))
        return;
    m_recording = TRUE;
    InstallHook(Hwnd());
    CListBoxEx& list = m_controls.EventList;
    RedrawWindow(list.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SetFocus(list.Hwnd());
    m_controls.Record.SetText(m_recordingCaption, kRecordCaptionOffset, ALIGN_LEFT);
    m_blinkLit = false;
    SetTimer(Hwnd(), TIMER_RECORD_BLINK, TIMER_RECORD_BLINK_MS, nullptr);
    EnableRecordingLockedControls(false);
}

void CDTCfgDlg::StopRecording()
{
    EnableRecordingLockedControls(true);
    KillTimer(Hwnd(), TIMER_RECORD_BLINK);
    CBitmapBtn& record = m_controls.Record;
    record.m_blinkMode = FALSE;
    m_recording = FALSE;
    record.SetText(m_recordIdleCaption, kRecordCaptionOffset, ALIGN_LEFT);
    record.Invalidate(false);
    RemoveHook();
    switch (Editor().Recorder.Stop()) {
    case RecordStopResult::Saved:
        break;
    case RecordStopResult::KeysHeld:
        // The list and the buffer are emptied together, so what is shown is
        // what a later save or apply would write.
        if (ShowSkinWarning(Hwnd(), WARN_TEXT_KEYS_HELD) == MODAL_OK)
            Editor().Recorder.DiscardRecording();
        break;
    case RecordStopResult::SaveFailed:
        // The recording is still in the editor; the user must know it is
        // not on disk.
        ShowSkinWarning(Hwnd(), WARN_TEXT_MACRO_WRITE_FAILED, WARN_DEFAULT_MACRO_WRITE_FAILED);
        break;
    }
}

LRESULT CDTCfgDlg::OnHookKey(WPARAM wParam, LPARAM lParam)
{
    if (!m_recording)
        return 0;
    return Editor().Recorder.OnHookKey(wParam, lParam);
}

void CDTCfgDlg::SetMacroNameText(const std::wstring& name)
{
    CBitmapBtn& button = m_controls.MacroName;
    button.SetText(name, 0, ALIGN_CENTER);
    RedrawWindow(button.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDTCfgDlg::OnNewMacro()
{
    const std::wstring current = m_controls.MacroName.GetText();
    if (!current.empty())
        WriteMacroFile(current, m_macro);
    RemoveHook();
    RemoveMouseHook();
    // Whatever was recorded stays in the buffer unsaved, and the new macro's
    // timing starts afresh.
    Editor().Recorder.EndWithoutSaving();
    ClearLastEventTime();
    if (m_recording) {
        // The controls a recording locked come back with the new macro.
        m_recording = FALSE;
        KillTimer(Hwnd(), TIMER_RECORD_BLINK);
        m_controls.Record.m_blinkMode = FALSE;
        m_controls.Record.SetText(m_recordIdleCaption, kRecordCaptionOffset, ALIGN_LEFT);
        EnableRecordingLockedControls(true);
    }
    std::wstring name;
    if (AskForNewMacro(Hwnd(), m_macro, Editor().Lines, &name) == NewMacroResult::Created)
        SetMacroNameText(name);
}

void CDTCfgDlg::OnChooseMacro()
{
    RemoveHook();
    RemoveMouseHook();
    ScanMacroList();
    if (MacroList().empty())
        return;
    // The keyboard stays with this window. It is taken before the list opens:
    // without a window manager, activating the window afterwards would
    // restack it over its own list.
    SetFocus(Hwnd());
    RECT rc;
    GetWindowRect(m_controls.MacroName.Hwnd(), &rc);
    auto menu = std::make_unique<CMacroNameMenu>();
    if (!menu->Open(Hwnd(), POINT{rc.left, rc.bottom}, false))
        return;
    m_nameMenu = std::move(menu);
}

LRESULT CDTCfgDlg::OnMacroNameSelect(WPARAM index)
{
    m_nameMenu.reset();
    // An index the list no longer holds (negative or past its end) only
    // closes the popup.
    if (OpenMacroForEditing(static_cast<int>(index), m_macro, Editor().Lines))
        SetMacroNameText(CurrentMacroName());
    return 0;
}

LRESULT CDTCfgDlg::OnListBoxRClick(WPARAM index)
{
    // A second right-click closes the open popup instead of opening another.
    if (m_editMenu) {
        m_editMenu.reset();
        return 0;
    }
    // Only a delay can be edited from the list.
    if (!IsDelayEntry(m_macro, static_cast<int>(index)))
        return 0;
    POINT cursor;
    GetCursorPos(&cursor);
    auto menu = std::make_unique<CMacroEditMenu>();
    if (menu->Open(Hwnd(), cursor, static_cast<int>(index)))
        m_editMenu = std::move(menu);
    return 0;
}

LRESULT CDTCfgDlg::OnMacroEditSelect(WPARAM command, LPARAM index)
{
    m_editMenu.reset();
    RunMacroEditCommand(Hwnd(), command, index, m_macro, Editor().Lines);
    return 0;
}

void CDTCfgDlg::OnInsertClick()
{
    InsertMouseClick(m_macro, Editor().Lines, m_controls.MacroName.GetText(),
                     MouseButtonCode(static_cast<MouseButtonChoice>(m_mouseChoice)));
}

void CDTCfgDlg::OnDeleteMacro()
{
    if (!DeleteCurrentMacro())
        return;
    Editor().Recorder.Reset();
    SetMacroNameText(std::wstring());
}
