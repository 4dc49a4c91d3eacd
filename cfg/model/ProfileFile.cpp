// Profile files: one group in section "GROUP", exported and imported.
#include "model/ProfileFile.h"

#include "model/DataFolder.h"
#include "model/GroupKeys.h"
#include "model/IniDocument.h"
#include "model/ModelConstants.h"

std::wstring ProfileFolder()
{
    return GetDataFolder() + kProfileFolderName;
}

void ReadProfileFile(const std::wstring& path, int group, tagGROUPCONFIG& out, int section)
{
    CIniDocument ini;
    ini.Load(path);
    ReadGroupKeys(ini, section == kProfileFileGroup ? std::wstring(kProfileSection) : GroupSection(section), group,
                  out);
}

std::vector<int> ProfileSectionsIn(const std::wstring& path)
{
    CIniDocument ini;
    ini.Load(path);
    if (ini.HasSection(kProfileSection))
        return {kProfileFileGroup};
    std::vector<int> groups;
    for (int g = 0; g < kGroupCount; ++g) {
        if (ini.HasSection(GroupSection(g).c_str()))
            groups.push_back(g);
    }
    return groups;
}

bool WriteProfileFile(const std::wstring& path, const tagGROUPCONFIG& in, std::wstring* error)
{
    CIniDocument ini;
    std::wstring reason;
    if (ini.Load(path, &reason)) {
        ini.SetInt(kProfileSection, L"WinKey", in.WinKey);
        WriteGroupBody(ini, kProfileSection, in);
        reason = SaveIniDocument(ini, path);
    }
    if (error)
        *error = reason;
    return reason.empty();
}
