// Macro files and the program-wide list of macros.
#include "input/MacroFiles.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "model/DataFolder.h"
#include "model/FileVersions.h"
#include "model/IniAccess.h"
#include "input/MacroEditModel.h"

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

unsigned& MacroFileChangeCount()
{
    static unsigned count = 0;
    return count;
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

    // Composed whole and replaced in one step, so the driver host never
    // reads a half-written macro.
    CIniDocument ini;
    bool ok = ini.Load(path);
    if (ok) {
        const int count = std::clamp(buffer.MacroEventCount, 0, kMacroEventCapacity);
        ini.Set(kMacroSection, kMacroIniPath, path);
        ini.SetInt(kMacroSection, kMacroIniCount, count);
        // The format allows further blocks of 1000 events; the buffer never
        // fills more than the first.
        for (int block = 0; block <= count / kMacroEventsPerBlock; ++block)
            ini.SetStruct(kMacroSection, EventsKey(block).c_str(), buffer.MacroEvents, sizeof buffer.MacroEvents);
        // Only a change keeps a version: an apply rewrites the macro shown
        // even when it is the same.
        if (ini.Changed())
            NoteVersionError(KeepVersion(path, MacroVersionFolder()));
        ok = SaveIniDocument(ini, path).empty();
    }
    if (ok)
        ++MacroFileChangeCount();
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
    int used = std::min(count, kMacroEventCapacity);
    AddMissingReleasesTo(events, used);
    return ConvertMacroEvents(used, events, key.KeyInfo);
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
            key.KeyNumber = static_cast<uint8_t>(std::max(count, 0));
    }
}

void RefreshMacroKeys(tagCONFIGDATA& cfg)
{
    for (tagGROUPCONFIG& group : cfg.Group)
        RefreshMacroKeys(group);
}

unsigned MacroFileChanges()
{
    return MacroFileChangeCount();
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

bool DeleteMacro(const std::wstring& name)
{
    const std::wstring path = MacroFilePath(name);
    if (path.empty())
        return false;
    NoteVersionError(KeepVersion(path, MacroVersionFolder()));
    if (!DeleteFileW(path.c_str()) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    ++MacroFileChangeCount();
    ScanMacroList();
    if (CurrentMacroName() == name)
        ClearCurrentMacro();
    return true;
}

bool DeleteCurrentMacro()
{
    if (MacroListStorage().empty() || !HasCurrentMacro())
        return false;
    const std::wstring name = CurrentMacroName();
    return DeleteMacro(name);
}
