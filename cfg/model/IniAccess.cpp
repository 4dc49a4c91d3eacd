#include "IniAccess.h"

#include <windows.h>

#include <vector>

namespace {

// The platform returns the default for a missing key; a value that no INI
// line can hold tells "missing" apart from "present but empty".
const wchar_t kMissing[] = L"\x01\x02missing\x02\x01";

constexpr DWORD kStringBuffer = 4096;

void FlushProfileCache(const std::wstring& file)
{
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
}

// New files start with a UTF-16LE byte-order mark (see the header).
void CreateUnicodeFileIfMissing(const std::wstring& file)
{
    // An empty file counts as missing: the platform would otherwise write it
    // as 8-bit text and names outside the code page would be lost.
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    LARGE_INTEGER size = {};
    if (GetFileSizeEx(h, &size) && size.QuadPart == 0) {
        static const unsigned char bom[2] = {0xFF, 0xFE};
        DWORD written = 0;
        WriteFile(h, bom, sizeof bom, &written, nullptr);
    }
    CloseHandle(h);
}

bool ReadRaw(const std::wstring& file, const wchar_t* section, const wchar_t* key, std::wstring* out)
{
    std::vector<wchar_t> buf(kStringBuffer, L'\0');
    DWORD n = GetPrivateProfileStringW(section, key, kMissing, buf.data(), kStringBuffer, file.c_str());
    std::wstring value(buf.data(), n);
    if (value == kMissing)
        return false;
    *out = value;
    return true;
}

} // namespace

int ReadIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int def)
{
    std::wstring text;
    int value = def;
    if (!ReadRaw(file, section, key, &text) || !ParseLeadingInt(text, &value))
        return def;
    return value;
}

std::wstring ReadIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                           const std::wstring& def)
{
    std::wstring text;
    if (!ReadRaw(file, section, key, &text))
        return def;
    return text;
}

bool ReadIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, void* buffer, unsigned size)
{
    // The platform is lenient about the length on some versions; the block is
    // only valid at exactly two digits per byte plus the checksum.
    std::wstring text;
    if (!ReadRaw(file, section, key, &text) || text.size() != 2 * (static_cast<size_t>(size) + 1))
        return false;
    // Decode into a scratch buffer so that a failed read never leaves part of
    // a block in the caller's field.
    std::vector<unsigned char> scratch(size);
    if (!GetPrivateProfileStructW(section, key, scratch.data(), size, file.c_str()))
        return false;
    if (size > 0)
        memcpy(buffer, scratch.data(), size);
    return true;
}

bool WriteIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int value)
{
    wchar_t text[16];
    wsprintfW(text, L"%d", value);
    return WriteIniString(file, section, key, text);
}

bool WriteIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    CreateUnicodeFileIfMissing(file);
    BOOL ok = WritePrivateProfileStringW(section, key, value.c_str(), file.c_str());
    FlushProfileCache(file);
    return ok != FALSE;
}

bool WriteIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, const void* buffer,
                    unsigned size)
{
    CreateUnicodeFileIfMissing(file);
    BOOL ok = WritePrivateProfileStructW(section, key, const_cast<void*>(buffer), size, file.c_str());
    FlushProfileCache(file);
    return ok != FALSE;
}
