// Earlier versions of a file kept under Backups: their names, keeping and pruning.
#include "model/FileVersions.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "model/DataFolder.h"
#include "model/FileInPlace.h"
#include "model/FileReplace.h"

namespace {

thread_local std::wstring t_versionError;

std::pair<std::wstring, std::wstring> SplitName(const std::wstring& fileName)
{
    const size_t dot = fileName.find_last_of(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return {fileName, std::wstring()};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

bool ReadNumber(const std::wstring& text, size_t at, size_t digits, unsigned* value)
{
    if (at + digits > text.size())
        return false;
    unsigned v = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        v = v * 10 + static_cast<unsigned>(text[i] - L'0');
    }
    *value = v;
    return true;
}

bool SameNoCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && _wcsicmp(a.c_str(), b.c_str()) == 0;
}

std::wstring FileNameOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Every folder of path that is missing, the data folder's parents included.
bool MakeFolders(const std::wstring& folder)
{
    for (size_t at = folder.find_first_of(L"\\/", 3); at != std::wstring::npos;
         at = folder.find_first_of(L"\\/", at + 1)) {
        const std::wstring part = folder.substr(0, at);
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

std::vector<std::wstring> FolderFileNames(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((folder + L"*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

std::wstring VersionName(const std::wstring& fileName, const SYSTEMTIME& time, unsigned seq)
{
    const auto [stem, ext] = SplitName(fileName);
    wchar_t stamp[40];
    swprintf(stamp, 40, L" %04u-%02u-%02u %02u-%02u-%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
             time.wSecond);
    std::wstring name = stem + stamp;
    if (seq > 1)
        name += L" (" + std::to_wstring(seq) + L")";
    return name + ext;
}

bool ParseVersionName(const std::wstring& fileName, const std::wstring& versionName, unsigned long long* order,
                      SYSTEMTIME* time)
{
    const auto [stem, ext] = SplitName(fileName);
    const size_t stampLength = 20; // " YYYY-MM-DD HH-MM-SS"
    if (versionName.size() < stem.size() + stampLength + ext.size())
        return false;
    if (!SameNoCase(versionName.substr(0, stem.size()), stem) ||
        !SameNoCase(versionName.substr(versionName.size() - ext.size()), ext))
        return false;
    const std::wstring rest = versionName.substr(stem.size(), versionName.size() - stem.size() - ext.size());
    const wchar_t* shape = L" 0000-00-00 00-00-00";
    unsigned f[6];
    const size_t at[6] = {1, 6, 9, 12, 15, 18};
    const size_t digits[6] = {4, 2, 2, 2, 2, 2};
    for (size_t i = 0; i < stampLength; ++i) {
        if (i >= rest.size() || (shape[i] != L'0' && rest[i] != shape[i]))
            return false;
    }
    for (int i = 0; i < 6; ++i) {
        if (!ReadNumber(rest, at[i], digits[i], &f[i]))
            return false;
    }
    if (f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31 || f[3] > 23 || f[4] > 59 || f[5] > 59)
        return false;
    unsigned seq = 1;
    if (rest.size() > stampLength) {
        const std::wstring tail = rest.substr(stampLength);
        if (tail.size() < 4 || tail.compare(0, 2, L" (") != 0 || tail.back() != L')' || tail.size() > 9 ||
            !ReadNumber(tail, 2, tail.size() - 3, &seq) || seq < 2)
            return false;
    }
    if (order) {
        unsigned long long key = f[0];
        for (int i = 1; i < 6; ++i)
            key = key * 100 + f[i];
        *order = key * 1000000 + seq;
    }
    if (time) {
        *time = SYSTEMTIME{};
        time->wYear = static_cast<WORD>(f[0]);
        time->wMonth = static_cast<WORD>(f[1]);
        time->wDay = static_cast<WORD>(f[2]);
        time->wHour = static_cast<WORD>(f[3]);
        time->wMinute = static_cast<WORD>(f[4]);
        time->wSecond = static_cast<WORD>(f[5]);
    }
    return true;
}

std::wstring VersionedFileName(const std::wstring& versionName)
{
    const std::wstring ext = SplitName(versionName).second;
    // The stamp starts at a blank; the name before it may hold blanks too.
    for (size_t at = versionName.rfind(L' '); at != std::wstring::npos && at > 0;
         at = versionName.rfind(L' ', at - 1)) {
        const std::wstring candidate = versionName.substr(0, at) + ext;
        if (ParseVersionName(candidate, versionName))
            return candidate;
    }
    return std::wstring();
}

namespace {

// The versions of fileName among names, newest first.
std::vector<std::wstring> NewestFirst(const std::wstring& fileName, const std::vector<std::wstring>& names)
{
    std::vector<std::pair<unsigned long long, std::wstring>> versions;
    for (const std::wstring& name : names) {
        unsigned long long order = 0;
        if (ParseVersionName(fileName, name, &order))
            versions.emplace_back(order, name);
    }
    std::sort(versions.begin(), versions.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::wstring> sorted;
    for (auto& version : versions)
        sorted.push_back(std::move(version.second));
    return sorted;
}

} // namespace

std::vector<std::wstring> VersionsBeyond(const std::wstring& fileName, const std::vector<std::wstring>& names,
                                         size_t keep)
{
    std::vector<std::wstring> sorted = NewestFirst(fileName, names);
    if (sorted.size() <= keep)
        return {};
    return std::vector<std::wstring>(sorted.begin() + static_cast<std::ptrdiff_t>(keep), sorted.end());
}

std::vector<std::wstring> ListVersions(const std::wstring& folder, const std::wstring& fileName)
{
    return NewestFirst(fileName, FolderFileNames(folder));
}

std::wstring KeepVersionAt(const std::wstring& file, const std::wstring& folder, const SYSTEMTIME& time, size_t keep)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return std::wstring();
        return L"could not read " + file + L" to keep it";
    }
    if (!MakeFolders(folder))
        return L"could not create " + folder;
    const std::wstring fileName = FileNameOf(file);
    // One look at the folder serves the name and the pruning.
    std::vector<std::wstring> names = FolderFileNames(folder);
    auto taken = [&names](const std::wstring& name) {
        return std::any_of(names.begin(), names.end(), [&](const std::wstring& n) { return SameNoCase(n, name); });
    };
    unsigned seq = 1;
    // Two saves within one second keep two versions.
    while (taken(VersionName(fileName, time, seq)) && seq < 1000)
        ++seq;
    const std::wstring versionName = VersionName(fileName, time, seq);
    const std::wstring target = folder + versionName;
    std::wstring refusal = FileWriteRefusal(target);
    if (!refusal.empty())
        return refusal;
    // A version is a new file of its own name, never one a reader holds: a
    // plain copy, without the flushed replace the live file needs. A crash in
    // the copy leaves the live file whole, and a cut copy of config.ini is
    // passed over when the newest whole version is looked for.
    if (!CopyFileW(file.c_str(), target.c_str(), TRUE))
        return L"could not keep " + file + L" as " + target;
    names.push_back(versionName);
    for (const std::wstring& old : VersionsBeyond(fileName, names, keep))
        DeleteFileW((folder + old).c_str());
    return std::wstring();
}

std::wstring KeepVersion(const std::wstring& file, const std::wstring& folder)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return KeepVersionAt(file, folder, now);
}

std::wstring ConfigVersionFolder(const std::wstring& configFile)
{
    const size_t slash = configFile.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : configFile.substr(0, slash + 1)) + L"Backups\\";
}

std::wstring MacroVersionFolder()
{
    return GetDataFolder() + L"Backups\\Macros\\";
}

void NoteVersionError(const std::wstring& error)
{
    t_versionError = error;
}

std::wstring TakeVersionError()
{
    return std::exchange(t_versionError, std::wstring());
}
