// Another program reading a file, as the driver host reads config.ini:
//   FileReader hold <file> <event>  holds it open, reading and writing shared
//                                   but not deleting, until it is ended
//   FileReader keys <file> <event>  reads keys through the platform's profile
//                                   functions in a loop until it is ended
// The named event is set once the file is held or read for the first time.
#include <windows.h>
#include <shellapi.h>

#include <string>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 4)
        return 2;
    const std::wstring mode = argv[1];
    const wchar_t* file = argv[2];
    HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
    if (!ready)
        return 3;
    if (mode == L"hold") {
        HANDLE h =
            CreateFileW(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return 4;
        SetEvent(ready);
        Sleep(INFINITE);
    }
    if (mode != L"keys")
        return 2;
    for (bool first = true;; first = false) {
        wchar_t value[256];
        GetPrivateProfileStringW(L"Setting", L"Profile", L"", value, 256, file);
        GetPrivateProfileStringW(L"GROUP0", L"Key1", L"", value, 256, file);
        if (first)
            SetEvent(ready);
    }
}
