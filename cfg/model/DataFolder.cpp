#include "DataFolder.h"

#include <windows.h>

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

}  // namespace

const std::wstring& GetProgramFolder() { return ProgramFolderStorage(); }
const std::wstring& GetDataFolder() { return DataFolderStorage(); }
void SetProgramFolder(const std::wstring& folder) { ProgramFolderStorage() = WithBackslash(folder); }
void SetDataFolder(const std::wstring& folder) { DataFolderStorage() = WithBackslash(folder); }
