// The macro page's recording: the record button and its blink, the controls
// a recording locks, and the hook events it records.
#include <windowsx.h>

#include "app/model/AppConstants.h"
#include "input/HookBinding.h"
#include "inputdlg/InputDlgConstants.h"
#include "app/pages/MacroPage.h"
#include "inputdlg/MacroPrompts.h"
#include "skin/SkinConstants.h"

namespace {

// Offset and alignment of the record button's caption, as it was built.
constexpr int kRecordCaptionOffset = 28;
constexpr wchar_t kNoMacroToRecordHint[] = L"Create a macro with New macro or choose one first";

} // namespace

void CMacroPage::OnRecord()
{
    if (m_recording)
        StopRecording();
    else
        StartRecording();
}

void CMacroPage::EnableRecordingLockedControls(bool enable)
{
    for (CBitmapBtn* b : {&m_saveMacro, &m_deleteMacro, &m_macroName, &m_insertClick, &m_insertKey, &m_setAllDelays,
                          &m_removeAllDelays, &m_undo, &m_fixedDelay, &m_scaleDelays, &m_recordMouse, &m_renameMacro,
                          &m_duplicateMacro, &m_exportMacro, &m_importMacro})
        EnableWindow(b->Hwnd(), enable ? TRUE : FALSE);
    m_host.RecordingChanged(!enable);
}

void CMacroPage::StartRecording()
{
    const std::wstring name = m_shownName;
    if (name.empty()) {
        ShowSkinWarning(Frame(), WARN_TEXT_CHOOSE_MACRO, WARN_DEFAULT_CHOOSE_MACRO);
        return;
    }
    // A name no macro file can carry could never be saved: nothing starts.
    if (!Editor().Recorder.Start(name, m_delayCheck.GetCheck() != FALSE))
        return;
    // A line's pop-up left open would edit the recording, and its key
    // dialog would take the hook away from it.
    ClosePopups();
    m_recording = true;
    m_eventList.m_keysLocked = true;
    AfterReload();
    InstallHook(Frame());
    if (m_recordMouse.GetCheck())
        InstallMouseHook(Frame());
    RedrawWindow(m_eventList.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SetFocus(m_eventList.Hwnd());
    m_blinkLit = false;
    SetTimer(Frame(), TIMER_RECORD_BLINK, TIMER_RECORD_BLINK_MS, nullptr);
    EnableRecordingLockedControls(false);
}

void CMacroPage::ShowIdleRecordButton()
{
    KillTimer(Frame(), TIMER_RECORD_BLINK);
    m_record.m_blinkMode = FALSE;
    m_recording = false;
    m_eventList.m_keysLocked = false;
    m_record.SetText(m_idleCaption, kRecordCaptionOffset, ALIGN_LEFT);
}

void CMacroPage::StopRecording()
{
    // Until the stop knows whether the file was written, the buffer is
    // neither saved nor unsaved; messages run while it asks must not see it.
    m_stopping = true;
    EnableRecordingLockedControls(true);
    ShowIdleRecordButton();
    ShowRecordState();
    m_record.Invalidate(false);
    RemoveHook();
    RemoveMouseHook();
    MacroRecorder& recorder = Editor().Recorder;
    bool written = false;
    switch (recorder.Stop()) {
    case RecordStopResult::Saved:
        written = true;
        break;
    case RecordStopResult::KeysHeld:
        // Either way the list and the buffer change together, so what is
        // shown is what a later save or apply would write; a discard brings
        // back the macro as it was before the recording.
        written = AskAfterStopWithKeysHeld(Frame(), recorder) == KeysHeldChoice::ReleasesAdded;
        break;
    case RecordStopResult::SaveFailed:
        // The recording is still in the editor; the user must know it is
        // not on disk.
        ShowSkinWarning(Frame(), WARN_TEXT_MACRO_WRITE_FAILED, WARN_DEFAULT_MACRO_WRITE_FAILED);
        break;
    }
    WarnKeysDropped(Frame(), recorder);
    AfterReload();
    m_model.FillList(Editor().Lines);
    // Only what reached the file counts as saved: a discarded or unwritten
    // recording leaves the page's unsaved state as it was before it.
    if (written) {
        m_fileMacro = m_macro;
        m_fileMacroName = recorder.MacroName();
    }
    m_stopping = false;
    ShowUnsavedMark();
}

LRESULT CMacroPage::OnHookKey(WPARAM wParam, LPARAM lParam)
{
    if (!m_recording)
        return 0;
    const LRESULT recorded = Editor().Recorder.OnHookKey(wParam, lParam);
    if (recorded)
        ShowFigures();
    return recorded;
}

LRESULT CMacroPage::OnHookMouse(WPARAM wParam, LPARAM lParam)
{
    // The click that stops the recording, or any other on this program's
    // windows, is a command to the program, not a part of the macro.
    const DWORD at = GetMessagePos();
    if (!m_recording || !m_recordMouse.GetCheck() || IsOwnWindowAt(POINT{GET_X_LPARAM(at), GET_Y_LPARAM(at)}))
        return 0;
    const LRESULT recorded = Editor().Recorder.OnHookMouse(wParam, lParam);
    if (recorded)
        ShowFigures();
    return recorded;
}

bool CMacroPage::IsOwnWindowAt(POINT screen) const
{
    HWND hwnd = WindowFromPoint(screen);
    DWORD process = 0;
    if (hwnd)
        GetWindowThreadProcessId(hwnd, &process);
    return hwnd && process == GetCurrentProcessId();
}

void CMacroPage::ShowRecordState()
{
    if (!m_record.Hwnd())
        return;
    // A recording needs a macro to be saved into: without one the button
    // says what to do instead of being clicked into a warning.
    const bool named = !m_shownName.empty();
    EnableWindow(m_record.Hwnd(), m_recording || named ? TRUE : FALSE);
    m_record.SetTooltipText(m_recording ? m_recordingCaption.c_str() : (named ? L"" : kNoMacroToRecordHint));
    if (!m_recording)
        return;
    // The count says at a glance that the keys are going into the macro and
    // how much room is left; the skin's stop caption stays beside it.
    std::wstring caption = L"Recording \u2014 " + m_model.KeyEventCountText();
    if (!m_recordingCaption.empty())
        caption += L" \u00b7 " + m_recordingCaption;
    m_record.SetText(caption, kRecordCaptionOffset, ALIGN_LEFT);
    m_record.Invalidate(false);
}
