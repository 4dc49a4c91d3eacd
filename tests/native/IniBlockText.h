#pragma once
// The byte-block text that the structure writer stores (EncodeIniStruct) and
// the ways a stored value can be damaged.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/IniText.h"

inline std::wstring HexBlock(const std::vector<uint8_t>& bytes)
{
    return EncodeIniStruct(bytes.data(), static_cast<unsigned>(bytes.size()));
}

// Values that no reader may take, each made from a valid block text (of at
// least three bytes), with what was done to it.
inline std::vector<std::pair<const char*, std::wstring>> DamagedBlocks(const std::wstring& good)
{
    auto with = [&](size_t at, wchar_t c) {
        std::wstring s = good;
        s[at] = c;
        return s;
    };
    const size_t n = good.size();
    return {
        {"empty", L""},
        {"checksum missing", good.substr(0, n - 2)},
        {"one digit short", good.substr(0, n - 1)},
        {"one digit over", good + L"0"},
        {"a whole byte over", good + L"00"},
        {"checksum wrong", with(n - 1, good[n - 1] == L'0' ? L'1' : L'0')},
        {"not a digit", with(3, L'G')},
        {"space inside", with(n / 2, L' ')},
        {"sign", with(0, L'-')},
        {"full-width digit", with(5, L'\xFF11')},
        {"quoted", L"\"" + good.substr(0, n - 2) + L"\""},
    };
}
