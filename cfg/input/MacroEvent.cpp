#include "MacroEvent.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KeyCodes.h"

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
