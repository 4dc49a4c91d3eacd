// The per-group keys of config.ini and profile files.
#include "model/GroupKeys.h"

#include "model/ConfigRecord.h"

namespace {

std::wstring Numbered(const wchar_t* name, int n)
{
    return name + std::to_wstring(n);
}

uint8_t ReadByte(const CIniDocument& ini, const std::wstring& section, const std::wstring& key)
{
    // Only the low byte counts: 275 stores 19 and a missing key (-1) 0xFF.
    return static_cast<uint8_t>(ini.GetInt(section.c_str(), key.c_str(), kMissingKey) & 0xFF);
}

std::wstring ReadText(const CIniDocument& ini, const std::wstring& section, const std::wstring& key)
{
    return ini.GetString(section.c_str(), key.c_str(), std::wstring());
}

} // namespace

std::wstring GroupSection(int group)
{
    return Numbered(kGroupSectionPrefix, group);
}

void ReadLightingKeys(const CIniDocument& ini, const std::wstring& section, int group, tagGROUPCONFIG& out)
{
    const wchar_t* s = section.c_str();
    out.LedStage = ini.GetInt(s, L"LedStage", kDefaultLedStage);
    for (int i = 0; i < kStageCount; ++i) {
        out.LEDState[i] = ini.GetInt(s, Numbered(L"LEDState", i + 1).c_str(), kDefaultLedState[i]);
        out.FlashState[i] = ini.GetInt(s, Numbered(L"FlashState", i + 1).c_str(), kDefaultFlashState[i]);
    }
    out.LedColor = static_cast<uint32_t>(ini.GetInt(s, L"LedColor", static_cast<int>(DefaultLedColor(group))));
}

void ReadGroupKeys(const CIniDocument& ini, const std::wstring& section, int group, tagGROUPCONFIG& out)
{
    const wchar_t* s = section.c_str();
    out.WinKey = ini.GetInt(s, L"WinKey", kDefaultWinKey);
    ReadLightingKeys(ini, section, group, out);
    SetStringField(out.App, ReadText(ini, section, L"App"));
    for (int i = 0; i < kKeyCount; ++i)
        out.Key[i] = ini.GetInt(s, Numbered(L"Key", i + 1).c_str(), kMissingKey);
    for (int k = 0; k < kMacroKeyCount; ++k) {
        tagMACROKEY& m = out.MacroKey[k];
        const int n = k + 1;
        m.ButtonFunc = ReadByte(ini, section, Numbered(L"ButtonFunc", n));
        m.AdvFunc = ReadByte(ini, section, Numbered(L"AdvFunc", n));
        m.KeyNumber = ReadByte(ini, section, Numbered(L"KeyNumber", n));
        SetStringField(m.MacroName, ReadText(ini, section, Numbered(L"MacroName", n)));
        SetStringField(m.Path, ReadText(ini, section, Numbered(L"Path", n)));
        // A block of the wrong length or with a bad checksum leaves the field
        // as it was.
        ini.GetStruct(s, Numbered(L"KeyInfo", n).c_str(), m.KeyInfo, sizeof m.KeyInfo);
    }
}

std::vector<std::pair<std::wstring, std::wstring>> GroupBodyValues(const tagGROUPCONFIG& in)
{
    std::vector<std::pair<std::wstring, std::wstring>> v;
    v.reserve(12 + 1 + kKeyCount + 6 * kMacroKeyCount);
    auto num = [&](std::wstring key, int value) { v.emplace_back(std::move(key), std::to_wstring(value)); };
    num(L"LedStage", in.LedStage);
    for (int i = 0; i < kStageCount; ++i) {
        num(Numbered(L"LEDState", i + 1), in.LEDState[i]);
        num(Numbered(L"FlashState", i + 1), in.FlashState[i]);
    }
    num(L"LedColor", static_cast<int>(in.LedColor));
    v.emplace_back(L"App", GetStringField(in.App));
    for (int i = 0; i < kKeyCount; ++i)
        num(Numbered(L"Key", i + 1), in.Key[i]);
    for (int k = 0; k < kMacroKeyCount; ++k) {
        const tagMACROKEY& m = in.MacroKey[k];
        const int n = k + 1;
        num(Numbered(L"ButtonFunc", n), m.ButtonFunc);
        num(Numbered(L"AdvFunc", n), m.AdvFunc);
        num(Numbered(L"KeyNumber", n), m.KeyNumber);
        v.emplace_back(Numbered(L"MacroName", n), GetStringField(m.MacroName));
        v.emplace_back(Numbered(L"Path", n), GetStringField(m.Path));
        v.emplace_back(Numbered(L"KeyInfo", n), EncodeIniStruct(m.KeyInfo, sizeof m.KeyInfo));
    }
    return v;
}

void WriteGroupBody(CIniDocument& ini, const std::wstring& section, const tagGROUPCONFIG& in)
{
    for (const auto& kv : GroupBodyValues(in))
        ini.Set(section.c_str(), kv.first.c_str(), kv.second);
}
