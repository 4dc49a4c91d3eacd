#pragma once
// The macro page's editor as plain logic: which press belongs to which
// release, the line commands (delete, change key, move, insert), the delay
// commands, the figures the page shows, the releases added before a save, and
// undo. It edits the page's buffer in place and needs no window, so the page
// only translates clicks into these calls and refills its list from
// LineText()/LineItemData().
//
// Every command checks its index against the used entries and leaves the
// buffer untouched when it refuses; nothing is ever written past the 80th
// entry. A buffer loaded from a hand-edited file may break the editor's own
// limits (more than 40 key events, odd pairing, zero entries inside the
// count): it is shown as it is, marked, and every command still works on it.
#include <string>
#include <vector>

#include "input/MacroEvent.h"

// How a line of the macro relates to the others.
enum class MacroLineMark {
    Delay,
    Paired,           // a press with its release, or that release
    UnmatchedPress,   // would leave the key down when the macro ends
    UnmatchedRelease, // harmless, but probably not what was meant
};

// Why an edit was refused; Ok when it was made.
enum class MacroEditResult {
    Ok,
    BadIndex,      // no such line (list and buffer disagree, or nothing selected)
    KeyEventLimit, // the macro would hold more than 40 key events
    EntryLimit,    // the 80 entries of the buffer are used
    NotKeyLine,    // the command needs a key or mouse line
    NotDelayLine,  // the command needs a delay line
    PairOrder,     // a press may not move past its own release
    AtEdge,        // the first line cannot move up, the last not down
    BadKeyCode,    // no key to store (0, or the delay marker)
    BadFactor,     // a delay scale outside 1..1000 %
    NothingToUndo,
    NothingToRedo,
};

// A key or mouse event is a press in the driver host's reading of it:
// keys store 1 for a press, mouse buttons 0x00 (0x80 is their release).
bool IsPressEvent(const tagMACROEVENT& e);
bool IsMouseCode(int code);
// The State a press or release of this code is stored with.
uint8_t EventState(int code, bool pressed);

// For each of the first count entries: the index of its partner (the release
// of a press, the press of a release), -1 for a delay, a free entry or an
// unmatched event. A release belongs to the latest press of the same code
// before it that has no release yet.
std::vector<int> PairEvents(const tagMACROEVENT* events, int count);

// What AddMissingReleasesTo did.
struct tagRELEASEREPAIR {
    int ReleasesAdded = 0;
    // Made room when the 80 entries could not take every release: delays go
    // first (from the end), then presses that have no release.
    int DelaysRemoved = 0;
    int PressesRemoved = 0;
};

// Appends a release for every press that has none, in the order of the
// presses, so the macro never ends with a key down. count is updated; the
// 40-key-event limit of the editor does not apply (the driver host's form
// holds 80 entries), the 80 entries do.
tagRELEASEREPAIR AddMissingReleasesTo(tagMACROEVENT (&events)[kMacroEventCapacity], int& count);

// The delay a typed number of milliseconds is stored as, in milliseconds:
// 50 ms steps, rounded down, at most 6350.
int StoredDelayMs(int typedMs);

// The factors ScaleAllDelays takes, in percent: 50 plays twice as fast, 200
// half as fast.
constexpr int kMinDelayScalePercent = 1;
constexpr int kMaxDelayScalePercent = 1000;

// Undo keeps this many earlier states.
constexpr int kMacroUndoLevels = 200;

class MacroEditModel {
public:
    explicit MacroEditModel(tagMACROBUFFER& buffer);
    MacroEditModel(const MacroEditModel&) = delete;
    MacroEditModel& operator=(const MacroEditModel&) = delete;

    // Another macro is in the buffer (loaded, recorded, created, deleted):
    // recounts it and forgets the undo and redo states of the previous one.
    void Reload();

    // Used entries: the buffer's count, cut to the buffer and to the first
    // free entry.
    int Count() const;
    int KeyEventCount() const;
    // "n / 40".
    std::wstring KeyEventCountText() const;
    // The sum of the delays, in milliseconds.
    int TotalLengthMs() const;

    MacroLineMark Mark(int index) const;
    // The index of the line's partner, -1 when it has none.
    int Partner(int index) const;
    bool HasUnmatchedPress() const;
    bool HasUnmatchedRelease() const;
    // The list text: the key name, a delay as "150 MS", and a note on an
    // unmatched event.
    std::wstring LineText(int index) const;
    // 137 press, 136 release, 0 delay (mouse presses read as presses here).
    int LineItemData(int index) const;
    // Empties the list and adds every line.
    void FillList(IMacroListSink& list) const;

    // A press goes together with its release, a release with its press; a
    // delay or an unmatched event alone. Delays that a deleted key line
    // separated become one line with their sum (at most 6350 ms), so the
    // macro's length stays.
    MacroEditResult DeleteLine(int index);
    // The key of a key or mouse line and of its partner.
    MacroEditResult ChangeKey(int index, int code);
    MacroEditResult MoveUp(int index);
    MacroEditResult MoveDown(int index);
    // A press and a release of the key after the line (at the top for -1).
    MacroEditResult InsertKeyPair(int after, int code);
    // The same for a mouse button (240, 241, 242).
    MacroEditResult InsertMouseClick(int after, int code);
    MacroEditResult SetDelay(int index, int ms);
    // Every delay line gets the same value; NotDelayLine when there is none.
    MacroEditResult SetAllDelays(int ms);
    MacroEditResult RemoveAllDelays();
    // Every delay times percent / 100, to the nearest 50 ms step and at most
    // 6350 ms; no delay drops to 0. One undo step.
    MacroEditResult ScaleAllDelays(int percent);
    // Before a save: see AddMissingReleasesTo. Undoable like an edit when it
    // changed anything.
    tagRELEASEREPAIR AddMissingReleases();

    bool CanUndo() const { return !m_undo.empty(); }
    MacroEditResult Undo();
    // Makes the last undone edit again; a new edit forgets what was undone.
    bool CanRedo() const { return !m_redo.empty(); }
    MacroEditResult Redo();

private:
    struct Snapshot {
        tagMACROEVENT Events[kMacroEventCapacity];
        int Count;
    };
    bool IsLine(int index) const { return index >= 0 && index < Count(); }
    bool IsKeyLine(int index) const { return IsLine(index) && m_buffer.MacroEvents[index].Code != kDelayCode; }
    bool HasDelayLine() const;
    void SaveUndo();
    Snapshot Current() const;
    void Restore(const Snapshot& s);
    void Commit(int count);
    void Erase(int index);
    // Erases a key line and merges the delays it stood between.
    void EraseKeeping(int index);
    MacroEditResult InsertPair(int after, int code);

    tagMACROBUFFER& m_buffer;
    std::vector<Snapshot> m_undo;
    std::vector<Snapshot> m_redo;
};
