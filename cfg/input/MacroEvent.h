#pragma once
// The editing form of a macro: up to 80 two-byte events, and the buffer that
// the macro page edits, records into and saves.
#include <cstdint>
#include <string>

#include "model/ConfigData.h"
#include "input/InputConstants.h"

// State: 1 key pressed, 0 key released, 0x00/0x80 mouse button pressed or
// released, or the delay in 50 ms units when Code is 0xFF. Code 0 marks a
// free entry.
struct tagMACROEVENT {
    uint8_t State;
    uint8_t Code;
};
static_assert(sizeof(tagMACROEVENT) == 2, "macro files store the events as raw bytes");

// MacroEvents holds MacroEventCount used entries; the rest stay zero.
struct tagMACROBUFFER {
    tagMACROEVENT MacroEvents[kMacroEventCapacity];
    int MacroEventCount;
};
static_assert(sizeof(tagMACROBUFFER::MacroEvents) == 160, "one MacroSetting block");

void ClearMacroBuffer(tagMACROBUFFER& buffer);

// Entries among the first count that are key or mouse-button events (not
// delays); count is clamped to the buffer.
int CountKeyEvents(const tagMACROEVENT* events, int count);

// True when every press among the used entries has been released: a macro
// that left a key down would keep it down on the keyboard.
bool NoKeysHeld(const tagMACROEVENT* events, int count);

// The driver host's form of a macro (a programmable key's KeyInfo) from the
// events of its file and the file's "Count". keyInfo is cleared first. A
// negative count converts nothing and is returned as it is; otherwise the
// result is the number of entries read, count cut to the 80 the block holds.
// Each key or mouse event takes one two-byte entry; a delay is added to the
// entry before it.
int ConvertMacroEvents(int count, const tagMACROEVENT (&events)[kMacroEventCapacity], uint8_t (&keyInfo)[kKeyInfoSize]);

// Receives the macro event list's lines, so that the list box and the tests
// see the same stream. Item data: 137 pressed, 136 released, 0 delay.
class IMacroListSink {
public:
    virtual ~IMacroListSink() = default;
    virtual void AddLine(const std::wstring& text, int itemData) = 0;
    virtual void Clear() = 0;
    // Selects the last line and scrolls it into view.
    virtual void SelectLast() = 0;
};

// "150 MS": the list text of a delay.
std::wstring DelayLineText(int milliseconds);

// Refills the list from a freshly loaded buffer and recounts its entries:
// lines are added up to the first free entry. Key events show the plain name
// of their code, so both Windows keys read "Win" here.
void RebuildEventList(tagMACROBUFFER& buffer, IMacroListSink& list);
