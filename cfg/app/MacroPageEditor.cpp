// The input layer's recorder and editing commands behind CMacroPageEditor.
#include "MacroPage.h"

#include "CreateFileDlg.h"
#include "HookBinding.h"
#include "MacroEditing.h"
#include "MacroEventList.h"
#include "MacroFiles.h"
#include "MacroRecorder.h"

const UINT kHookKeyMessage = WM_HOOK_KEY;

struct tagMACROPAGEPARTS {
    tagMACROPAGEPARTS(tagMACROBUFFER& buffer, HWND eventList)
        : Buffer(buffer), Lines(eventList), Recorder(buffer, Lines)
    {
    }
    tagMACROBUFFER& Buffer;
    MacroEventList Lines;
    MacroRecorder Recorder;
};

CMacroPageEditor::CMacroPageEditor(CMacroEditBuffer& buffer, HWND eventList)
    : m_parts(std::make_unique<tagMACROPAGEPARTS>(buffer.Get(), eventList))
{
}

CMacroPageEditor::~CMacroPageEditor() = default;

bool CMacroPageEditor::StartRecording(const std::wstring& name, bool recordDelays)
{
    return m_parts->Recorder.Start(name, recordDelays);
}

int CMacroPageEditor::OnHookKey(uintptr_t wParam, intptr_t lParam)
{
    return m_parts->Recorder.OnHookKey(wParam, lParam);
}

RecordingStop CMacroPageEditor::StopRecording()
{
    switch (m_parts->Recorder.Stop()) {
    case RecordStopResult::Saved:
        return RecordingStop::Saved;
    case RecordStopResult::KeysHeld:
        return RecordingStop::KeysHeld;
    default:
        return RecordingStop::SaveFailed;
    }
}

void CMacroPageEditor::DiscardRecording()
{
    m_parts->Recorder.DiscardRecording();
}

bool CMacroPageEditor::IsRecording() const
{
    return m_parts->Recorder.IsRecording();
}

void CMacroPageEditor::SetRecordDelays(bool on)
{
    m_parts->Recorder.SetRecordDelays(on);
}

void CMacroPageEditor::EndRecordingForNewMacro()
{
    m_parts->Recorder.EndWithoutSaving();
    ClearLastEventTime();
}

bool CMacroPageEditor::AskForNewMacro(HWND owner, std::wstring* name)
{
    return ::AskForNewMacro(owner, m_parts->Buffer, m_parts->Lines, name) == NewMacroResult::Created;
}

bool CMacroPageEditor::OpenMacro(int index, std::wstring* name)
{
    if (!OpenMacroForEditing(index, m_parts->Buffer, m_parts->Lines))
        return false;
    if (name)
        *name = CurrentMacroName();
    return true;
}

int CMacroPageEditor::InsertClick(const std::wstring& macroName, int choice)
{
    const MouseButtonChoice button = static_cast<MouseButtonChoice>(choice >= 0 && choice <= 2 ? choice : 0);
    return InsertMouseClick(m_parts->Buffer, m_parts->Lines, macroName, MouseButtonCode(button));
}

bool CMacroPageEditor::RunEditCommand(HWND owner, WPARAM command, LPARAM index)
{
    return RunMacroEditCommand(owner, command, index, m_parts->Buffer, m_parts->Lines);
}

bool CMacroPageEditor::DeleteCurrentMacro()
{
    if (!::DeleteCurrentMacro())
        return false;
    m_parts->Recorder.Reset();
    return true;
}

bool AssignMacroToKeyRecord(tagMACROKEY& key, const std::wstring& name, int repeatCount, bool countless)
{
    return AssignMacroToKey(key, name, repeatCount, countless);
}

int MacroListSize()
{
    return static_cast<int>(MacroList().size());
}
