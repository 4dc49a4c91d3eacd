// The macro editor's commands on every delay at once: set, remove and scale.
#include "input/MacroEditModel.h"

#include <algorithm>

// The commands that change delay lines only; the key lines and their pairing
// stay as they are.

bool MacroEditModel::HasDelayLine() const
{
    return std::any_of(m_buffer.MacroEvents, m_buffer.MacroEvents + Count(),
                       [](const tagMACROEVENT& e) { return e.Code == kDelayCode; });
}

MacroEditResult MacroEditModel::SetDelay(int index, int ms)
{
    if (!IsLine(index))
        return MacroEditResult::BadIndex;
    if (IsKeyLine(index))
        return MacroEditResult::NotDelayLine;
    SaveUndo();
    m_buffer.MacroEvents[index].State = static_cast<uint8_t>(StoredDelayMs(ms) / kDelayUnitMs);
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::SetAllDelays(int ms)
{
    const int count = Count();
    if (!HasDelayLine())
        return MacroEditResult::NotDelayLine;
    SaveUndo();
    const uint8_t units = static_cast<uint8_t>(StoredDelayMs(ms) / kDelayUnitMs);
    for (int i = 0; i < count; ++i) {
        if (m_buffer.MacroEvents[i].Code == kDelayCode)
            m_buffer.MacroEvents[i].State = units;
    }
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::RemoveAllDelays()
{
    int count = Count();
    if (!HasDelayLine())
        return MacroEditResult::NotDelayLine;
    SaveUndo();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (m_buffer.MacroEvents[i].Code != kDelayCode)
            m_buffer.MacroEvents[kept++] = m_buffer.MacroEvents[i];
    }
    Commit(kept);
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::ScaleAllDelays(int percent)
{
    const int count = Count();
    if (!HasDelayLine())
        return MacroEditResult::NotDelayLine;
    if (percent < kMinDelayScalePercent || percent > kMaxDelayScalePercent)
        return MacroEditResult::BadFactor;
    SaveUndo();
    for (int i = 0; i < count; ++i) {
        tagMACROEVENT& e = m_buffer.MacroEvents[i];
        if (e.Code != kDelayCode)
            continue;
        // To the nearest step, so that 150 % of 50 ms is 100 ms, not 50; a
        // delay that was there stays at least one step long.
        const int units = (e.State * percent + 50) / 100;
        e.State = static_cast<uint8_t>(std::clamp(units, e.State > 0 ? 1 : 0, kDelayMaxUnits));
    }
    return MacroEditResult::Ok;
}
