#pragma once
// What every conversion of a macro into the driver host's form must hold,
// whatever the file said: the result, the untouched tail, and entries that
// name a real usage or mouse button in the order of the events.
#include <algorithm>
#include <cstdint>

#include "FuzzCheck.h"
#include "input/KeyCodes.h"
#include "input/MacroEvent.h"

inline bool IsHidUsage(uint8_t usage)
{
    return std::any_of(HidUsageTable, HidUsageTable + kHidUsageRowCount,
                       [&](const tagHIDUSAGEROW& row) { return row.Usage == usage; });
}

inline void CheckConversion(int count, const tagMACROEVENT (&events)[kMacroEventCapacity],
                            const uint8_t (&keyInfo)[kKeyInfoSize], int result)
{
    if (count < 0) {
        FUZZ_CHECK(result == count);
        FUZZ_CHECK(std::all_of(keyInfo, keyInfo + kKeyInfoSize, [](uint8_t b) { return b == 0; }));
        return;
    }
    FUZZ_CHECK(result == std::min(count, kMacroEventCapacity));
    int entry = 0;
    for (int i = 0; i < result; ++i) {
        const tagMACROEVENT& e = events[i];
        if (e.Code == kDelayCode)
            continue;
        const uint8_t* out = &keyInfo[2 * entry++];
        const bool delayFollows = i + 1 < result && events[i + 1].Code == kDelayCode;
        if (e.Code == kKeyCodeMouseLeft || e.Code == kKeyCodeMouseRight || e.Code == kKeyCodeMouseMiddle) {
            FUZZ_CHECK(out[1] == e.Code);
            FUZZ_CHECK(delayFollows || out[0] == e.State);
        } else if (out[1] != 0) {
            FUZZ_CHECK(IsHidUsage(out[1]));
            FUZZ_CHECK(delayFollows || out[0] == (e.State == kStatePressed ? 0 : kKeyInfoReleased));
        } else {
            FUZZ_CHECK(delayFollows || out[0] == 0);
        }
    }
    FUZZ_CHECK(std::all_of(keyInfo + 2 * entry, keyInfo + kKeyInfoSize, [](uint8_t b) { return b == 0; }));
}
