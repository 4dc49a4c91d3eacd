#include "MacroFiles.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "DataFolder.h"
#include "IniAccess.h"
#include "KeyCodes.h"

namespace {

std::vector<std::wstring>& MacroListStorage()
{
    static std::vector<std::wstring> list;
    return list;
}

std::wstring& CurrentNameStorage()
{
    static std::wstring name;
    return name;
}

bool IsReservedDeviceName(const std::wstring& name)
{
    // The platform maps these names to devices whatever extension follows,
    // and ignores spaces before the extension.
    std::wstring base = name.substr(0, name.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    for (wchar_t& c : base)
        c = static_cast<wchar_t>(std::towupper(c));
    static const wchar_t* const kFixed[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* r : kFixed) {
        if (base == r)
            return true;
    }
    if (base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0)) {
        wchar_t d = base[3];
        return (d >= L'0' && d <= L'9') || d == L'\x00B9' || d == L'\x00B2' || d == L'\x00B3';
    }
    return false;
}

std::wstring EventsKey(int block)
{
    wchar_t key[32];
    std::swprintf(key, sizeof key / sizeof key[0], kMacroIniEventsFormat, block);
    return key;
}

void RemoveEveryIniSuffix(std::wstring& name)
{
    const std::wstring ext = kMacroFileExtension;
    for (size_t at; (at = name.find(ext)) != std::wstring::npos;)
        name.erase(at, ext.size());
}

} // namespace

MacroNameCheck CheckMacroName(const std::wstring& name)
{
    if (name.empty())
        return MacroNameCheck::Empty;
    if (name.size() > kMacroNameMaxLength)
        return MacroNameCheck::TooLong;
    if (name == L"." || name == L"..")
        return MacroNameCheck::DotName;
    for (wchar_t c : name) {
        if (c == L'\\' || c == L'/')
            return MacroNameCheck::PathSeparator;
    }
    for (wchar_t c : name) {
        if (c == L':')
            return MacroNameCheck::Colon;
        if (c < 32 || std::wcschr(L"<>\"|?*", c) != nullptr)
            return MacroNameCheck::InvalidCharacter;
    }
    if (name.back() == L'.' || name.back() == L' ')
        return MacroNameCheck::TrailingDotOrSpace;
    if (IsReservedDeviceName(name))
        return MacroNameCheck::ReservedDeviceName;
    const size_t pathLength = MacroFolder().size() + name.size() + std::wcslen(kMacroFileExtension);
    if (pathLength >= MAX_PATH)
        return MacroNameCheck::TooLong;
    return MacroNameCheck::Ok;
}

std::wstring MacroFolder()
{
    return GetDataFolder() + kMacroFolderName;
}

std::wstring MacroFilePath(const std::wstring& name)
{
    if (CheckMacroName(name) != MacroNameCheck::Ok)
        return std::wstring();
    return MacroFolder() + name + kMacroFileExtension;
}

bool MacroFileExists(const std::wstring& name)
{
    const std::wstring path = MacroFilePath(name);
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

MacroFileResult WriteMacroFile(const std::wstring& name, const tagMACROBUFFER& buffer)
{
    const std::wstring path = MacroFilePath(name);
    if (path.empty())
        return MacroFileResult::NameRefused;
    CreateDirectoryW(MacroFolder().c_str(), nullptr);

    const int count = std::clamp(buffer.MacroEventCount, 0, kMacroEventCapacity);
    bool ok = WriteIniString(path, kMacroSection, kMacroIniPath, path);
    ok = WriteIniInt(path, kMacroSection, kMacroIniCount, count) && ok;
    // The format allows further blocks of 1000 events; the buffer never fills
    // more than the first.
    for (int block = 0; block <= count / kMacroEventsPerBlock; ++block)
        ok = WriteIniStruct(path, kMacroSection, EventsKey(block).c_str(), buffer.MacroEvents,
                            sizeof buffer.MacroEvents) &&
             ok;
    ScanMacroList();
    return ok ? MacroFileResult::Ok : MacroFileResult::Failed;
}

MacroFileResult LoadMacroIntoEditor(const std::wstring& name, tagMACROBUFFER& buffer)
{
    const std::wstring path = MacroFilePath(name);
    if (path.empty())
        return MacroFileResult::NameRefused;
    if (!ReadIniStruct(path, kMacroSection, EventsKey(0).c_str(), buffer.MacroEvents, sizeof buffer.MacroEvents))
        return MacroFileResult::Failed;
    return MacroFileResult::Ok;
}

int ConvertMacroToKeyInfo(const std::wstring& name, tagMACROKEY& key)
{
    std::memset(key.KeyInfo, 0, sizeof key.KeyInfo);
    const std::wstring path = MacroFilePath(name);
    if (path.empty())
        return 0;
    const int count = ReadIniInt(path, kMacroSection, kMacroIniCount, 0);
    if (count < 0)
        return count;
    tagMACROEVENT events[kMacroEventCapacity] = {};
    if (!ReadIniStruct(path, kMacroSection, EventsKey(0).c_str(), events, sizeof events))
        return 0;

    // A hand-edited "Count" may exceed the block; the block holds 80 entries.
    const int used = std::min(count, kMacroEventCapacity);
    int j = 0;
    for (int i = 0; i < used; ++i) {
        const tagMACROEVENT& e = events[i];
        uint8_t* out = &key.KeyInfo[2 * j];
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

void RefreshMacroKeys(tagGROUPCONFIG& group)
{
    for (int i = 0; i < kMacroKeyCount; ++i) {
        tagMACROKEY& key = group.MacroKey[i];
        const std::wstring name(key.MacroName, wcsnlen(key.MacroName, kMacroNameLength));
        if (key.ButtonFunc != kButtonFuncMacro || name.empty())
            continue;
        const int count = ConvertMacroToKeyInfo(name, key);
        if (count == -1)
            key.ButtonFunc = static_cast<uint8_t>(i + 1);
        else
            key.KeyNumber = static_cast<uint8_t>(count);
    }
}

bool ScanMacroList()
{
    std::vector<std::wstring>& list = MacroListStorage();
    list.clear();
    const std::wstring pattern = MacroFolder() + L"*" + kMacroFileExtension;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        std::wstring name = found.cFileName;
        RemoveEveryIniSuffix(name);
        list.push_back(name);
    } while (FindNextFileW(h, &found));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(h);
    return complete;
}

const std::vector<std::wstring>& MacroList()
{
    return MacroListStorage();
}

const std::wstring& CurrentMacroName()
{
    return CurrentNameStorage();
}

bool HasCurrentMacro()
{
    return !CurrentNameStorage().empty();
}

bool SetCurrentMacro(int index)
{
    const std::vector<std::wstring>& list = MacroListStorage();
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return false;
    CurrentNameStorage() = list[index];
    return true;
}

void SetCurrentMacroName(const std::wstring& name)
{
    CurrentNameStorage() = name;
}

void ClearCurrentMacro()
{
    CurrentNameStorage().clear();
}

bool DeleteCurrentMacro()
{
    if (MacroListStorage().empty() || !HasCurrentMacro())
        return false;
    const std::wstring path = MacroFilePath(CurrentMacroName());
    if (path.empty())
        return false;
    if (!DeleteFileW(path.c_str()) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    ScanMacroList();
    ClearCurrentMacro();
    return true;
}
