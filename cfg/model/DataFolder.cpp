// The data folder and the program folder, and the first-run set-up.
#include "model/DataFolder.h"

#include <windows.h>
#include <shlobj.h>

#include "model/ConfigData.h"
#include "model/ModelConstants.h"

namespace {

std::wstring WithBackslash(std::wstring s)
{
    if (!s.empty() && s.back() != L'\\' && s.back() != L'/')
        s += L'\\';
    return s;
}

std::wstring ModuleFolder()
{
    wchar_t path[MAX_PATH * 2] = {};
    DWORD n = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    std::wstring s(path, n);
    size_t slash = s.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : s.substr(0, slash + 1);
}

std::wstring& ProgramFolderStorage()
{
    static std::wstring folder = ModuleFolder();
    return folder;
}

std::wstring& DataFolderStorage()
{
    static std::wstring folder;
    return folder;
}

} // namespace

const std::wstring& GetProgramFolder()
{
    return ProgramFolderStorage();
}
const std::wstring& GetDataFolder()
{
    return DataFolderStorage();
}
void SetProgramFolder(const std::wstring& folder)
{
    ProgramFolderStorage() = WithBackslash(folder);
}
void SetDataFolder(const std::wstring& folder)
{
    DataFolderStorage() = WithBackslash(folder);
}

bool DataFolderFits(const std::wstring& folder)
{
    // "Macros\" + the longest macro name + ".ini" + the scratch file's
    // ".<process>-<serial>.tmp", with room to spare for the terminator.
    constexpr size_t kLongestBelow = 7 + kMacroNameLength + 4 + 24;
    return folder.size() + kLongestBelow < MAX_PATH;
}

std::wstring ChooseDataFolder(const std::wstring& appData, const std::wstring& program)
{
    if (!appData.empty()) {
        const std::wstring data = WithBackslash(appData) + kDataFolderName;
        if (DataFolderFits(data))
            return data;
    }
    return WithBackslash(program);
}

void ResolveDataFolder()
{
    wchar_t appData[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, appData)))
        appData[0] = L'\0';
    SetDataFolder(ChooseDataFolder(appData, GetProgramFolder()));
}

void SetUpDataFolder()
{
    const std::wstring& data = GetDataFolder();
    const std::wstring& program = GetProgramFolder();
    if (!DataFolderFits(data) || GetFileAttributesW((data + kConfigFileName).c_str()) != INVALID_FILE_ATTRIBUTES)
        return;
    // Creates the data folder itself too. The shell wants no trailing slash.
    std::wstring macros = data + kMacroFolderName;
    macros.pop_back();
    SHCreateDirectoryExW(nullptr, macros.c_str(), nullptr);
    // Never overwrite: a copy that fails because the target exists, or because
    // the default is missing, is simply tried again at the next start.
    CopyFileW((program + kConfigFileName).c_str(), (data + kConfigFileName).c_str(), TRUE);
    CopyFileW((program + kMacroListFileName).c_str(), (data + kMacroListFileName).c_str(), TRUE);
}

tagRECOVERYREPORT RecoverDataFolderFiles()
{
    return RecoverFolder(GetDataFolder(), {kMacroFolderName, kProfileFolderName});
}
