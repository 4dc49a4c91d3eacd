#include "GroupKeys.h"

#include "ConfigRecord.h"
#include "IniAccess.h"

namespace {

std::wstring Numbered(const wchar_t* name, int n)
{
    return name + std::to_wstring(n);
}

uint8_t ReadByte(const std::wstring& file, const std::wstring& section, const std::wstring& key)
{
    // Only the low byte counts: 275 stores 19 and a missing key (-1) 0xFF.
    return static_cast<uint8_t>(ReadIniInt(file, section.c_str(), key.c_str(), kMissingKey) & 0xFF);
}

} // namespace

std::wstring GroupSection(int group)
{
    return Numbered(kGroupSectionPrefix, group);
}

void ReadLightingKeys(const std::wstring& file, const std::wstring& section, int group, tagGROUPCONFIG& out)
{
    const wchar_t* s = section.c_str();
    out.LedStage = ReadIniInt(file, s, L"LedStage", kDefaultLedStage);
    for (int i = 0; i < kStageCount; ++i) {
        out.LEDState[i] = ReadIniInt(file, s, Numbered(L"LEDState", i + 1).c_str(), kDefaultLedState[i]);
        out.FlashState[i] = ReadIniInt(file, s, Numbered(L"FlashState", i + 1).c_str(), kDefaultFlashState[i]);
    }
    out.LedColor = static_cast<uint32_t>(ReadIniInt(file, s, L"LedColor", static_cast<int>(DefaultLedColor(group))));
}

void ReadGroupKeys(const std::wstring& file, const std::wstring& section, int group, tagGROUPCONFIG& out)
{
    const wchar_t* s = section.c_str();
    out.WinKey = ReadIniInt(file, s, L"WinKey", kDefaultWinKey);
    ReadLightingKeys(file, section, group, out);
    SetStringField(out.App, ReadIniString(file, s, L"App", L""));
    for (int i = 0; i < kKeyCount; ++i)
        out.Key[i] = ReadIniInt(file, s, Numbered(L"Key", i + 1).c_str(), kMissingKey);
    for (int k = 0; k < kMacroKeyCount; ++k) {
        tagMACROKEY& m = out.MacroKey[k];
        const int n = k + 1;
        m.ButtonFunc = ReadByte(file, section, Numbered(L"ButtonFunc", n));
        m.AdvFunc = ReadByte(file, section, Numbered(L"AdvFunc", n));
        m.KeyNumber = ReadByte(file, section, Numbered(L"KeyNumber", n));
        SetStringField(m.MacroName, ReadIniString(file, s, Numbered(L"MacroName", n).c_str(), L""));
        SetStringField(m.Path, ReadIniString(file, s, Numbered(L"Path", n).c_str(), L""));
        // A block of the wrong length or with a bad checksum leaves the field
        // as it was.
        ReadIniStruct(file, s, Numbered(L"KeyInfo", n).c_str(), m.KeyInfo, sizeof m.KeyInfo);
    }
}

void WriteGroupBody(const std::wstring& file, const std::wstring& section, const tagGROUPCONFIG& in)
{
    const wchar_t* s = section.c_str();
    WriteIniInt(file, s, L"LedStage", in.LedStage);
    for (int i = 0; i < kStageCount; ++i) {
        WriteIniInt(file, s, Numbered(L"LEDState", i + 1).c_str(), in.LEDState[i]);
        WriteIniInt(file, s, Numbered(L"FlashState", i + 1).c_str(), in.FlashState[i]);
    }
    WriteIniInt(file, s, L"LedColor", static_cast<int>(in.LedColor));
    WriteIniString(file, s, L"App", GetStringField(in.App));
    for (int i = 0; i < kKeyCount; ++i)
        WriteIniInt(file, s, Numbered(L"Key", i + 1).c_str(), in.Key[i]);
    for (int k = 0; k < kMacroKeyCount; ++k) {
        const tagMACROKEY& m = in.MacroKey[k];
        const int n = k + 1;
        WriteIniInt(file, s, Numbered(L"ButtonFunc", n).c_str(), m.ButtonFunc);
        WriteIniInt(file, s, Numbered(L"AdvFunc", n).c_str(), m.AdvFunc);
        WriteIniInt(file, s, Numbered(L"KeyNumber", n).c_str(), m.KeyNumber);
        WriteIniString(file, s, Numbered(L"MacroName", n).c_str(), GetStringField(m.MacroName));
        WriteIniString(file, s, Numbered(L"Path", n).c_str(), GetStringField(m.Path));
        WriteIniStruct(file, s, Numbered(L"KeyInfo", n).c_str(), m.KeyInfo, sizeof m.KeyInfo);
    }
}
