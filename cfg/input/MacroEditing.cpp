// The macro editor's commands on the buffer and its event list.
#include "input/MacroEditing.h"

#include <algorithm>

#include "input/KeyCodes.h"
#include "input/HookBinding.h"
#include "input/MacroFiles.h"
#include "input/MacroRecorder.h"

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
