#pragma once
// The byte-block text that the structure writer stores: two upper-case
// hexadecimal digits per byte, then the low byte of their sum. Tests build
// valid and damaged values from it.
#include <cstdint>
#include <string>
#include <vector>

inline std::wstring HexBlock(const uint8_t* bytes, size_t size)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text;
    unsigned sum = 0;
    auto put = [&](unsigned b) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    };
    for (size_t i = 0; i < size; ++i) {
        put(bytes[i]);
        sum += bytes[i];
    }
    put(sum & 0xFF);
    return text;
}

inline std::wstring HexBlock(const std::vector<uint8_t>& bytes)
{
    return HexBlock(bytes.data(), bytes.size());
}
