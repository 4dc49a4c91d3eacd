// Single-key INI access for config.ini, profile, macro and skin files.
#include "model/IniAccess.h"

#include <windows.h>

#include <list>
#include <memory>
#include <mutex>

#include "model/FileInPlace.h"
#include "model/FileReplace.h"
#include "model/IniDocument.h"

namespace {

// A parsed file and the stamp it had when read. The stamp holds the
// process's count of replaced files too, so that a replace here is never
// missed when it left size and time as they were.
struct CachedFile {
    std::wstring path;
    tagFILESTAMP stamp;
    unsigned long replaces = 0;
    // False for a file that exists but could not be read: its document is
    // empty, which a reader takes as all defaults but a writer must not
    // write back.
    bool readable = true;
    std::shared_ptr<const CIniDocument> doc;
    // A time stamp is proof of no change only once the file system's clock
    // has moved on from it: another program's write within the same tick
    // (two seconds on FAT) leaves an equal stamp, and a same-size one an
    // equal size too. Until then the file's bytes are read and compared
    // with these, the bytes the document stands for.
    bool settled = false;
    std::string bytes;
};

// The coarsest clock a data folder's file system may have (FAT's).
constexpr unsigned long long kStampTick = 2ull * 10000000ull;

unsigned long long SystemNow()
{
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    return static_cast<unsigned long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime;
}

// A stamp of before the current clock tick can no longer be given again.
bool Settled(const tagFILESTAMP& stamp, unsigned long long now)
{
    return stamp.Known && now > stamp.Written && now - stamp.Written > kStampTick;
}

constexpr size_t kCachedFiles = 8;

std::mutex& CacheLock()
{
    static std::mutex lock;
    return lock;
}
std::list<CachedFile>& Cache()
{
    static std::list<CachedFile> cache;
    return cache;
}

bool SameStamp(const CachedFile& a, const CachedFile& b)
{
    return a.replaces == b.replaces && a.stamp.Known == b.stamp.Known && a.stamp.Size == b.stamp.Size &&
           a.stamp.Written == b.stamp.Written;
}

// Puts the entry first in the cache, in place of any other of its file.
// The caller holds the cache's lock.
void Keep(CachedFile entry)
{
    std::list<CachedFile>& cache = Cache();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (CompareStringOrdinal(it->path.c_str(), -1, entry.path.c_str(), -1, TRUE) == CSTR_EQUAL) {
            cache.erase(it);
            break;
        }
    }
    cache.push_front(std::move(entry));
    if (cache.size() > kCachedFiles)
        cache.pop_back();
}

CachedFile* Find(const std::wstring& path)
{
    for (CachedFile& entry : Cache()) {
        if (CompareStringOrdinal(entry.path.c_str(), -1, path.c_str(), -1, TRUE) == CSTR_EQUAL)
            return &entry;
    }
    return nullptr;
}

// The file's parsed content as it stands now; *readable (when given) tells
// whether it could be read.
std::shared_ptr<const CIniDocument> Document(const std::wstring& path, bool* readable = nullptr,
                                             std::wstring* error = nullptr)
{
    CachedFile now;
    // Counted before the look at the file: a replace between the two makes
    // the next read load again rather than keep what it missed.
    now.replaces = FileReplaceCount();
    const unsigned long long clock = SystemNow();
    CachedFile kept;
    {
        std::lock_guard<std::mutex> guard(CacheLock());
        if (CachedFile* entry = Find(path); entry && entry->readable)
            kept = *entry;
    }
    if (kept.doc && kept.settled) {
        now.stamp = FileStampOf(path);
        if (SameStamp(kept, now)) {
            if (readable)
                *readable = true;
            return kept.doc;
        }
    }
    // The file's own stamp, from the handle it is read through. The clock
    // was read before: a write after that look is of a later tick than a
    // settled stamp.
    std::string bytes;
    DWORD code = 0;
    const bool read = ReadWholeFile(path, &bytes, &code, &now.stamp);
    if (!read)
        now.stamp = FileStampOf(path);
    now.settled = read ? Settled(now.stamp, clock) : now.stamp.Missing;
    // Equal bytes prove what the stamp cannot, whatever was replaced since.
    if (kept.doc && !kept.settled && read && bytes == kept.bytes) {
        if (readable)
            *readable = true;
        std::lock_guard<std::mutex> guard(CacheLock());
        if (CachedFile* entry = Find(path); entry && entry->doc == kept.doc) {
            entry->stamp = now.stamp;
            entry->replaces = now.replaces;
            entry->settled = now.settled;
            if (now.settled)
                entry->bytes.clear();
        }
        return kept.doc;
    }
    auto doc = std::make_shared<CIniDocument>();
    // A file that is not there reads as empty, as its load would.
    now.readable = read || code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    doc->Parse(bytes);
    if (!now.readable && error)
        *error = L"cannot read " + path;
    if (!now.settled)
        now.bytes = std::move(bytes);
    now.path = path;
    now.doc = doc;
    if (readable)
        *readable = now.readable;
    std::lock_guard<std::mutex> guard(CacheLock());
    Keep(std::move(now));
    return doc;
}

bool WriteOne(const std::wstring& file, const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    CIniDocument doc;
    if (!LoadIniDocumentCached(file, &doc))
        return false;
    doc.Set(section, key, value);
    return SaveIniDocumentCached(std::move(doc), file).empty();
}

} // namespace

bool LoadIniDocumentCached(const std::wstring& file, CIniDocument* doc, std::wstring* error)
{
    bool readable = false;
    const std::shared_ptr<const CIniDocument> found = Document(file, &readable, error);
    if (!readable) {
        doc->Parse(std::string());
        return false;
    }
    *doc = *found;
    return true;
}

std::wstring SaveIniDocumentCached(CIniDocument doc, const std::wstring& file)
{
    if (!doc.Changed())
        return std::wstring();
    tagFILESTAMP stamp;
    std::string bytes = doc.Compose();
    std::wstring error = ReplaceFileContent(file, bytes, &stamp);
    if (!error.empty() || !stamp.Known)
        return error;
    CachedFile entry;
    entry.path = file;
    entry.bytes = std::move(bytes);
    // Counted after the replace, so only a later one makes the entry stale.
    entry.replaces = FileReplaceCount();
    entry.stamp = stamp;
    doc.MarkSaved();
    entry.doc = std::make_shared<const CIniDocument>(std::move(doc));
    std::lock_guard<std::mutex> guard(CacheLock());
    Keep(std::move(entry));
    return error;
}

int ReadIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int def)
{
    return Document(file)->GetInt(section, key, def);
}

std::wstring ReadIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                           const std::wstring& def)
{
    return Document(file)->GetString(section, key, def);
}

bool ReadIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, void* buffer, unsigned size)
{
    return Document(file)->GetStruct(section, key, buffer, size);
}

bool WriteIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int value)
{
    return WriteOne(file, section, key, std::to_wstring(value));
}
