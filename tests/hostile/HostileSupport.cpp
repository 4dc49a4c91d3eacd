#include "HostileSupport.h"

#include <shlobj.h>

#include <random>

#include "model/DataFolder.h"

namespace hostile {

void ScratchDataFolderTest::SetUp()
{
    m_oldData = GetDataFolder();
    data = root.File(L"data\\");
    CreateDirectoryW(data.c_str(), nullptr);
    CreateDirectoryW((data + L"Macros").c_str(), nullptr);
    SetDataFolder(data);
}

void ScratchDataFolderTest::TearDown()
{
    SetDataFolder(m_oldData);
}

std::string Utf16File(const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

std::vector<Blob> DamagedVariants(const std::string& good)
{
    std::mt19937 rng(20261224);
    auto random = [&](size_t n) {
        std::string s(n, '\0');
        for (char& c : s)
            c = static_cast<char>(rng() & 0xFF);
        return s;
    };
    std::vector<Blob> v;
    v.push_back({"empty", ""});
    v.push_back({"bom only", "\xFF\xFE"});
    // An odd length cuts a UTF-16 character in two.
    v.push_back({"cut mid-character", good.substr(0, (good.size() / 2) | 1)});
    v.push_back({"cut at two thirds", good.substr(0, good.size() * 2 / 3)});
    v.push_back({"random", random(4096)});
    v.push_back({"random after bom", "\xFF\xFE" + random(4096)});
    v.push_back({"nuls", std::string(4096, '\0')});
    std::wstring endless = L"[Setting]\r\nProfile=";
    endless.append(200000, L'9');
    v.push_back({"endless line", Utf16File(endless)});
    std::string huge = good;
    while (huge.size() < 20u * 1024 * 1024)
        huge += random(64 * 1024);
    v.push_back({"20 MB", huge});
    return v;
}

namespace {

uint64_t Hash(const std::string& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

void Walk(const std::wstring& root, const std::wstring& rel, const std::wstring& excluded, Snapshot& out)
{
    WIN32_FIND_DATAW fd;
    HANDLE find = FindFirstFileW((root + rel + L"*").c_str(), &fd);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = fd.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const bool folder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::wstring path = rel + name + (folder ? L"\\" : L"");
        if (!excluded.empty() && _wcsnicmp(path.c_str(), excluded.c_str(), excluded.size()) == 0)
            continue;
        if (folder) {
            out[path] = {0, 0};
            Walk(root, path, excluded, out);
        } else {
            const std::string bytes = testsupport::ReadFileBytes(root + path);
            out[path] = {bytes.size(), Hash(bytes)};
        }
    } while (FindNextFileW(find, &fd));
    FindClose(find);
}

} // namespace

Snapshot TakeSnapshot(const std::wstring& root, const std::wstring& excluded)
{
    Snapshot s;
    Walk(root, L"", excluded, s);
    return s;
}

std::wstring Difference(const Snapshot& before, const Snapshot& after)
{
    std::wstring d;
    for (const auto& [path, info] : before) {
        auto it = after.find(path);
        if (it == after.end())
            d += L"deleted " + path + L"\n";
        else if (it->second != info)
            d += L"changed " + path + L"\n";
    }
    for (const auto& [path, info] : after)
        if (before.find(path) == before.end())
            d += L"created " + path + L"\n";
    return d;
}

std::string IniProblem(const std::wstring& path)
{
    const std::string bytes = testsupport::ReadFileBytes(path);
    if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE')
        return "no UTF-16LE byte-order mark";
    if (bytes.size() % 2 != 0)
        return "odd length: a character is cut";
    std::wstring text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (!text.empty() && text.back() != L'\n')
        return "last line not ended";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        start = end + 1;
        if (line.empty() || (line.front() == L'[' && line.back() == L']') || line.find(L'=') != std::wstring::npos)
            continue;
        return "not an INI line: " + std::string(line.begin(), line.begin() + std::min<size_t>(line.size(), 40));
    }
    return std::string();
}

std::wstring PrefixDataFolder()
{
    wchar_t appData[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, appData);
    return std::wstring(appData) + L"\\Qarvo Strixon\\";
}

FileBackup::FileBackup(std::wstring file) : m_file(std::move(file)), m_had(testsupport::FileExists(m_file))
{
    if (m_had)
        m_bytes = testsupport::ReadFileBytes(m_file);
}

FileBackup::~FileBackup()
{
    if (m_had)
        testsupport::WriteFileBytes(m_file, m_bytes);
    else
        DeleteFileW(m_file.c_str());
}

} // namespace hostile
