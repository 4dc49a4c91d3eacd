// The whole set-up in one file, and a single macro's export.
#include "input/SetupFile.h"

#include <algorithm>
#include <cwctype>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/GroupKeys.h"
#include "model/IniDocument.h"
#include "model/ModelConstants.h"
#include "input/InputConstants.h"
#include "input/MacroFiles.h"

namespace {

constexpr wchar_t kFormatKey[] = L"Format";
constexpr wchar_t kMacroCountKey[] = L"Macros";
constexpr wchar_t kNameKey[] = L"Name";
constexpr wchar_t kEventsKey[] = L"MacroSetting_0";

std::wstring MacroSection(int n)
{
    return kSetupMacroSectionPrefix + std::to_wstring(n);
}

// A macro's "Count" and events block from section of ini; false when the
// block is missing or damaged.
bool ReadMacroKeys(const CIniDocument& ini, const wchar_t* section, tagMACROBUFFER& out)
{
    tagMACROBUFFER read = {};
    if (!ini.GetStruct(section, kEventsKey, read.MacroEvents, sizeof read.MacroEvents))
        return false;
    read.MacroEventCount = std::clamp(ini.GetInt(section, kMacroIniCount, 0), 0, kMacroEventCapacity);
    out = read;
    return true;
}

void PutMacroKeys(CIniDocument& ini, const wchar_t* section, const tagMACROBUFFER& in)
{
    ini.SetInt(section, kMacroIniCount, std::clamp(in.MacroEventCount, 0, kMacroEventCapacity));
    ini.SetStruct(section, kEventsKey, in.MacroEvents, sizeof in.MacroEvents);
}

} // namespace

std::vector<std::wstring> MacrosPlayedBy(const tagCONFIGDATA& cfg)
{
    std::vector<std::wstring> names;
    for (const tagGROUPCONFIG& group : cfg.Group) {
        for (const tagMACROKEY& key : group.MacroKey) {
            const std::wstring name = GetStringField(key.MacroName);
            if (key.ButtonFunc != kButtonFuncMacro || name.empty())
                continue;
            if (std::none_of(names.begin(), names.end(), [&](const std::wstring& n) { return SameMacroName(n, name); }))
                names.push_back(name);
        }
    }
    return names;
}

std::vector<tagSETUPMACRO> ReadMacros(const std::vector<std::wstring>& names, std::vector<std::wstring>* unreadable)
{
    std::vector<tagSETUPMACRO> macros;
    for (const std::wstring& name : names) {
        const std::wstring path = MacroFilePath(name);
        CIniDocument ini;
        tagSETUPMACRO macro;
        macro.Name = name;
        if (!path.empty() && ini.Load(path) && ReadMacroKeys(ini, kMacroSection, macro.Events))
            macros.push_back(macro);
        else if (unreadable)
            unreadable->push_back(name);
    }
    return macros;
}

std::wstring WriteSetupFile(const std::wstring& path, const tagCONFIGDATA& cfg,
                            const std::vector<tagSETUPMACRO>& macros)
{
    // A new document, not the chosen file's: what an older file held there
    // must not survive into this set-up.
    CIniDocument ini;
    const int count = static_cast<int>(std::min<size_t>(macros.size(), kSetupMacroLimit));
    ini.SetInt(kSetupSection, kFormatKey, kSetupFormat);
    ini.SetInt(kSetupSection, kMacroCountKey, count);
    PutConfigKeys(ini, cfg, (1u << kGroupCount) - 1);
    for (int i = 0; i < count; ++i) {
        const std::wstring section = MacroSection(i + 1);
        ini.Set(section.c_str(), kNameKey, macros[static_cast<size_t>(i)].Name);
        PutMacroKeys(ini, section.c_str(), macros[static_cast<size_t>(i)].Events);
    }
    ini.SetInt(kSetupEndSection, kMacroCountKey, count);
    return SaveIniDocument(ini, path);
}

tagSETUPFILE ReadSetupFile(const std::wstring& path, const tagCONFIGDATA& base)
{
    tagSETUPFILE file;
    file.Config = base;
    CIniDocument ini;
    if (!ini.Load(path, &file.Error))
        return file;
    if (!ini.HasSection(kSetupSection)) {
        file.Status = SetupFileStatus::NotSetupFile;
        return file;
    }
    if (ini.GetInt(kSetupSection, kFormatKey, 0) > kSetupFormat) {
        file.Status = SetupFileStatus::NewerFormat;
        return file;
    }
    // The end repeats the count, so a file cut anywhere before its last line
    // is known, and nothing of it is loaded.
    const int count = ini.GetInt(kSetupSection, kMacroCountKey, -1);
    if (count < 0 || count > kSetupMacroLimit || ini.GetInt(kSetupEndSection, kMacroCountKey, -2) != count) {
        file.Status = SetupFileStatus::Cut;
        return file;
    }
    file.Status = SetupFileStatus::Ok;
    file.HasHeader = ini.HasSection(kSettingSection);
    if (file.HasHeader) {
        file.Config.Profile = ini.GetInt(kSettingSection, L"Profile", base.Profile);
        file.Config.TrayEnabled = ini.GetInt(kSettingSection, L"TrayEnabled", base.TrayEnabled);
        file.Config.OSDEnabled = ini.GetInt(kSettingSection, L"OSDEnabled", base.OSDEnabled);
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const std::wstring section = GroupSection(g);
        file.HasGroup[g] = ini.HasSection(section.c_str());
        if (file.HasGroup[g])
            ReadGroupKeys(ini, section, g, file.Config.Group[g]);
    }
    for (int i = 1; i <= count; ++i) {
        const std::wstring section = MacroSection(i);
        tagSETUPMACRO macro;
        macro.Name = ini.GetString(section.c_str(), kNameKey, std::wstring());
        const bool twice = std::any_of(file.Macros.begin(), file.Macros.end(),
                                       [&](const tagSETUPMACRO& m) { return SameMacroName(m.Name, macro.Name); });
        if (CheckMacroName(macro.Name) != MacroNameCheck::Ok)
            file.Skipped.push_back(L"\"" + macro.Name + L"\" (not a name a macro can have)");
        else if (twice)
            file.Skipped.push_back(L"\"" + macro.Name + L"\" (given twice)");
        else if (!ReadMacroKeys(ini, section.c_str(), macro.Events))
            file.Skipped.push_back(L"\"" + macro.Name + L"\" (its events cannot be read)");
        else
            file.Macros.push_back(macro);
    }
    return file;
}

std::wstring WriteMacroExport(const std::wstring& path, const tagSETUPMACRO& macro)
{
    CIniDocument ini;
    ini.Set(kMacroSection, kMacroIniPath, path);
    PutMacroKeys(ini, kMacroSection, macro.Events);
    return SaveIniDocument(ini, path);
}

bool ReadMacroExport(const std::wstring& path, tagSETUPMACRO* macro, std::wstring* error)
{
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    const std::wstring ext = kMacroFileExtension;
    if (name.size() > ext.size() && SameMacroName(name.substr(name.size() - ext.size()), ext))
        name.erase(name.size() - ext.size());
    const MacroNameCheck check = CheckMacroName(name);
    if (check != MacroNameCheck::Ok) {
        *error = L"\"" + name + L"\" cannot name a macro: " + MacroNameRefusal(check);
        return false;
    }
    CIniDocument ini;
    std::wstring reason;
    if (!ini.Load(path, &reason)) {
        *error = reason;
        return false;
    }
    macro->Name = name;
    if (!ReadMacroKeys(ini, kMacroSection, macro->Events)) {
        *error = L"it holds no macro that can be read";
        return false;
    }
    return true;
}
