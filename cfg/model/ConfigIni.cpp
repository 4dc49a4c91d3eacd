#include "ConfigIni.h"

#include "ConfigRecord.h"
#include "DataFolder.h"
#include "GroupKeys.h"
#include "IniAccess.h"

std::wstring ConfigIniPath()
{
    return GetDataFolder() + kConfigFileName;
}

void ReadConfigIni(tagCONFIGDATA& cfg, const std::wstring& file)
{
    cfg.Profile = ReadIniInt(file, kSettingSection, L"Profile", kDefaultProfile);
    cfg.TrayEnabled = ReadIniInt(file, kSettingSection, L"TrayEnabled", kDefaultTrayEnabled);
    cfg.OSDEnabled = ReadIniInt(file, kSettingSection, L"OSDEnabled", kDefaultOSDEnabled);
    for (int g = 0; g < kGroupCount; ++g)
        ReadGroupKeys(file, GroupSection(g), g, cfg.Group[g]);
}

void ReadConfigIni(tagCONFIGDATA& cfg)
{
    ReadConfigIni(cfg, ConfigIniPath());
}

void WriteConfigIni(const tagCONFIGDATA& cfg, const std::wstring& file)
{
    WriteIniInt(file, kSettingSection, L"Profile", cfg.Profile);
    WriteIniInt(file, kSettingSection, L"TrayEnabled", cfg.TrayEnabled);
    WriteIniInt(file, kSettingSection, L"OSDEnabled", cfg.OSDEnabled);
    // Every group's Windows-key toggle goes out with each save, because a
    // change made only there never raises a change flag by itself.
    for (int g = 0; g < kGroupCount; ++g)
        WriteIniInt(file, GroupSection(g).c_str(), L"WinKey", cfg.Group[g].WinKey);
    const int g = SafeGroupIndex(cfg.Profile);
    WriteGroupBody(file, GroupSection(g), cfg.Group[g]);
}

void WriteConfigIni(const tagCONFIGDATA& cfg)
{
    WriteConfigIni(cfg, ConfigIniPath());
}

void ReloadProfileFromIni(tagCONFIGDATA& working, const std::wstring& file)
{
    working.Profile = ReadIniInt(file, kSettingSection, L"Profile", kDefaultProfile);
}

void ReloadLightingFromIni(tagCONFIGDATA& working, tagCONFIGDATA& saved, const std::wstring& file)
{
    for (tagCONFIGDATA* copy : {&working, &saved}) {
        const int g = SafeGroupIndex(copy->Profile);
        ReadLightingKeys(file, GroupSection(g), g, copy->Group[g]);
    }
}
