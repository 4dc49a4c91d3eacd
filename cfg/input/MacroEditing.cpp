#include "MacroEditing.h"

#include <algorithm>
#include <cstring>

#include "KeyCodes.h"
#include "HookBinding.h"
#include "MacroFiles.h"
#include "MacroRecorder.h"

bool IsDelayEntry(const tagMACROBUFFER& buffer, int index)
{
    int used = std::clamp(buffer.MacroEventCount, 0, kMacroEventCapacity);
    return index >= 0 && index < used && buffer.MacroEvents[index].Code == kDelayCode;
}

int MouseButtonCode(MouseButtonChoice choice)
{
    switch (choice) {
    case MouseButtonChoice::Middle:
        return kKeyCodeMouseMiddle;
    case MouseButtonChoice::Right:
        return kKeyCodeMouseRight;
    case MouseButtonChoice::Left:
    default:
        return kKeyCodeMouseLeft;
    }
}

bool InsertMouseEvent(tagMACROBUFFER& buffer, IMacroEditList& list, int code, bool released)
{
    const int count = std::clamp(buffer.MacroEventCount, 0, kMacroEventCapacity);
    const int selected = list.Selected();
    const int at = selected < 0 ? 0 : selected + 1;
    if (at > count || at > list.LineCount())
        return false;
    if (count >= kMacroEventCapacity || CountKeyEvents(buffer.MacroEvents, count) >= kMacroKeyEventLimit)
        return false;

    list.InsertLine(at, KeyCodeName(code), released ? kListItemReleased : kListItemPressed);
    std::memmove(&buffer.MacroEvents[at + 1], &buffer.MacroEvents[at], (count - at) * sizeof(tagMACROEVENT));
    buffer.MacroEvents[at].State = released ? kKeyInfoReleased : 0;
    buffer.MacroEvents[at].Code = static_cast<uint8_t>(code);
    buffer.MacroEventCount = count + 1;
    list.Select(at);
    return true;
}

int InsertMouseClick(tagMACROBUFFER& buffer, IMacroEditList& list, const std::wstring& macroName, int code)
{
    if (macroName.empty())
        return 0;
    if (list.LineCount() > 0 && list.Selected() < 0)
        return 0;
    int inserted = 0;
    if (InsertMouseEvent(buffer, list, code, false))
        ++inserted;
    else
        return 0; // a release without its press would leave the button held
    if (InsertMouseEvent(buffer, list, code, true))
        ++inserted;
    return inserted;
}

bool DeleteDelayEntry(tagMACROBUFFER& buffer, IMacroEditList& list, int index)
{
    if (!IsDelayEntry(buffer, index))
        return false;
    const int count = buffer.MacroEventCount;
    if (index < list.LineCount())
        list.DeleteLine(index);
    std::memmove(&buffer.MacroEvents[index], &buffer.MacroEvents[index + 1],
                 (count - index - 1) * sizeof(tagMACROEVENT));
    buffer.MacroEvents[count - 1] = tagMACROEVENT{0, 0};
    buffer.MacroEventCount = count - 1;
    return true;
}

int DelayUnitsFromMilliseconds(int ms)
{
    return std::clamp(ms, 0, kDelayMaxMs) / kDelayUnitMs;
}

bool SetDelayEntry(tagMACROBUFFER& buffer, IMacroEditList& list, int index, int ms)
{
    if (!IsDelayEntry(buffer, index))
        return false;
    const int units = DelayUnitsFromMilliseconds(ms);
    if (index < list.LineCount())
        list.DeleteLine(index);
    list.InsertLine(index, DelayLineText(units * kDelayUnitMs), kListItemDelay);
    list.Select(index);
    buffer.MacroEvents[index].State = static_cast<uint8_t>(units);
    return true;
}

bool IsMacroListIndex(int index)
{
    return index >= 0 && static_cast<size_t>(index) < MacroList().size();
}

bool OpenMacroForEditing(int index, tagMACROBUFFER& buffer, IMacroListSink& list)
{
    if (!IsMacroListIndex(index) || !SetCurrentMacro(index))
        return false;
    LoadMacroIntoEditor(CurrentMacroName(), buffer);
    RebuildEventList(buffer, list);
    return true;
}

NewMacroResult CreateNewMacro(const std::wstring& name, tagMACROBUFFER& buffer, IMacroListSink& list)
{
    if (name.empty())
        return NewMacroResult::Cancelled;
    if (CheckMacroName(name) != MacroNameCheck::Ok)
        return NewMacroResult::NameRefused;
    if (MacroFileExists(name))
        return NewMacroResult::Exists;
    tagMACROBUFFER empty;
    ClearMacroBuffer(empty);
    if (WriteMacroFile(name, empty) != MacroFileResult::Ok)
        return NewMacroResult::Failed;
    ClearMacroBuffer(buffer);
    list.Clear();
    SetCurrentMacroName(name);
    return NewMacroResult::Created;
}

bool AssignMacroToKey(tagMACROKEY& key, const std::wstring& name, int repeatCount, bool countless)
{
    if (CheckMacroName(name) != MacroNameCheck::Ok)
        return false;
    key.ButtonFunc = kButtonFuncMacro;
    key.AdvFunc = countless ? 0 : static_cast<uint8_t>(std::clamp(repeatCount, kMacroRepeatMin, kMacroRepeatMax));
    key.KeyNumber = static_cast<uint8_t>(std::max(ConvertMacroToKeyInfo(name, key), 0));
    std::fill(std::begin(key.MacroName), std::end(key.MacroName), L'\0');
    name.copy(key.MacroName, kMacroNameLength - 1);
    return true;
}

DeleteMacroResult DeleteMacroFromEditor(const std::wstring& name, MacroRecorder& recorder)
{
    if (name.empty() || !MacroFileExists(name))
        return DeleteMacroResult::NothingToDelete;
    if (!DeleteMacro(name))
        return DeleteMacroResult::Failed;
    recorder.Reset();
    RemoveHook();
    if (CurrentMacroName() == name)
        ClearCurrentMacro();
    return DeleteMacroResult::Deleted;
}

namespace {

std::wstring ReplaceEach(const std::wstring& text, const wchar_t* token, const std::wstring& by)
{
    std::wstring out;
    const std::wstring t = token;
    size_t from = 0;
    for (size_t at; (at = text.find(t, from)) != std::wstring::npos; from = at + t.size())
        out.append(text, from, at - from).append(by);
    out.append(text, from, std::wstring::npos);
    return out;
}

} // namespace

std::wstring DeleteMacroQuestion(const std::wstring& skinText, const std::wstring& name)
{
    return ReplaceEach(skinText, L"%s", name);
}

std::wstring FillNumber(const std::wstring& skinText, int number)
{
    return ReplaceEach(skinText, L"%d", std::to_wstring(number));
}
