// The editing form of a macro and its conversion to the driver form.
#include "input/MacroEvent.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "input/KeyCodes.h"

void ClearMacroBuffer(tagMACROBUFFER& buffer)
{
    std::memset(buffer.MacroEvents, 0, sizeof buffer.MacroEvents);
    buffer.MacroEventCount = 0;
}

int CountKeyEvents(const tagMACROEVENT* events, int count)
{
    count = std::clamp(count, 0, kMacroEventCapacity);
    int keys = 0;
    for (int i = 0; i < count; ++i) {
        if (events[i].Code != kDelayCode)
            ++keys;
    }
    return keys;
}

bool NoKeysHeld(const tagMACROEVENT* events, int count)
{
    count = std::clamp(count, 0, kMacroEventCapacity);
    int held = 0;
    for (int i = 0; i < count; ++i) {
        if (events[i].Code == kDelayCode)
            continue;
        held += (events[i].State & 1) ? 1 : -1;
    }
    return held <= 0;
}

int ConvertMacroEvents(int count, const tagMACROEVENT (&events)[kMacroEventCapacity], uint8_t (&keyInfo)[kKeyInfoSize])
{
    std::memset(keyInfo, 0, sizeof keyInfo);
    if (count < 0)
        return count;
    // A hand-edited "Count" may exceed the block; the block holds 80 entries.
    const int used = std::min(count, kMacroEventCapacity);
    int j = 0;
    for (int i = 0; i < used; ++i) {
        const tagMACROEVENT& e = events[i];
        uint8_t* out = &keyInfo[2 * j];
        if (e.Code == kDelayCode) {
            // The delay belongs to the event before it; a leading delay has
            // none to follow and is dropped.
            if (j > 0)
                out[-2] |= e.State;
            continue;
        }
        int usage = 0;
        if (HidUsageFromVirtualKey(VirtualKeyFromKeyCode(e.Code), &usage)) {
            out[0] = e.State == kStatePressed ? 0 : kKeyInfoReleased;
            out[1] = static_cast<uint8_t>(usage);
        } else if (e.Code == kKeyCodeMouseLeft || e.Code == kKeyCodeMouseRight || e.Code == kKeyCodeMouseMiddle) {
            out[0] = e.State;
            out[1] = e.Code;
        }
        ++j;
    }
    return used;
}

std::wstring DelayLineText(int milliseconds)
{
    wchar_t text[32];
    std::swprintf(text, sizeof text / sizeof text[0], L"%d %ls", milliseconds, L"MS");
    return text;
}

void RebuildEventList(tagMACROBUFFER& buffer, IMacroListSink& list)
{
    list.Clear();
    buffer.MacroEventCount = 0;
    for (const tagMACROEVENT& e : buffer.MacroEvents) {
        if (e.Code == 0)
            break;
        if (e.Code == kDelayCode)
            list.AddLine(DelayLineText(e.State * kDelayUnitMs), kListItemDelay);
        else
            list.AddLine(KeyCodeName(e.Code), (e.State & 1) ? kListItemPressed : kListItemReleased);
        ++buffer.MacroEventCount;
    }
    list.SelectLast();
}
