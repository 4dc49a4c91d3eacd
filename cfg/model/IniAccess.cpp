#include "IniAccess.h"

#include <windows.h>

#include <list>
#include <memory>
#include <mutex>

#include "FileReplace.h"
#include "IniDocument.h"

namespace {

// A parsed file and the stamp it had when read. The stamp holds the
// process's count of replaced files too, so that a replace here is never
// missed when it left size and time as they were.
struct CachedFile {
    std::wstring path;
    ULONGLONG size = 0;
    FILETIME written = {};
    bool exists = false;
    unsigned long replaces = 0;
    std::shared_ptr<const CIniDocument> doc;
};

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

void Stamp(const std::wstring& path, CachedFile& stamp)
{
    // Counted before the look at the file: a replace between the two makes
    // the next read load again rather than keep what it missed.
    stamp.replaces = FileReplaceCount();
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    stamp.exists = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) != FALSE;
    stamp.size = stamp.exists ? (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow) : 0;
    stamp.written = stamp.exists ? data.ftLastWriteTime : FILETIME{};
}

bool SameStamp(const CachedFile& a, const CachedFile& b)
{
    return a.replaces == b.replaces && a.exists == b.exists && a.size == b.size &&
           CompareFileTime(&a.written, &b.written) == 0;
}

std::shared_ptr<const CIniDocument> Document(const std::wstring& path)
{
    CachedFile now;
    Stamp(path, now);
    std::lock_guard<std::mutex> guard(CacheLock());
    std::list<CachedFile>& cache = Cache();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (CompareStringOrdinal(it->path.c_str(), -1, path.c_str(), -1, TRUE) != CSTR_EQUAL)
            continue;
        if (SameStamp(*it, now)) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().doc;
        }
        cache.erase(it);
        break;
    }
    auto doc = std::make_shared<CIniDocument>();
    doc->Load(path);
    now.path = path;
    now.doc = doc;
    cache.push_front(std::move(now));
    if (cache.size() > kCachedFiles)
        cache.pop_back();
    return doc;
}

bool WriteOne(const std::wstring& file, const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    CIniDocument doc;
    if (!doc.Load(file))
        return false;
    doc.Set(section, key, value);
    return SaveIniDocument(doc, file).empty();
}

} // namespace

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

bool WriteIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    return WriteOne(file, section, key, value);
}

bool WriteIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, const void* buffer,
                    unsigned size)
{
    return WriteOne(file, section, key, EncodeIniStruct(buffer, size));
}
