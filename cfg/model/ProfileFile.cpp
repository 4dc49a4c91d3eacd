#include "ProfileFile.h"

#include "DataFolder.h"
#include "GroupKeys.h"
#include "IniAccess.h"
#include "ModelConstants.h"

std::wstring ProfileFolder()
{
    return GetDataFolder() + kProfileFolderName;
}

void ReadProfileFile(const std::wstring& path, int group, tagGROUPCONFIG& out)
{
    ReadGroupKeys(path, kProfileSection, group, out);
}

void WriteProfileFile(const std::wstring& path, const tagGROUPCONFIG& in)
{
    WriteIniInt(path, kProfileSection, L"WinKey", in.WinKey);
    WriteGroupBody(path, kProfileSection, in);
}
