// Replacing a whole file in one step, waiting out a reader, never torn.
#include "model/FileReplace.h"

#include <windows.h>

#include <atomic>
#include <cwchar>
#include <map>
#include <mutex>

#include "model/DataFolder.h"
#include "model/FileInPlace.h"
#include "model/FileSteps.h"

namespace {

std::atomic<long long> g_writeLimit{-1};
// How long a replace of a file that a reader holds is tried again.
std::atomic<unsigned> g_replaceWaitMs{1000};
std::atomic<unsigned long> g_replaces{0};
thread_local std::wstring t_lastError;

std::wstring SystemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n && text ? std::wstring(text, n) : std::wstring();
    if (text)
        LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    if (message.empty())
        message = L"error " + std::to_wstring(code);
    return message;
}

std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// The entry itself, not what it leads to: a dangling link is a link too.
// The attributes of an entry that exists are its own; only an entry they
// cannot be read for (missing, or a link whose target is) needs the slower
// directory search. *read takes the attributes when they could be read.
bool IsReparsePoint(const std::wstring& path, DWORD* read = nullptr)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (read)
        *read = attributes;
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(path.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    FindClose(h);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

unsigned long long TimeOf(const FILETIME& t)
{
    return static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
}

// A scratch file is a living writer's while the process of its number runs
// and was already running when the file was made: a number that a gone
// writer left is soon given to another process.
bool WriterAlive(DWORD pid, const FILETIME& made)
{
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return false;
    FILETIME started = {}, ended = {}, kernel = {}, user = {};
    bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    if (alive && GetProcessTimes(process, &started, &ended, &kernel, &user))
        alive = TimeOf(started) <= TimeOf(made);
    CloseHandle(process);
    return alive;
}

// Scratch files of writers that were killed mid-write would pile up; a
// write clears those of its own target.
void RemoveStaleScratchFiles(const std::wstring& path)
{
    const std::wstring folder = FolderOf(path);
    const std::wstring prefix = path.substr(folder.size()) + L".";
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileExW((path + L".*.tmp").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (h == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if (name.size() <= prefix.size() ||
            CompareStringOrdinal(name.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                                 static_cast<int>(prefix.size()), TRUE) != CSTR_EQUAL)
            continue;
        const DWORD pid = wcstoul(name.c_str() + prefix.size(), nullptr, 10);
        if (pid != 0 && !WriterAlive(pid, found.ftCreationTime))
            DeleteFileW((folder + name).c_str());
    } while (FindNextFileW(h, &found));
    FindClose(h);
}

// A writer can die at any moment, so clearing once per process would keep
// those of writers that died since; the first write of a target clears
// them, and so does every later one that comes a second or more after the
// last look, which spares a burst of saves the folder search.
void RemoveStaleScratchFilesNow(const std::wstring& path)
{
    static std::mutex lock;
    static std::map<std::wstring, ULONGLONG> lastLook;
    std::wstring key = path;
    CharUpperBuffW(&key[0], static_cast<DWORD>(key.size()));
    const ULONGLONG now = GetTickCount64();
    {
        const std::lock_guard<std::mutex> hold(lock);
        auto found = lastLook.find(key);
        if (found != lastLook.end() && now - found->second < 1000)
            return;
        lastLook[key] = now;
    }
    RemoveStaleScratchFiles(path);
}

bool SamePathStart(const std::wstring& a, const std::wstring& b, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        wchar_t x = a[i] == L'/' ? L'\\' : a[i];
        wchar_t y = b[i] == L'/' ? L'\\' : b[i];
        if (x != y && CompareStringOrdinal(&x, 1, &y, 1, TRUE) != CSTR_EQUAL)
            return false;
    }
    return true;
}

} // namespace

namespace filesteps {

std::wstring Failure(const wchar_t* step, const std::wstring& path, DWORD code)
{
    return std::wstring(step) + L" " + path + L": " + SystemMessage(code);
}

bool WriteAll(HANDLE h, const std::string& bytes, DWORD* code)
{
    size_t done = 0;
    const long long limit = g_writeLimit.load();
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(bytes.size() - done < (1u << 20) ? bytes.size() - done : (1u << 20));
        if (limit >= 0 && static_cast<long long>(done + chunk) > limit) {
            chunk = static_cast<DWORD>(limit > static_cast<long long>(done) ? limit - static_cast<long long>(done) : 0);
            DWORD written = 0;
            if (chunk)
                WriteFile(h, bytes.data() + done, chunk, &written, nullptr);
            *code = ERROR_DISK_FULL;
            return false;
        }
        DWORD written = 0;
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) {
            *code = GetLastError();
            return false;
        }
        if (written != chunk) {
            *code = ERROR_DISK_FULL;
            return false;
        }
        done += written;
    }
    return true;
}

void CountWrite()
{
    ++g_replaces;
}

} // namespace filesteps

void SetReplaceWaitForTest(unsigned ms)
{
    g_replaceWaitMs = ms;
}

void SetFileWriteLimitForTest(long long bytes)
{
    g_writeLimit = bytes;
}

std::wstring FileWriteRefusal(const std::wstring& path)
{
    if (path.size() >= MAX_PATH)
        return L"The path is too long: " + path;
    if (path.find_first_of(L"*?") != std::wstring::npos)
        return L"Not a file name: " + path;
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    const bool fileIsLink = IsReparsePoint(path, &attributes);
    if (!fileIsLink && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return L"A folder stands where the file should be: " + path;
    return LinkRefusal(path, GetDataFolder(), [&](const std::wstring& entry) {
        return entry.size() == path.size() ? fileIsLink : IsReparsePoint(entry);
    });
}

std::wstring LinkRefusal(const std::wstring& path, const std::wstring& dataFolder,
                         const std::function<bool(const std::wstring&)>& isLink)
{
    if (isLink(path))
        return L"Not written through a link: " + path;
    // Links at or above the data folder are the user's own layout (a moved
    // application-data folder); only those below it are refused.
    size_t from = dataFolder.size();
    if (from == 0 || path.size() <= from || !SamePathStart(path, dataFolder, from))
        return std::wstring();
    for (size_t slash = path.find_first_of(L"\\/", from); slash != std::wstring::npos;
         slash = path.find_first_of(L"\\/", from)) {
        if (slash > from && isLink(path.substr(0, slash)))
            return L"Not written through a linked folder: " + path.substr(0, slash);
        from = slash + 1;
    }
    return std::wstring();
}

tagFILESTAMP FileStampOf(const std::wstring& path)
{
    tagFILESTAMP stamp;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    stamp.Known = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) != FALSE;
    if (!stamp.Known) {
        const DWORD code = GetLastError();
        stamp.Missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
        return stamp;
    }
    stamp.Size = static_cast<unsigned long long>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    stamp.Written =
        static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32 | data.ftLastWriteTime.dwLowDateTime;
    return stamp;
}

unsigned long FileReplaceCount()
{
    return g_replaces.load();
}

std::wstring LastFileReplaceError()
{
    return t_lastError;
}

namespace {

// A file opened without delete sharing refuses to be replaced until it is
// closed; readers of config.ini hold it only for a moment.
bool HeldByReader(DWORD code)
{
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

bool MoveOver(const std::wstring& temp, const std::wstring& path, DWORD* code)
{
    const ULONGLONG deadline = GetTickCount64() + g_replaceWaitMs.load();
    DWORD pause = 1;
    for (;;) {
        if (MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        *code = GetLastError();
        if (!HeldByReader(*code) || GetTickCount64() >= deadline)
            return false;
        Sleep(pause);
        pause = pause < 32 ? pause * 2 : 50;
    }
}

} // namespace

std::wstring filesteps::Replace(const std::wstring& path, const std::string& bytes, tagFILESTAMP* written, bool inPlace)
{
    std::wstring refusal = FileWriteRefusal(path);
    if (!refusal.empty())
        return refusal;
    // A file another program holds open without write sharing stays its
    // own: the platform's writer could not have changed it either.
    HANDLE held = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held != INVALID_HANDLE_VALUE) {
        CloseHandle(held);
    } else {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
            return filesteps::Failure(L"Could not open", path, code);
    }
    RemoveStaleScratchFilesNow(path);
    // Unique per process and call, so two writers never share a scratch file.
    static std::atomic<unsigned> serial{0};
    const std::wstring temp =
        path + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial) + L".tmp";
    if (temp.size() >= MAX_PATH)
        return L"The path is too long: " + temp;
    HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return filesteps::Failure(L"Could not create", temp, GetLastError());
    DWORD code = 0;
    bool ok = filesteps::WriteAll(h, bytes, &code);
    const wchar_t* step = L"Could not write";
    if (ok && !FlushFileBuffers(h)) {
        code = GetLastError();
        step = L"Could not flush";
        ok = false;
    }
    if (!CloseHandle(h) && ok) {
        code = GetLastError();
        step = L"Could not close";
        ok = false;
    }
    // Taken while the scratch file is still ours alone: once in place, the
    // file may already be another writer's.
    if (ok && written)
        *written = FileStampOf(temp);
    bool replacing = false;
    if (ok && !MoveOver(temp, path, &code)) {
        step = L"Could not replace";
        replacing = true;
        ok = false;
    }
    if (!ok) {
        if (written)
            *written = tagFILESTAMP();
        DeleteFileW(temp.c_str());
        // A reader that still holds the file after the waits leaves writing
        // in place, which its sharing allows.
        if (replacing && inPlace && HeldByReader(code))
            return WriteFileInPlace(path, bytes, written);
        return filesteps::Failure(step, replacing ? path : temp, code);
    }
    filesteps::CountWrite();
    return std::wstring();
}

std::wstring ReplaceFileContent(const std::wstring& path, const std::string& bytes, tagFILESTAMP* written)
{
    if (written)
        *written = tagFILESTAMP();
    t_lastError = filesteps::Replace(path, bytes, written, true);
    return t_lastError;
}
