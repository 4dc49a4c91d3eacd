// The text forms of INI values.
#include "model/IniText.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// 0..15 for a hexadecimal digit, -1 for anything else.
int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

} // namespace

bool ParseLeadingInt(const std::wstring& text, int* value)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        ++i;
    }
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9')
        return false;
    uint32_t acc = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        acc = acc * 10u + static_cast<uint32_t>(text[i] - L'0');
    if (negative)
        acc = 0u - acc;
    *value = static_cast<int>(acc);
    return true;
}

bool DecodeIniStruct(const std::wstring& text, void* buffer, unsigned size)
{
    if (text.size() != 2 * (static_cast<size_t>(size) + 1))
        return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(size) + 1);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
    }
    unsigned sum = 0;
    for (unsigned i = 0; i < size; ++i)
        sum += bytes[i];
    if ((sum & 0xFF) != bytes[size])
        return false;
    if (size > 0)
        std::memcpy(buffer, bytes.data(), size);
    return true;
}

std::wstring EncodeIniStruct(const void* buffer, unsigned size)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
    std::wstring text;
    text.reserve(2 * (static_cast<size_t>(size) + 1));
    unsigned sum = 0;
    auto put = [&](unsigned b) {
        text += kDigits[(b >> 4) & 15];
        text += kDigits[b & 15];
    };
    for (unsigned i = 0; i < size; ++i) {
        put(bytes[i]);
        sum += bytes[i];
    }
    put(sum & 0xFF);
    return text;
}
