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

namespace {

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                                        static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The checks both a rename and a copy make before they touch a file.
MacroMoveResult CheckMove(const std::wstring& from, const std::wstring& to)
{
    if (MacroFilePath(from).empty() || MacroFilePath(to).empty())
        return MacroMoveResult::NameRefused;
    if (!MacroFileExists(from))
        return MacroMoveResult::Missing;
    if (MacroFileExists(to) && !SameName(from, to))
        return MacroMoveResult::Exists;
    return MacroMoveResult::Ok;
}

// A macro file names its own path; the moved or copied one names its new
// place. The events are what matters, so a failure here fails nothing.
void NameOwnPath(const std::wstring& path)
{
    CIniDocument ini;
    if (!ini.Load(path))
        return;
    ini.Set(kMacroSection, kMacroIniPath, path);
    if (ini.Changed())
        SaveIniDocument(ini, path);
}

MacroMoveResult AfterMove(bool moved, const std::wstring& to)
{
    if (!moved) {
        ScanMacroList();
        return MacroMoveResult::Failed;
    }
    NameOwnPath(MacroFilePath(to));
    ++MacroFileChangeCount();
    ScanMacroList();
    return MacroMoveResult::Ok;
}

} // namespace

MacroMoveResult RenameMacroFile(const std::wstring& from, const std::wstring& to)
{
    const MacroMoveResult check = CheckMove(from, to);
    if (check != MacroMoveResult::Ok)
        return check;
    if (from == to)
        return MacroMoveResult::Ok;
    const std::wstring path = MacroFilePath(from);
    // The old name's file can be brought back from the versions, as after a
    // delete.
    NoteVersionError(KeepVersion(path, MacroVersionFolder()));
    // Never replaces: a file of the new name that appeared since the check
    // stays, and so does the old one.
    const std::wstring target = MacroFilePath(to);
    bool moved = false;
    if (SameName(from, to)) {
        // A change of case alone: a file system that keeps the case may see
        // the same file at the target and leave the name as it was, so the
        // file goes by a scratch name.
        const std::wstring scratch = path + L".rename.tmp";
        moved = MoveFileExW(path.c_str(), scratch.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
        if (moved && !MoveFileExW(scratch.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            MoveFileExW(scratch.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH);
            moved = false;
        }
    } else {
        moved = MoveFileExW(path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    }
    const MacroMoveResult result = AfterMove(moved, to);
    if (result == MacroMoveResult::Ok && SameName(CurrentMacroName(), from))
        SetCurrentMacroName(to);
    return result;
}

MacroMoveResult CopyMacroFile(const std::wstring& from, const std::wstring& to)
{
    const MacroMoveResult check = CheckMove(from, to);
    if (check != MacroMoveResult::Ok)
        return check;
    if (SameName(from, to))
        return MacroMoveResult::Exists;
    return AfterMove(CopyFileW(MacroFilePath(from).c_str(), MacroFilePath(to).c_str(), TRUE) != FALSE, to);
}

bool DeleteCurrentMacro()
{
    if (MacroListStorage().empty() || !HasCurrentMacro())
        return false;
    const std::wstring name = CurrentMacroName();
    return DeleteMacro(name);
}
