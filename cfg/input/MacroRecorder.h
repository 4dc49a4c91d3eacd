#pragma once
// The macro recorder: turns the hook library's key events, and the time
// between them, into macro events and event-list lines. The main window owns
// one, together with the buffer and the list it fills; the window does the
// button, timer and hook-library steps around Start and Stop.
#include <cstdint>
#include <string>

#include "input/MacroEditModel.h"
#include "input/MacroEvent.h"

// Millisecond tick count; the system's by default, a fake one in tests.
class ITickSource {
public:
    virtual ~ITickSource() = default;
    virtual uint32_t Now() = 0;
};

ITickSource& SystemTicks();

// The last key event the recorder used and the time of the last recorded
// event belong to the process, not to one recording: they carry over into the
// next recording, so a key still auto-repeating when recording restarts is
// not taken as a new press.
struct tagRECORDERHISTORY {
    intptr_t LastWParam;
    intptr_t LastLParam;
    uint32_t LastEventTime; // 0 = not set yet
};

const tagRECORDERHISTORY& RecorderHistory();
// A new macro starts its timing afresh.
void ClearLastEventTime();
// Back to the start-up state (both parts zero).
void ResetRecorderHistory();

enum class RecordStopResult {
    Saved,      // the buffer was written under the macro's name
    KeysHeld,   // a key is still down: nothing saved, the caller warns
    SaveFailed, // the macro file could not be written
};

class MacroRecorder {
public:
    MacroRecorder(tagMACROBUFFER& buffer, IMacroListSink& list, ITickSource& ticks = SystemTicks());
    MacroRecorder(const MacroRecorder&) = delete;
    MacroRecorder& operator=(const MacroRecorder&) = delete;

    // Begins a recording for the named macro with an empty buffer and list;
    // the macro the buffer held is kept for DiscardRecording. False, with
    // nothing changed, when the name is empty or refused as a file name (the
    // recording could never be saved).
    bool Start(const std::wstring& macroName, bool recordDelays);

    // The WM_HOOK_KEY handler: 1 when the event was recorded, 0 when ignored.
    int OnHookKey(uintptr_t wParam, intptr_t lParam);

    // The WM_HOOK_MOUSE handler, for the left, right and middle buttons
    // (stored as codes 240..242 with the mouse states): 1 when recorded.
    // The caller leaves out clicks on its own windows. Mouse buttons do not
    // touch the key history, so a key still repeating stays one press.
    int OnHookMouse(uintptr_t button, intptr_t flags);

    // Ends the recording and saves it when no key is left held. On KeysHeld
    // the page asks (two-button warning, WARN_TEXT_KEYS_HELD_CHOICE) and
    // calls AddMissingReleases() for OK or DiscardRecording() for Cancel.
    RecordStopResult Stop();

    // After a stop with keys held: a release for each of them is appended
    // to the buffer and the list, and the macro is saved. Saved or
    // SaveFailed; KeysHeld only when there is no recording to finish.
    RecordStopResult AddMissingReleases();
    // What the last AddMissingReleases changed, for the page's status.
    const tagRELEASEREPAIR& LastRepair() const { return m_repair; }

    // Key events of this recording that were left out because their key has
    // no key code (it would have been stored as a free entry, which ends the
    // macro on reload). The page says so when it is not 0.
    int DroppedKeyCount() const { return m_droppedKeys; }

    // After the user chose to discard at the held-keys warning: the buffer
    // gets back the macro it held when the recording started and the list
    // shows it again, so a later save writes what the file already holds.
    void DiscardRecording();

    // The current macro was deleted: empty buffer and list, not recording,
    // and nothing left for a discard to bring back.
    void Reset();

    // Another macro is being created: whatever was recorded stays in the
    // buffer and nothing is saved.
    void EndWithoutSaving() { m_recording = false; }

    void SetRecordDelays(bool on) { m_recordDelays = on; }
    bool RecordDelays() const { return m_recordDelays; }
    // A fixed delay (typed ms, stored in 50 ms steps; 0 for none) is what
    // every delay of the recording reads, whether or not delays are
    // recorded as they happen. It lasts from one recording to the next.
    void SetFixedDelay(int ms);
    int FixedDelayMs() const { return m_fixedDelayMs; }
    bool IsRecording() const { return m_recording; }
    const std::wstring& MacroName() const { return m_macroName; }

private:
    // The delay since the previous event (as measured or fixed), then the
    // event itself.
    void AppendWithDelay(uint8_t state, uint8_t code, const std::wstring& text, int itemData);
    bool Append(uint8_t state, uint8_t code, const std::wstring& text, int itemData);

    tagMACROBUFFER& m_buffer;
    IMacroListSink& m_list;
    ITickSource& m_ticks;
    bool m_recording = false;
    bool m_recordDelays = false;
    int m_fixedDelayMs = 0;
    bool m_stoppedWithKeysHeld = false;
    int m_droppedKeys = 0;
    tagRELEASEREPAIR m_repair;
    std::wstring m_macroName;
    tagMACROBUFFER m_beforeRecording = {};
};
