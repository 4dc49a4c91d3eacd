// Telling a whole config.ini from a cut or unreadable one, and finding a whole version.
#include "model/ConfigDamage.h"

#include <windows.h>

#include "model/ConfigData.h"
#include "model/FileInPlace.h"
#include "model/FileReplace.h"
#include "model/FileVersions.h"
#include "model/GroupKeys.h"
#include "model/IniAccess.h"
#include "model/IniDocument.h"
#include "model/ModelConstants.h"

namespace {

ConfigFileState CheckConfigDocument(const CIniDocument& ini)
{
    std::wstring profile;
    if (!ini.FindRaw(kSettingSection, L"Profile", &profile))
        return ConfigFileState::Cut;
    // The last key of the last group is the last line the writers put out; a
    // block that lost its tail fails its length and checksum.
    for (int g = 0; g < kGroupCount; ++g) {
        uint8_t block[kKeyInfoSize];
        if (!ini.GetStruct(GroupSection(g).c_str(), L"KeyInfo6", block, sizeof block))
            return ConfigFileState::Cut;
    }
    return ConfigFileState::Whole;
}

} // namespace

ConfigFileState CheckConfigBytes(const std::string& bytes)
{
    CIniDocument ini;
    ini.Parse(bytes);
    return CheckConfigDocument(ini);
}

ConfigFileState CheckConfigFile(const std::wstring& path)
{
    std::string bytes;
    unsigned long code = 0;
    if (!ReadWholeFile(path, &bytes, &code))
        return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? ConfigFileState::Missing
                                                                            : ConfigFileState::Unreadable;
    return CheckConfigBytes(bytes);
}

ConfigFileState CheckConfigFileForReading(const std::wstring& path)
{
    CIniDocument ini;
    if (!LoadIniDocumentCached(path, &ini))
        return ConfigFileState::Unreadable;
    const ConfigFileState state = CheckConfigDocument(ini);
    // A file that is not there reads as an empty document.
    if (state == ConfigFileState::Cut && FileStampOf(path).Missing)
        return ConfigFileState::Missing;
    return state;
}

std::wstring NewestWholeConfigVersion(const std::wstring& folder)
{
    for (const std::wstring& name : ListVersions(folder, kConfigFileName)) {
        if (CheckConfigFile(folder + name) == ConfigFileState::Whole)
            return folder + name;
    }
    return std::wstring();
}

std::wstring RestoreConfigVersion(const std::wstring& file, const std::wstring& versionPath)
{
    std::string bytes;
    if (!ReadWholeFile(versionPath, &bytes))
        return L"could not read " + versionPath;
    const size_t slash = file.find_last_of(L"\\/");
    const std::wstring folder = ConfigVersionFolder(file);
    // Kept under a name of its own, so that it never passes for a version.
    if (CheckConfigFile(file) != ConfigFileState::Missing) {
        std::string damaged;
        if (ReadWholeFile(file, &damaged)) {
            const std::wstring keptName = folder + L"damaged " + file.substr(slash + 1);
            CreateDirectoryW(folder.c_str(), nullptr);
            const std::wstring error = ReplaceFileContent(keptName, damaged);
            if (!error.empty())
                return error;
        }
    }
    return ReplaceFileContent(file, bytes);
}
