#pragma once
// INI inspection shared by the model tests: what a section holds, in file
// order, straight from the platform's profile functions.
#include <windows.h>

#include <string>
#include <vector>

#include "model/ConfigRecord.h"

namespace modeltest {

// The strings of a list the profile functions fill in: each ended by a NUL,
// n characters in all.
inline std::vector<std::wstring> SplitNulList(const std::vector<wchar_t>& buf, DWORD n)
{
    std::vector<std::wstring> out;
    for (DWORD i = 0; i < n;) {
        std::wstring s(&buf[i]);
        i += static_cast<DWORD>(s.size()) + 1;
        out.push_back(s);
    }
    return out;
}

// "key=value" lines of a section, in file order.
inline std::vector<std::wstring> SectionLines(const std::wstring& file, const wchar_t* section)
{
    std::vector<wchar_t> buf(1 << 17, L'\0');
    DWORD n = GetPrivateProfileSectionW(section, buf.data(), static_cast<DWORD>(buf.size()), file.c_str());
    return SplitNulList(buf, n);
}

inline std::vector<std::wstring> SectionKeys(const std::wstring& file, const wchar_t* section)
{
    std::vector<std::wstring> keys;
    for (const std::wstring& line : SectionLines(file, section))
        keys.push_back(line.substr(0, line.find(L'=')));
    return keys;
}

// The group keys after "WinKey", in the order in which they are written.
inline std::vector<std::wstring> GroupBodyKeyOrder()
{
    std::vector<std::wstring> k = {L"LedStage"};
    for (int i = 1; i <= 5; ++i) {
        k.push_back(L"LEDState" + std::to_wstring(i));
        k.push_back(L"FlashState" + std::to_wstring(i));
    }
    k.push_back(L"LedColor");
    k.push_back(L"App");
    for (int i = 1; i <= 160; ++i)
        k.push_back(L"Key" + std::to_wstring(i));
    for (int i = 1; i <= 6; ++i) {
        for (const wchar_t* name : {L"ButtonFunc", L"AdvFunc", L"KeyNumber", L"MacroName", L"Path", L"KeyInfo"})
            k.push_back(name + std::to_wstring(i));
    }
    return k;
}

// A group whose every field holds something other than its default, derived
// from seed so that two groups filled with different seeds differ everywhere.
inline void FillGroup(tagGROUPCONFIG& g, int seed)
{
    g.WinKey = seed % 2;
    g.LedStage = seed % 5;
    for (int i = 0; i < 5; ++i) {
        g.LEDState[i] = 1 + (seed + i) % 4;
        g.FlashState[i] = 1 + (seed + 2 * i) % 4;
    }
    g.LedColor = 0x010203u * static_cast<uint32_t>(seed + 1);
    SetStringField(g.App, L"game" + std::to_wstring(seed) + L".exe");
    for (int i = 0; i < 160; ++i)
        g.Key[i] = (seed * 7 + i) % 256;
    for (int k = 0; k < 6; ++k) {
        tagMACROKEY& m = g.MacroKey[k];
        m.ButtonFunc = static_cast<uint8_t>((seed + k) % 21);
        m.AdvFunc = static_cast<uint8_t>(seed * 3 + k);
        m.KeyNumber = static_cast<uint8_t>(200 + k);
        for (int b = 0; b < 160; ++b)
            m.KeyInfo[b] = static_cast<uint8_t>(seed + k * 11 + b);
        SetStringField(m.MacroName, L"macro \x00e9" + std::to_wstring(seed * 10 + k));
        SetStringField(m.Path, L"C:\\Programs\\tool" + std::to_wstring(seed * 10 + k) + L".exe");
    }
}

// Field-by-field equality of two groups, through the change flags.
inline int GroupDifferences(const tagGROUPCONFIG& a, const tagGROUPCONFIG& b)
{
    static tagCONFIGDATA x, y;
    InitConfigData(x);
    InitConfigData(y);
    x.Profile = y.Profile = 0;
    x.Group[0] = a;
    y.Group[0] = b;
    return GetConfigChanges(x, y);
}

} // namespace modeltest
