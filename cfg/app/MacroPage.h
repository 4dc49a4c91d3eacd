#pragma once
// The macro page's recorder and editing commands as the main window sees
// them. Like MacroBridge.h this header stays free of the input layer's macro
// headers, whose constants clash with the model's; MacroPageEditor.cpp alone
// includes them.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MacroBridge.h"

struct tagMACROKEY;
struct tagMACROPAGEPARTS;

// The hook library's key message, as the recorder receives it.
extern const UINT kHookKeyMessage;

enum class RecordingStop {
    Saved,      // written under the macro's name
    KeysHeld,   // a key is still down: nothing saved, the user is warned
    SaveFailed, // the file could not be written
};

// The recorder, the event list adapter and the editing commands on the
// window's buffer and its event list box. Created once the list exists.
class CMacroPageEditor {
public:
    CMacroPageEditor(CMacroEditBuffer& buffer, HWND eventList);
    ~CMacroPageEditor();

    // Recording, tied to the macro named by the macro-name button.
    bool StartRecording(const std::wstring& name, bool recordDelays);
    int OnHookKey(uintptr_t wParam, intptr_t lParam);
    RecordingStop StopRecording();
    // After the held-keys warning: the list and the buffer are emptied together.
    void DiscardRecording();
    bool IsRecording() const;
    void SetRecordDelays(bool on);
    // A new macro is asked for: the recording ends unsaved and timing starts afresh.
    void EndRecordingForNewMacro();

    // Asks for a new macro's name and creates it; true with *name set when
    // it was created.
    bool AskForNewMacro(HWND owner, std::wstring* name);
    // Opens macro `index` of the macro list for editing; false for an index
    // outside the list.
    bool OpenMacro(int index, std::wstring* name);
    // Inserts a click of mouse-button choice 0..2; the number of events inserted.
    int InsertClick(const std::wstring& macroName, int choice);
    // The delay popup's command on entry `index`.
    bool RunEditCommand(HWND owner, WPARAM command, LPARAM index);
    // Deletes the current macro's file and empties the editor; false when
    // there was nothing to delete.
    bool DeleteCurrentMacro();

private:
    std::unique_ptr<tagMACROPAGEPARTS> m_parts;
};

// The macro selection dialog's OK for programmable key `key`.
bool AssignMacroToKeyRecord(tagMACROKEY& key, const std::wstring& name, int repeatCount, bool countless);
// The number of macros in the program-wide list.
int MacroListSize();
