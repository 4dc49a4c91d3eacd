// Where skins live and how their files are read.
#include "skin/SkinFiles.h"

#include "model/DataFolder.h"
#include "model/IniAccess.h"

std::wstring GetSkinFolder()
{
    return GetProgramFolder() + SKIN_FOLDER_NAME;
}

std::wstring GetSkinIniPath(const std::wstring& skinName)
{
    return GetSkinFolder() + skinName + SKIN_FILE_EXTENSION;
}

std::wstring GetSkinImagePath(const std::wstring& imageName)
{
    return GetSkinFolder() + imageName;
}

tagSKINITEM ReadSkinItem(const std::wstring& iniPath, const wchar_t* section, int key)
{
    tagSKINITEM item;
    ParseSkinItem(ReadIniString(iniPath, section, std::to_wstring(key).c_str(), L""), &item);
    return item;
}

std::wstring ReadSkinText(const std::wstring& iniPath, const wchar_t* section, int key, const std::wstring& def)
{
    return ReadIniString(iniPath, section, std::to_wstring(key).c_str(), def);
}
