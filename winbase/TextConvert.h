#pragma once
// Conversions between the platform's wide strings and the UTF-16 strings of
// the code that stays free of the platform headers. On this platform both are
// UTF-16 code units, so the conversion copies the units unchanged.
#include <string>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide strings are UTF-16 here");

inline std::wstring ToWide(const std::u16string& s)
{
    return std::wstring(s.begin(), s.end());
}

inline std::u16string ToU16(const std::wstring& s)
{
    return std::u16string(s.begin(), s.end());
}
