// One INI file in memory, answered as the platform's reader would.
#include "model/IniDocument.h"

#include <windows.h>

#include <cwchar>

#include "model/FileReplace.h"
#include "model/IniText.h"

namespace {

const unsigned char kBomUtf8[] = {0xEF, 0xBB, 0xBF};
const unsigned char kBomUtf16LE[] = {0xFF, 0xFE};
const unsigned char kBomUtf16BE[] = {0xFE, 0xFF};

bool StartsWith(const std::string& bytes, const unsigned char* bom, size_t n)
{
    return bytes.size() >= n && memcmp(bytes.data(), bom, n) == 0;
}

// The platform's blank: the wide-character spaces and the old end-of-file
// mark.
bool IsBlank(wchar_t c)
{
    return c == 0x1A || iswspace(c);
}

std::wstring FromCodePage(UINT codePage, const char* data, size_t size)
{
    if (size == 0)
        return std::wstring();
    const int n = MultiByteToWideChar(codePage, 0, data, static_cast<int>(size), nullptr, 0);
    std::wstring text(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(codePage, 0, data, static_cast<int>(size), &text[0], n);
    return text;
}

std::string ToCodePage(UINT codePage, const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int n =
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), &bytes[0], n, nullptr, nullptr);
    return bytes;
}

std::wstring FromUtf16(const std::string& bytes, size_t offset, bool bigEndian)
{
    std::wstring text;
    text.reserve((bytes.size() - offset) / 2);
    for (size_t i = offset; i + 1 < bytes.size(); i += 2) {
        const unsigned char a = static_cast<unsigned char>(bytes[i]);
        const unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<wchar_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    }
    return text;
}

// Names and values end at an embedded NUL, as the platform's strings do.
std::wstring UpToNul(const wchar_t* begin, const wchar_t* end)
{
    const wchar_t* p = begin;
    while (p < end && *p != L'\0')
        ++p;
    return std::wstring(begin, p);
}

// A looked-up name with its surrounding blanks removed.
std::wstring TrimmedName(const wchar_t* name)
{
    const wchar_t* b = name;
    while (*b && IsBlank(*b))
        ++b;
    const wchar_t* e = b + wcslen(b);
    while (e > b && IsBlank(e[-1]))
        --e;
    return std::wstring(b, e);
}

// The upper-case form a plain-ASCII name compares by; false for any other
// name.
bool FoldAscii(const std::wstring& name, std::wstring* folded)
{
    folded->resize(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const wchar_t c = name[i];
        if (c >= 0x80)
            return false;
        (*folded)[i] = (c >= L'a' && c <= L'z') ? c - 32 : c;
    }
    return true;
}

// Below this many keys a section is searched name by name.
constexpr size_t kIndexFrom = 16;

bool SameName(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    // Names are nearly always plain ASCII, and a lookup compares with every
    // name before it; the platform's comparison is left for the rest.
    bool ascii = true;
    for (size_t i = 0; i < a.size() && ascii; ++i) {
        const wchar_t x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
        } else if (x != y) {
            const wchar_t ux = (x >= L'a' && x <= L'z') ? x - 32 : x;
            const wchar_t uy = (y >= L'a' && y <= L'z') ? y - 32 : y;
            if (ux != uy)
                return false;
        }
    }
    return ascii || CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                         TRUE) == CSTR_EQUAL;
}

} // namespace

bool CIniDocument::Load(const std::wstring& path, std::wstring* error)
{
    Parse(std::string());
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return true;
        if (error)
            *error = L"cannot open " + path;
        return false;
    }
    std::string bytes;
    LARGE_INTEGER size = {};
    bool ok = GetFileSizeEx(h, &size) != FALSE && size.QuadPart < 0x7FFFFFFF;
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        ok = bytes.empty() ||
             (ReadFile(h, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size());
    }
    CloseHandle(h);
    if (!ok) {
        if (error)
            *error = L"cannot read " + path;
        return false;
    }
    Parse(bytes);
    return true;
}

void CIniDocument::Parse(const std::string& bytes)
{
    m_sections.assign(1, Section());
    m_changed = false;
    std::wstring text;
    if (bytes.empty()) {
        m_encoding = IniEncoding::Utf16LE;
    } else if (StartsWith(bytes, kBomUtf8, sizeof kBomUtf8)) {
        m_encoding = IniEncoding::Utf8;
        text = FromCodePage(CP_UTF8, bytes.data() + 3, bytes.size() - 3);
    } else if (StartsWith(bytes, kBomUtf16LE, sizeof kBomUtf16LE)) {
        m_encoding = IniEncoding::Utf16LE;
        text = FromUtf16(bytes, 2, false);
    } else if (StartsWith(bytes, kBomUtf16BE, sizeof kBomUtf16BE)) {
        m_encoding = IniEncoding::Utf16BE;
        text = FromUtf16(bytes, 2, true);
    } else {
        m_encoding = IniEncoding::Ansi;
        text = FromCodePage(CP_ACP, bytes.data(), bytes.size());
    }

    const wchar_t* p = text.data();
    const wchar_t* end = p + text.size();
    while (p < end) {
        const wchar_t* b = p;
        while (p < end && *p != L'\n' && *p != L'\r')
            ++p;
        const wchar_t* e = p;
        while (p < end && (*p == L'\n' || *p == L'\r'))
            ++p;
        while (b < e && IsBlank(*b))
            ++b;
        while (e > b && IsBlank(e[-1]))
            --e;
        if (b >= e)
            continue;
        if (*b == L'[') {
            // The name runs to the last "]" of the line, without the blanks
            // around it.
            const wchar_t* close = e;
            while (close > b + 1 && close[-1] != L']')
                --close;
            if (close > b + 1) {
                const wchar_t* nb = b + 1;
                const wchar_t* ne = close - 1;
                while (nb < ne && IsBlank(*nb))
                    ++nb;
                while (ne > nb && IsBlank(ne[-1]))
                    --ne;
                Section s;
                s.name = UpToNul(nb, ne);
                m_sections.push_back(std::move(s));
                continue;
            }
        }
        Entry entry;
        const wchar_t* eq = b;
        while (eq < e && *eq != L'=')
            ++eq;
        if (eq < e) {
            const wchar_t* nameEnd = eq;
            while (nameEnd > b && IsBlank(nameEnd[-1]))
                --nameEnd;
            const wchar_t* v = eq + 1;
            while (v < e && IsBlank(*v))
                ++v;
            entry.name = UpToNul(b, nameEnd);
            entry.value = UpToNul(v, e);
            entry.hasValue = true;
        } else {
            entry.name = UpToNul(b, e);
        }
        m_sections.back().entries.push_back(std::move(entry));
    }
}

const CIniDocument::Section* CIniDocument::FindSection(const wchar_t* name) const
{
    const std::wstring wanted = TrimmedName(name);
    for (const Section& s : m_sections) {
        if (SameName(s.name, wanted))
            return &s;
    }
    return nullptr;
}

const CIniDocument::Entry* CIniDocument::FindEntry(const Section& s, const wchar_t* name) const
{
    const std::wstring wanted = TrimmedName(name);
    for (const Entry& entry : s.entries) {
        if (SameName(entry.name, wanted))
            return &entry;
    }
    return nullptr;
}

CIniDocument::Entry* CIniDocument::FindEntryToSet(Section& s, const std::wstring& name)
{
    std::wstring folded;
    if (s.entries.size() < kIndexFrom || !FoldAscii(name, &folded))
        return const_cast<Entry*>(FindEntry(s, name.c_str()));
    if (!s.indexed) {
        std::unordered_map<std::wstring, size_t> firstOf;
        std::wstring entryName;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            // A name beyond ASCII may still equal an ASCII one as the
            // platform compares: such a section is searched name by name.
            if (!FoldAscii(s.entries[i].name, &entryName))
                return const_cast<Entry*>(FindEntry(s, name.c_str()));
            firstOf.emplace(entryName, i);
        }
        s.firstOf = std::move(firstOf);
        s.indexed = true;
    }
    const auto it = s.firstOf.find(folded);
    return it == s.firstOf.end() ? nullptr : &s.entries[it->second];
}

bool CIniDocument::FindRaw(const wchar_t* section, const wchar_t* key, std::wstring* value) const
{
    const Section* s = FindSection(section);
    if (!s || TrimmedName(key).empty())
        return false;
    const Entry* entry = FindEntry(*s, key);
    if (!entry || !entry->hasValue)
        return false;
    *value = entry->value;
    return true;
}

namespace {

// What the platform's string lookup copies of a stored value into a buffer
// of `buffer` characters: one pair of matching quotes goes, the closing one
// only when the whole value fits the buffer.
std::wstring AsCopied(const std::wstring& value, size_t buffer)
{
    if (buffer == 0)
        return std::wstring();
    size_t start = 0;
    bool quoted = false;
    if (value.size() > 1 && (value[0] == L'"' || value[0] == L'\'') && value.back() == value[0]) {
        quoted = true;
        start = 1;
    }
    const size_t rest = value.size() - start;
    std::wstring out = value.substr(start, rest < buffer - 1 ? rest : buffer - 1);
    if (quoted && buffer >= rest && !out.empty())
        out.pop_back();
    return out;
}

} // namespace

std::wstring CIniDocument::GetString(const wchar_t* section, const wchar_t* key, const std::wstring& def,
                                     size_t buffer) const
{
    std::wstring value;
    return FindRaw(section, key, &value) ? AsCopied(value, buffer) : def;
}

int CIniDocument::GetInt(const wchar_t* section, const wchar_t* key, int def) const
{
    std::wstring text;
    if (!FindRaw(section, key, &text))
        return def;
    int value = def;
    return ParseLeadingInt(AsCopied(text, kStringBuffer), &value) ? value : def;
}

bool CIniDocument::GetStruct(const wchar_t* section, const wchar_t* key, void* buffer, unsigned size) const
{
    std::wstring text;
    return FindRaw(section, key, &text) && DecodeIniStruct(text, buffer, size);
}

bool CIniDocument::Set(const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    size_t lead = 0;
    while (lead < value.size() && IsBlank(value[lead]))
        ++lead;
    const std::wstring stored = UpToNul(value.data() + lead, value.data() + value.size());
    const std::wstring sectionName = TrimmedName(section);
    const std::wstring keyName = TrimmedName(key);

    Section* s = const_cast<Section*>(FindSection(section));
    if (!s) {
        Section added;
        added.name = sectionName;
        m_sections.push_back(std::move(added));
        s = &m_sections.back();
    }
    Entry* entry = FindEntryToSet(*s, keyName);
    if (!entry) {
        Entry added;
        added.name = keyName;
        s->entries.push_back(std::move(added));
        entry = &s->entries.back();
        std::wstring folded;
        if (s->indexed && FoldAscii(keyName, &folded)) {
            s->firstOf.emplace(std::move(folded), s->entries.size() - 1);
        } else if (s->indexed) {
            s->indexed = false;
            s->firstOf.clear();
        }
    }
    if (entry->hasValue && entry->value == stored)
        return false;
    entry->value = stored;
    entry->hasValue = true;
    m_changed = true;
    return true;
}

bool CIniDocument::SetInt(const wchar_t* section, const wchar_t* key, int value)
{
    return Set(section, key, std::to_wstring(value));
}

bool CIniDocument::SetStruct(const wchar_t* section, const wchar_t* key, const void* buffer, unsigned size)
{
    return Set(section, key, EncodeIniStruct(buffer, size));
}

std::string CIniDocument::Compose() const
{
    std::wstring text;
    for (const Section& s : m_sections) {
        if (!s.name.empty())
            text += L"[" + s.name + L"]\r\n";
        for (const Entry& entry : s.entries) {
            text += entry.name;
            if (entry.hasValue)
                text += L"=" + entry.value;
            text += L"\r\n";
        }
    }
    switch (m_encoding) {
    case IniEncoding::Ansi:
        return ToCodePage(CP_ACP, text);
    case IniEncoding::Utf8:
        return std::string(reinterpret_cast<const char*>(kBomUtf8), sizeof kBomUtf8) + ToCodePage(CP_UTF8, text);
    case IniEncoding::Utf16LE:
    case IniEncoding::Utf16BE: {
        const bool big = m_encoding == IniEncoding::Utf16BE;
        std::string bytes(reinterpret_cast<const char*>(big ? kBomUtf16BE : kBomUtf16LE), 2);
        bytes.reserve(2 + 2 * text.size());
        for (wchar_t c : text) {
            const char lo = static_cast<char>(c & 0xFF);
            const char hi = static_cast<char>((c >> 8) & 0xFF);
            bytes += big ? hi : lo;
            bytes += big ? lo : hi;
        }
        return bytes;
    }
    }
    return std::string();
}

std::wstring SaveIniDocument(const CIniDocument& doc, const std::wstring& path)
{
    if (!doc.Changed())
        return std::wstring();
    return ReplaceFileContent(path, doc.Compose());
}
