// Writing a held file in place behind a recovery copy, and mending what a kill left.
#include "model/FileInPlace.h"

#include <cstdio>
#include <cstdlib>

#include "model/FileReplace.h"
#include "model/FileSteps.h"

namespace {

constexpr char kRecoveryMagic[] = "STRIXON-RECOVERY 1 ";

unsigned long long HashOf(const std::string& bytes)
{
    unsigned long long hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// What a whole recovery copy says: the content written in place, by size
// and hash, and the old bytes themselves.
struct RecoveryCopy {
    size_t NewSize = 0;
    unsigned long long NewHash = 0;
    std::string Old;
};

bool ParseRecoveryCopy(const std::string& bytes, RecoveryCopy* copy)
{
    const size_t magic = sizeof kRecoveryMagic - 1;
    const size_t end = bytes.find("\r\n");
    if (end == std::string::npos || bytes.compare(0, magic, kRecoveryMagic) != 0)
        return false;
    const std::string header = bytes.substr(magic, end - magic);
    unsigned long long newSize = 0, newHash = 0, oldSize = 0, oldHash = 0;
    char tail = 0;
    if (std::sscanf(header.c_str(), "%llu %llx %llu %llx%c", &newSize, &newHash, &oldSize, &oldHash, &tail) != 4)
        return false;
    if (bytes.size() - end - 2 != oldSize)
        return false;
    copy->Old = bytes.substr(end + 2);
    copy->NewSize = static_cast<size_t>(newSize);
    copy->NewHash = newHash;
    return HashOf(copy->Old) == oldHash;
}

// Writes a whole file anew, flushed, without a scratch file: a copy cut by a
// kill fails its own check and is not used.
std::wstring WriteFlushed(const std::wstring& path, const std::string& bytes)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return filesteps::Failure(L"Could not create", path, GetLastError());
    DWORD code = 0;
    bool ok = filesteps::WriteAll(h, bytes, &code);
    if (ok && !FlushFileBuffers(h)) {
        code = GetLastError();
        ok = false;
    }
    CloseHandle(h);
    if (ok)
        return std::wstring();
    DeleteFileW(path.c_str());
    return filesteps::Failure(L"Could not write", path, code);
}

// The handle's file from its start becomes bytes, flushed.
bool OverwriteThrough(HANDLE h, const std::string& bytes, DWORD* code)
{
    LARGE_INTEGER start = {};
    if (!SetFilePointerEx(h, start, nullptr, FILE_BEGIN) || !filesteps::WriteAll(h, bytes, code) || !SetEndOfFile(h) ||
        !FlushFileBuffers(h)) {
        if (*code == 0)
            *code = GetLastError();
        return false;
    }
    return true;
}

bool ReadThrough(HANDLE h, std::string* bytes, DWORD* code)
{
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(h, &size) || size.QuadPart >= 0x7FFFFFFF) {
        *code = size.QuadPart >= 0x7FFFFFFF ? ERROR_FILE_TOO_LARGE : GetLastError();
        return false;
    }
    bytes->resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    if (!bytes->empty() &&
        (!ReadFile(h, &(*bytes)[0], static_cast<DWORD>(bytes->size()), &got, nullptr) || got != bytes->size())) {
        *code = got != bytes->size() ? ERROR_HANDLE_EOF : GetLastError();
        return false;
    }
    return true;
}

// Size and last-write time alone: the platform's whole information query
// asks for the volume as well, which costs more than the read.
void StampThrough(HANDLE h, tagFILESTAMP* stamp)
{
    *stamp = tagFILESTAMP();
    LARGE_INTEGER size = {};
    FILETIME written = {};
    if (!GetFileSizeEx(h, &size) || !GetFileTime(h, nullptr, nullptr, &written))
        return;
    stamp->Known = true;
    stamp->Size = static_cast<unsigned long long>(size.QuadPart);
    stamp->Written = static_cast<unsigned long long>(written.dwHighDateTime) << 32 | written.dwLowDateTime;
}

HANDLE OpenShared(const std::wstring& path, DWORD access)
{
    // No delete sharing: nobody renames the file away while it is written.
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsRecoveryName(const std::wstring& name)
{
    const std::wstring tail = RecoveryPathOf(std::wstring());
    return name.size() > tail.size() &&
           CompareStringOrdinal(name.c_str() + name.size() - tail.size(), -1, tail.c_str(), -1, TRUE) == CSTR_EQUAL;
}

} // namespace

std::string RecoveryCopyOf(const std::string& next, const std::string& old)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s%zu %016llx %zu %016llx\r\n", kRecoveryMagic, next.size(), HashOf(next),
                  old.size(), HashOf(old));
    return line + old;
}

std::wstring RecoveryPathOf(const std::wstring& path)
{
    return path + L".recovery";
}

bool ReadWholeFile(const std::wstring& path, std::string* bytes, unsigned long* code, tagFILESTAMP* stamp)
{
    bytes->clear();
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD why = 0;
    bool ok = h != INVALID_HANDLE_VALUE;
    if (!ok)
        why = GetLastError();
    else
        ok = ReadThrough(h, bytes, &why);
    if (ok && stamp)
        StampThrough(h, stamp);
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    if (!ok)
        bytes->clear();
    if (code)
        *code = why;
    return ok;
}

std::wstring WriteFileInPlace(const std::wstring& path, const std::string& bytes, tagFILESTAMP* written)
{
    if (written)
        *written = tagFILESTAMP();
    const std::wstring recovery = RecoveryPathOf(path);
    std::wstring refusal = FileWriteRefusal(recovery);
    if (!refusal.empty())
        return refusal;
    HANDLE h = OpenShared(path, GENERIC_READ | GENERIC_WRITE);
    if (h == INVALID_HANDLE_VALUE)
        return filesteps::Failure(L"Could not open", path, GetLastError());
    std::string old;
    DWORD code = 0;
    if (!ReadThrough(h, &old, &code)) {
        CloseHandle(h);
        return filesteps::Failure(L"Could not read", path, code);
    }
    std::wstring error = WriteFlushed(recovery, RecoveryCopyOf(bytes, old));
    if (!error.empty()) {
        CloseHandle(h);
        return error;
    }
    if (!OverwriteThrough(h, bytes, &code)) {
        error = filesteps::Failure(L"Could not write", path, code);
        // The old bytes back while the handle is still ours; when even that
        // fails the recovery copy stays for the next start.
        DWORD again = 0;
        if (OverwriteThrough(h, old, &again))
            DeleteFileW(recovery.c_str());
        CloseHandle(h);
        return error;
    }
    if (written)
        StampThrough(h, written);
    CloseHandle(h);
    DeleteFileW(recovery.c_str());
    filesteps::CountWrite();
    return std::wstring();
}

RecoveryOutcome RecoverInterruptedWrite(const std::wstring& path)
{
    const std::wstring recovery = RecoveryPathOf(path);
    std::string copyBytes;
    if (!ReadWholeFile(recovery, &copyBytes))
        return RecoveryOutcome::Nothing;
    RecoveryCopy copy;
    std::string now;
    // A cut copy was never followed by a write of the file itself.
    if (!ParseRecoveryCopy(copyBytes, &copy)) {
        DeleteFileW(recovery.c_str());
        return RecoveryOutcome::Nothing;
    }
    if (ReadWholeFile(path, &now) && ((now.size() == copy.NewSize && HashOf(now) == copy.NewHash) || now == copy.Old)) {
        DeleteFileW(recovery.c_str());
        return RecoveryOutcome::Nothing;
    }
    // Without the replace's own in-place write: that would put the damaged
    // bytes in the recovery copy. This copy already holds the old bytes, so
    // a file still held is written in place under its cover.
    if (!FileWriteRefusal(path).empty())
        return RecoveryOutcome::Failed;
    bool restored = filesteps::Replace(path, copy.Old, nullptr, false).empty();
    if (!restored) {
        HANDLE h = OpenShared(path, GENERIC_WRITE);
        DWORD code = 0;
        restored = h != INVALID_HANDLE_VALUE && OverwriteThrough(h, copy.Old, &code);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    if (!restored)
        return RecoveryOutcome::Failed;
    DeleteFileW(recovery.c_str());
    return RecoveryOutcome::Restored;
}

tagRECOVERYREPORT RecoverFolder(const std::wstring& folder, const std::vector<std::wstring>& subfolders)
{
    tagRECOVERYREPORT report;
    std::vector<std::wstring> places{std::wstring()};
    places.insert(places.end(), subfolders.begin(), subfolders.end());
    for (const std::wstring& place : places) {
        WIN32_FIND_DATAW found;
        HANDLE h = FindFirstFileExW((folder + place + L"*" + RecoveryPathOf(std::wstring())).c_str(), FindExInfoBasic,
                                    &found, FindExSearchNameMatch, nullptr, 0);
        if (h == INVALID_HANDLE_VALUE)
            continue;
        std::vector<std::wstring> names;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsRecoveryName(found.cFileName))
                names.push_back(found.cFileName);
        } while (FindNextFileW(h, &found));
        FindClose(h);
        for (const std::wstring& name : names) {
            const std::wstring target = place + name.substr(0, name.size() - RecoveryPathOf(std::wstring()).size());
            switch (RecoverInterruptedWrite(folder + target)) {
            case RecoveryOutcome::Restored:
                report.Restored.push_back(target);
                break;
            case RecoveryOutcome::Failed:
                report.Failed.push_back(target);
                break;
            case RecoveryOutcome::Nothing:
                break;
            }
        }
    }
    return report;
}

std::wstring RecoveryNotice(const tagRECOVERYREPORT& report)
{
    auto list = [](const std::vector<std::wstring>& names) {
        std::wstring text;
        for (const std::wstring& name : names)
            text += (text.empty() ? L"" : L", ") + name;
        return text;
    };
    std::wstring notice;
    if (!report.Restored.empty())
        notice =
            L"An interrupted save had damaged " + list(report.Restored) + L"; restored from the copy kept before it.";
    if (!report.Failed.empty())
        notice += (notice.empty() ? L"" : L" ") + std::wstring(L"Could not restore ") + list(report.Failed) +
                  L" from its recovery copy.";
    return notice;
}
