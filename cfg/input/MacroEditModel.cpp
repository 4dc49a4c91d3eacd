// The macro editor as plain logic: lines, pairs, delays, limits and undo.
#include "input/MacroEditModel.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "input/KeyCodes.h"

namespace {

constexpr uint8_t kMouseReleased = 0x80;
constexpr wchar_t kNoReleaseNote[] = L"  (no release)";
constexpr wchar_t kNoPressNote[] = L"  (no press)";

bool IsKeyEvent(const tagMACROEVENT& e)
{
    return e.Code != 0 && e.Code != kDelayCode;
}

void EraseEntry(tagMACROEVENT (&events)[kMacroEventCapacity], int& count, int index)
{
    std::memmove(&events[index], &events[index + 1], (count - index - 1) * sizeof(tagMACROEVENT));
    events[count - 1] = tagMACROEVENT{0, 0};
    --count;
}

} // namespace

bool IsMouseCode(int code)
{
    return code == kKeyCodeMouseLeft || code == kKeyCodeMouseRight || code == kKeyCodeMouseMiddle;
}

bool IsPressEvent(const tagMACROEVENT& e)
{
    if (IsMouseCode(e.Code))
        return (e.State & kMouseReleased) == 0;
    return e.State == kStatePressed;
}

uint8_t EventState(int code, bool pressed)
{
    if (IsMouseCode(code))
        return pressed ? 0 : kMouseReleased;
    return pressed ? kStatePressed : kStateReleased;
}

std::vector<int> PairEvents(const tagMACROEVENT* events, int count)
{
    count = std::clamp(count, 0, kMacroEventCapacity);
    std::vector<int> partner(static_cast<size_t>(count), -1);
    // Open presses per code, latest last.
    std::vector<int> open[256];
    for (int i = 0; i < count; ++i) {
        const tagMACROEVENT& e = events[i];
        if (!IsKeyEvent(e))
            continue;
        std::vector<int>& presses = open[e.Code];
        if (IsPressEvent(e)) {
            presses.push_back(i);
        } else if (!presses.empty()) {
            partner[i] = presses.back();
            partner[presses.back()] = i;
            presses.pop_back();
        }
    }
    return partner;
}

tagRELEASEREPAIR AddMissingReleasesTo(tagMACROEVENT (&events)[kMacroEventCapacity], int& count)
{
    tagRELEASEREPAIR repair;
    count = std::clamp(count, 0, kMacroEventCapacity);
    auto unmatchedPresses = [&]() {
        std::vector<int> presses;
        const std::vector<int> partner = PairEvents(events, count);
        for (int i = 0; i < count; ++i) {
            if (IsKeyEvent(events[i]) && IsPressEvent(events[i]) && partner[i] < 0)
                presses.push_back(i);
        }
        return presses;
    };
    std::vector<int> missing = unmatchedPresses();
    // Room first: a delay costs less than a key left down, and dropping an
    // open press both frees an entry and needs one release fewer.
    for (int i = count - 1; i >= 0 && kMacroEventCapacity - count < static_cast<int>(missing.size()); --i) {
        if (events[i].Code == kDelayCode) {
            EraseEntry(events, count, i);
            ++repair.DelaysRemoved;
        }
    }
    missing = unmatchedPresses();
    while (kMacroEventCapacity - count < static_cast<int>(missing.size())) {
        EraseEntry(events, count, missing.back());
        ++repair.PressesRemoved;
        missing = unmatchedPresses();
    }
    for (int press : missing) {
        const uint8_t code = events[press].Code;
        events[count++] = tagMACROEVENT{EventState(code, false), code};
        ++repair.ReleasesAdded;
    }
    return repair;
}

int StoredDelayMs(int typedMs)
{
    return std::clamp(typedMs, 0, kDelayMaxMs) / kDelayUnitMs * kDelayUnitMs;
}

MacroEditModel::MacroEditModel(tagMACROBUFFER& buffer) : m_buffer(buffer)
{
    Reload();
}

void MacroEditModel::Reload()
{
    m_undo.clear();
    m_redo.clear();
    m_buffer.MacroEventCount = Count();
}

int MacroEditModel::Count() const
{
    const int count = std::clamp(m_buffer.MacroEventCount, 0, kMacroEventCapacity);
    for (int i = 0; i < count; ++i) {
        if (m_buffer.MacroEvents[i].Code == 0)
            return i;
    }
    return count;
}

int MacroEditModel::KeyEventCount() const
{
    return CountKeyEvents(m_buffer.MacroEvents, Count());
}

std::wstring MacroEditModel::KeyEventCountText() const
{
    wchar_t text[32];
    std::swprintf(text, sizeof text / sizeof text[0], L"%d / %d", KeyEventCount(), kMacroKeyEventLimit);
    return text;
}

int MacroEditModel::TotalLengthMs() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i) {
        if (m_buffer.MacroEvents[i].Code == kDelayCode)
            total += m_buffer.MacroEvents[i].State * kDelayUnitMs;
    }
    return total;
}

int MacroEditModel::Partner(int index) const
{
    if (!IsLine(index))
        return -1;
    return PairEvents(m_buffer.MacroEvents, Count())[index];
}

MacroLineMark MacroEditModel::Mark(int index) const
{
    if (!IsKeyLine(index))
        return MacroLineMark::Delay;
    if (Partner(index) >= 0)
        return MacroLineMark::Paired;
    return IsPressEvent(m_buffer.MacroEvents[index]) ? MacroLineMark::UnmatchedPress : MacroLineMark::UnmatchedRelease;
}

bool MacroEditModel::HasUnmatchedPress() const
{
    for (int i = 0; i < Count(); ++i) {
        if (Mark(i) == MacroLineMark::UnmatchedPress)
            return true;
    }
    return false;
}

bool MacroEditModel::HasUnmatchedRelease() const
{
    for (int i = 0; i < Count(); ++i) {
        if (Mark(i) == MacroLineMark::UnmatchedRelease)
            return true;
    }
    return false;
}

std::wstring MacroEditModel::LineText(int index) const
{
    if (!IsLine(index))
        return std::wstring();
    const tagMACROEVENT& e = m_buffer.MacroEvents[index];
    if (e.Code == kDelayCode)
        return DelayLineText(e.State * kDelayUnitMs);
    std::wstring text = KeyCodeName(e.Code);
    switch (Mark(index)) {
    case MacroLineMark::UnmatchedPress:
        text += kNoReleaseNote;
        break;
    case MacroLineMark::UnmatchedRelease:
        text += kNoPressNote;
        break;
    default:
        break;
    }
    return text;
}

int MacroEditModel::LineItemData(int index) const
{
    if (!IsKeyLine(index))
        return kListItemDelay;
    return IsPressEvent(m_buffer.MacroEvents[index]) ? kListItemPressed : kListItemReleased;
}

void MacroEditModel::FillList(IMacroListSink& list) const
{
    list.Clear();
    for (int i = 0; i < Count(); ++i)
        list.AddLine(LineText(i), LineItemData(i));
}

MacroEditModel::Snapshot MacroEditModel::Current() const
{
    Snapshot s;
    std::memcpy(s.Events, m_buffer.MacroEvents, sizeof s.Events);
    s.Count = m_buffer.MacroEventCount;
    return s;
}

void MacroEditModel::Restore(const Snapshot& s)
{
    std::memcpy(m_buffer.MacroEvents, s.Events, sizeof s.Events);
    m_buffer.MacroEventCount = s.Count;
}

void MacroEditModel::SaveUndo()
{
    m_redo.clear();
    if (static_cast<int>(m_undo.size()) == kMacroUndoLevels)
        m_undo.erase(m_undo.begin());
    m_undo.push_back(Current());
}

void MacroEditModel::Commit(int count)
{
    // Free entries stay zero, so a reload finds the same end.
    for (int i = count; i < kMacroEventCapacity; ++i)
        m_buffer.MacroEvents[i] = tagMACROEVENT{0, 0};
    m_buffer.MacroEventCount = count;
}

void MacroEditModel::Erase(int index)
{
    int count = Count();
    EraseEntry(m_buffer.MacroEvents, count, index);
    m_buffer.MacroEventCount = count;
}

void MacroEditModel::EraseKeeping(int index)
{
    Erase(index);
    // The delays that stood on either side of the line now follow each other:
    // one line with their sum keeps the rest of the macro on its beat.
    tagMACROEVENT* e = m_buffer.MacroEvents;
    if (index > 0 && index < Count() && e[index - 1].Code == kDelayCode && e[index].Code == kDelayCode) {
        e[index - 1].State = static_cast<uint8_t>(std::min(e[index - 1].State + e[index].State, kDelayMaxUnits));
        Erase(index);
    }
}

MacroEditResult MacroEditModel::DeleteLine(int index)
{
    if (!IsLine(index))
        return MacroEditResult::BadIndex;
    const int partner = Partner(index);
    SaveUndo();
    if (!IsKeyLine(index)) {
        Erase(index);
        Commit(m_buffer.MacroEventCount);
        return MacroEditResult::Ok;
    }
    // The later line first, so the earlier index stays right (a merge only
    // ever removes the entry at or after the erased one).
    if (partner > index)
        EraseKeeping(partner);
    EraseKeeping(index);
    if (partner >= 0 && partner < index)
        EraseKeeping(partner);
    Commit(m_buffer.MacroEventCount);
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::ChangeKey(int index, int code)
{
    if (!IsLine(index))
        return MacroEditResult::BadIndex;
    if (!IsKeyLine(index))
        return MacroEditResult::NotKeyLine;
    if (code <= 0 || code >= kDelayCode)
        return MacroEditResult::BadKeyCode;
    const int partner = Partner(index);
    SaveUndo();
    for (int i : {index, partner}) {
        if (i < 0)
            continue;
        tagMACROEVENT& e = m_buffer.MacroEvents[i];
        e.State = EventState(code, IsPressEvent(e));
        e.Code = static_cast<uint8_t>(code);
    }
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::MoveUp(int index)
{
    if (!IsLine(index))
        return MacroEditResult::BadIndex;
    if (index == 0)
        return MacroEditResult::AtEdge;
    // A release may not pass above its own press.
    if (Partner(index) == index - 1)
        return MacroEditResult::PairOrder;
    SaveUndo();
    std::swap(m_buffer.MacroEvents[index - 1], m_buffer.MacroEvents[index]);
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::MoveDown(int index)
{
    if (!IsLine(index))
        return MacroEditResult::BadIndex;
    if (index + 1 >= Count())
        return MacroEditResult::AtEdge;
    if (Partner(index) == index + 1)
        return MacroEditResult::PairOrder;
    SaveUndo();
    std::swap(m_buffer.MacroEvents[index], m_buffer.MacroEvents[index + 1]);
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::InsertPair(int after, int code)
{
    const int count = Count();
    if (after < -1 || after >= count)
        return MacroEditResult::BadIndex;
    if (KeyEventCount() + 2 > kMacroKeyEventLimit)
        return MacroEditResult::KeyEventLimit;
    if (count + 2 > kMacroEventCapacity)
        return MacroEditResult::EntryLimit;
    SaveUndo();
    const int at = after + 1;
    std::memmove(&m_buffer.MacroEvents[at + 2], &m_buffer.MacroEvents[at], (count - at) * sizeof(tagMACROEVENT));
    m_buffer.MacroEvents[at] = tagMACROEVENT{EventState(code, true), static_cast<uint8_t>(code)};
    m_buffer.MacroEvents[at + 1] = tagMACROEVENT{EventState(code, false), static_cast<uint8_t>(code)};
    Commit(count + 2);
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::InsertKeyPair(int after, int code)
{
    if (code <= 0 || code >= kDelayCode)
        return MacroEditResult::BadKeyCode;
    return InsertPair(after, code);
}

MacroEditResult MacroEditModel::InsertMouseClick(int after, int code)
{
    if (!IsMouseCode(code))
        return MacroEditResult::BadKeyCode;
    return InsertPair(after, code);
}

tagRELEASEREPAIR MacroEditModel::AddMissingReleases()
{
    if (!HasUnmatchedPress())
        return tagRELEASEREPAIR{};
    SaveUndo();
    int count = Count();
    const tagRELEASEREPAIR repair = AddMissingReleasesTo(m_buffer.MacroEvents, count);
    Commit(count);
    return repair;
}

MacroEditResult MacroEditModel::Undo()
{
    if (m_undo.empty())
        return MacroEditResult::NothingToUndo;
    m_redo.push_back(Current());
    Restore(m_undo.back());
    m_undo.pop_back();
    return MacroEditResult::Ok;
}

MacroEditResult MacroEditModel::Redo()
{
    if (m_redo.empty())
        return MacroEditResult::NothingToRedo;
    m_undo.push_back(Current());
    Restore(m_redo.back());
    m_redo.pop_back();
    return MacroEditResult::Ok;
}
