// config.ini: the whole record, read and composed key by key.
#include "model/ConfigIni.h"

#include "model/ConfigRecord.h"
#include "model/DataFolder.h"
#include "model/GroupKeys.h"
#include "model/IniAccess.h"

std::wstring ConfigIniPath()
{
    return GetDataFolder() + kConfigFileName;
}

void ReadConfigIni(tagCONFIGDATA& cfg, const CIniDocument& ini)
{
    cfg.Profile = ini.GetInt(kSettingSection, L"Profile", kDefaultProfile);
    cfg.TrayEnabled = ini.GetInt(kSettingSection, L"TrayEnabled", kDefaultTrayEnabled);
    cfg.OSDEnabled = ini.GetInt(kSettingSection, L"OSDEnabled", kDefaultOSDEnabled);
    for (int g = 0; g < kGroupCount; ++g)
        ReadGroupKeys(ini, GroupSection(g), g, cfg.Group[g]);
}

void ReadConfigIni(tagCONFIGDATA& cfg, const std::wstring& file)
{
    // An unreadable file reads as a missing one: every key its default.
    CIniDocument ini;
    LoadIniDocumentCached(file, &ini);
    ReadConfigIni(cfg, ini);
}

void ReadConfigIni(tagCONFIGDATA& cfg)
{
    ReadConfigIni(cfg, ConfigIniPath());
}

void PutConfigKeys(CIniDocument& ini, const tagCONFIGDATA& cfg, unsigned groups)
{
    ini.SetInt(kSettingSection, L"Profile", cfg.Profile);
    ini.SetInt(kSettingSection, L"TrayEnabled", cfg.TrayEnabled);
    ini.SetInt(kSettingSection, L"OSDEnabled", cfg.OSDEnabled);
    // Every group's Windows-key toggle goes out with each save, because a
    // change made only there never raises a change flag by itself.
    for (int g = 0; g < kGroupCount; ++g)
        ini.SetInt(GroupSection(g).c_str(), L"WinKey", cfg.Group[g].WinKey);
    for (int g = 0; g < kGroupCount; ++g) {
        if (groups & (1u << g))
            WriteGroupBody(ini, GroupSection(g), cfg.Group[g]);
    }
}

std::wstring WriteConfigIni(const tagCONFIGDATA& cfg, const std::wstring& file, unsigned groups)
{
    CIniDocument ini;
    std::wstring error;
    if (!LoadIniDocumentCached(file, &ini, &error))
        return error;
    PutConfigKeys(ini, cfg, groups);
    return SaveIniDocumentCached(std::move(ini), file);
}

std::wstring WriteConfigIni(const tagCONFIGDATA& cfg, const std::wstring& file)
{
    return WriteConfigIni(cfg, file, 1u << SafeGroupIndex(cfg.Profile));
}

std::wstring WriteConfigIni(const tagCONFIGDATA& cfg)
{
    return WriteConfigIni(cfg, ConfigIniPath());
}

int32_t ReadHostProfile(const std::wstring& file)
{
    CIniDocument ini;
    ini.Load(file);
    return ini.GetInt(kSettingSection, L"Profile", kDefaultProfile);
}

int ReadHostLighting(const std::wstring& file, tagCONFIGDATA& out)
{
    // The driver host writes the lighting of the group it plays, which is
    // the file's "Profile", whatever group the window shows.
    CIniDocument ini;
    ini.Load(file);
    const int g = SafeGroupIndex(ini.GetInt(kSettingSection, L"Profile", kDefaultProfile));
    ReadLightingKeys(ini, GroupSection(g), g, out.Group[g]);
    return g;
}
