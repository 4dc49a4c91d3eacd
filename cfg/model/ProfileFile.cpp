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

void ReadProfileFile(const std::wstring& path, int group, tagGROUPCONFIG& out)
{
    CIniDocument ini;
    ini.Load(path);
    ReadGroupKeys(ini, kProfileSection, group, out);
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
