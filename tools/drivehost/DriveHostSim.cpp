// A stand-in for the driver host: the peer that reads config.ini after each
// save and reports group and lighting changes made "on the keyboard" back to
// the configuration window. It owns the top-level window the configuration
// program looks for, logs what it receives, and writes the file before it
// posts, as the real one does.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/DataFolder.h"
#include "tools/drivehost/DriveHostSimProtocol.h"
#include "model/IniAccess.h"
#include "model/ModelConstants.h"

namespace {

const wchar_t kUsage[] =
    L"usage: DriveHostSim.exe [options]\n"
    L"Stands in for the keyboard's driver host: owns the window \"Qarvo_Strixon_GamingKeyboardHid\",\n"
    L"logs each config-changed message (1246) and a summary of config.ini, and on request writes\n"
    L"config.ini and posts 1237 or 1238 to the window \"Strixon_Driver_Config\".\n"
    L"\n"
    L"  --data FOLDER        folder holding config.ini (default: application data + \"Qarvo Strixon\\\")\n"
    L"  --log FILE           append the log to FILE as well as to standard output\n"
    L"  --hidden             do not show the window\n"
    L"  --profile N          write Profile=N into [Setting], then post 1237\n"
    L"  --lighting K=V[,K=V] write lighting keys (LedStage, LEDState1..5, FlashState1..5, LedColor)\n"
    L"                       into the current group's section, then post 1238\n"
    L"  --once               carry out --profile/--lighting and exit, without a window\n"
    L"  --stop               close the running simulator and exit\n"
    L"  --help               show this text\n";

constexpr int kIdNextGroup = 101;
constexpr int kIdNextStage = 102;
constexpr int kMaxListLines = 500;

struct Options {
    std::wstring data;
    std::wstring log;
    bool hidden = false;
    bool once = false;
    bool stop = false;
    bool help = false;
    bool hasProfile = false;
    int profile = 0;
    std::wstring lighting;
};

HANDLE g_log = INVALID_HANDLE_VALUE;
HWND g_list = nullptr;
int g_changedCount = 0;

std::string Utf8(const std::wstring& s)
{
    if (s.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &out[0], n, nullptr, nullptr);
    return out;
}

// One line per event, written through at once so that a reader polling the
// file never sees half a line it has to wait for.
void Log(const std::wstring& line)
{
    std::string text = Utf8(line) + "\n";
    fputs(text.c_str(), stdout);
    fflush(stdout);
    if (g_log != INVALID_HANDLE_VALUE) {
        DWORD put = 0;
        WriteFile(g_log, text.data(), static_cast<DWORD>(text.size()), &put, nullptr);
    }
    if (g_list) {
        if (SendMessageW(g_list, LB_GETCOUNT, 0, 0) >= kMaxListLines)
            SendMessageW(g_list, LB_DELETESTRING, 0, 0);
        LRESULT i = SendMessageW(g_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        SendMessageW(g_list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
    }
}

// A whole decimal number with an optional sign, nothing else.
bool ParseWholeInt(const std::wstring& text, int* value)
{
    size_t digits = !text.empty() && (text[0] == L'+' || text[0] == L'-') ? 1 : 0;
    if (text.size() <= digits || text.size() > 12 ||
        text.find_first_not_of(L"0123456789", digits) != std::wstring::npos)
        return false;
    return ParseLeadingInt(text, value);
}

bool IsLightingKey(const std::wstring& key)
{
    if (key == L"LedStage" || key == L"LedColor")
        return true;
    for (int i = 1; i <= kStageCount; ++i) {
        if (key == L"LEDState" + std::to_wstring(i) || key == L"FlashState" + std::to_wstring(i))
            return true;
    }
    return false;
}

std::wstring Section(int group)
{
    return kGroupSectionPrefix + std::to_wstring(group);
}

// File first, message second: the configuration window reads the file as soon
// as the message arrives.
void PostToConfigWindow(unsigned message)
{
    HWND target = FindWindowW(nullptr, kMainWindowTitle);
    if (target)
        PostMessageW(target, message, 0, 0);
    Log(L"POSTED msg=" + std::to_wstring(message) + L" target=" + (target ? L"found" : L"none"));
}

bool WriteProfile(int profile)
{
    WriteIniInt(ConfigIniPath(), kSettingSection, L"Profile", profile);
    Log(L"WROTE Profile=" + std::to_wstring(profile));
    PostToConfigWindow(WM_CFG_PROFILE_CHANGED);
    return true;
}

// "K=V,K=V": every pair is checked before anything is written, so a refused
// request leaves the file as it was.
bool WriteLighting(const std::wstring& pairsText)
{
    std::vector<std::pair<std::wstring, int>> pairs;
    size_t start = 0;
    while (start <= pairsText.size()) {
        size_t end = pairsText.find(L',', start);
        std::wstring item = pairsText.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        size_t eq = item.find(L'=');
        int value = 0;
        if (eq == std::wstring::npos || !IsLightingKey(item.substr(0, eq)) ||
            !ParseWholeInt(item.substr(eq + 1), &value)) {
            Log(L"REJECTED reason=bad-lighting-item item=" + item);
            return false;
        }
        pairs.emplace_back(item.substr(0, eq), value);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    const std::wstring file = ConfigIniPath();
    const int group = SafeGroupIndex(ReadIniInt(file, kSettingSection, L"Profile", kDefaultProfile));
    std::wstring line = L"WROTE section=" + Section(group);
    for (const auto& p : pairs) {
        WriteIniInt(file, Section(group).c_str(), p.first.c_str(), p.second);
        line += L" " + p.first + L"=" + std::to_wstring(p.second);
    }
    Log(line);
    PostToConfigWindow(WM_CFG_LIGHTING_CHANGED);
    return true;
}

bool RunCommand(const std::wstring& command)
{
    size_t space = command.find(L' ');
    std::wstring verb = command.substr(0, space);
    std::wstring arg = space == std::wstring::npos ? std::wstring() : command.substr(space + 1);
    int value = 0;
    if (verb == L"profile" && ParseWholeInt(arg, &value))
        return WriteProfile(value);
    if (verb == L"lighting" && !arg.empty())
        return WriteLighting(arg);
    Log(L"REJECTED reason=bad-command");
    return false;
}

// What the driver host would now take from the file.
void LogSummary()
{
    const std::wstring file = ConfigIniPath();
    tagCONFIGDATA raw;
    InitConfigData(raw);
    ReadConfigIni(raw, file);
    tagCONFIGDATA cfg;
    SanitizeConfigData(raw, cfg);
    const int group = SafeGroupIndex(raw.Profile);
    int remapped = 0;
    for (int32_t k : cfg.Group[group].Key)
        remapped += k != 0 ? 1 : 0;
    std::vector<wchar_t> keys(65536, L'\0');
    DWORD n =
        GetPrivateProfileSectionW(Section(group).c_str(), keys.data(), static_cast<DWORD>(keys.size()), file.c_str());
    int keyCount = 0;
    for (DWORD i = 0; i < n; i += static_cast<DWORD>(wcslen(&keys[i])) + 1)
        ++keyCount;
    Log(L"SUMMARY n=" + std::to_wstring(g_changedCount) + L" Profile=" + std::to_wstring(raw.Profile) + L" LedColor=" +
        std::to_wstring(raw.Group[group].LedColor) + L" Remapped=" + std::to_wstring(remapped) + L" Keys=" +
        std::to_wstring(keyCount));
}

// False when a request was refused.
bool RunStartupActions(const Options& opt)
{
    bool ok = true;
    if (opt.hasProfile)
        ok = WriteProfile(opt.profile) && ok;
    if (!opt.lighting.empty())
        ok = WriteLighting(opt.lighting) && ok;
    return ok;
}

LRESULT CALLBACK SimWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        HINSTANCE inst = reinterpret_cast<LPCREATESTRUCTW>(lParam)->hInstance;
        g_list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 8, 8, 584, 260,
                                 hwnd, nullptr, inst, nullptr);
        HWND next =
            CreateWindowExW(0, L"BUTTON", L"Next group (1237)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 8, 276, 180, 28,
                            hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdNextGroup)), inst, nullptr);
        HWND stage = CreateWindowExW(0, L"BUTTON", L"Next lighting stage (1238)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                     196, 276, 220, 28, hwnd,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdNextStage)), inst, nullptr);
        for (HWND child : {g_list, next, stage})
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        return 0;
    }
    case WM_COMMAND: {
        const std::wstring file = ConfigIniPath();
        const int profile = ReadIniInt(file, kSettingSection, L"Profile", kDefaultProfile);
        if (LOWORD(wParam) == kIdNextGroup) {
            WriteProfile((SafeGroupIndex(profile) + 1) % kGroupCount);
        } else if (LOWORD(wParam) == kIdNextStage) {
            const int g = SafeGroupIndex(profile);
            const int stage = ReadIniInt(file, Section(g).c_str(), L"LedStage", kDefaultLedStage);
            WriteLighting(L"LedStage=" + std::to_wstring((SafeStageIndex(stage) + 1) % kStageCount));
        }
        return 0;
    }
    case WM_COPYDATA: {
        const COPYDATASTRUCT* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // Anyone can send this message: take only our own tag, a bounded
        // even-sized text, and the two known commands.
        if (!cds || cds->dwData != kSimCommandTag || cds->cbData == 0 || cds->cbData > kSimMaxCommandBytes ||
            cds->cbData % sizeof(wchar_t) != 0 || !cds->lpData) {
            Log(L"REJECTED reason=bad-copydata");
            return FALSE;
        }
        std::wstring command(static_cast<const wchar_t*>(cds->lpData), cds->cbData / sizeof(wchar_t));
        command = command.substr(0, command.find(L'\0'));
        return RunCommand(command) ? TRUE : FALSE;
    }
    case WM_SIM_MARK:
        Log(L"MARK id=" + std::to_wstring(static_cast<unsigned long>(wParam)));
        return 0;
    case WM_SIZE:
        if (g_list)
            MoveWindow(g_list, 8, 8, LOWORD(lParam) - 16, HIWORD(lParam) > 60 ? HIWORD(lParam) - 60 : 0, TRUE);
        return 0;
    case WM_DESTROY:
        g_list = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        if (msg == WM_CFG_CHANGED) {
            ++g_changedCount;
            Log(L"CFG_CHANGED n=" + std::to_wstring(g_changedCount) + L" wParam=" +
                std::to_wstring(static_cast<unsigned long>(wParam)) + L" lParam=" +
                std::to_wstring(static_cast<long>(lParam)));
            LogSummary();
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// Returns 0, or the exit code for a command line that cannot be used.
int ParseOptions(int argc, wchar_t** argv, Options* opt)
{
    for (int i = 1; i < argc; ++i) {
        std::wstring a = argv[i];
        auto next = [&](std::wstring* out) {
            if (i + 1 >= argc)
                return false;
            *out = argv[++i];
            return true;
        };
        std::wstring value;
        if (a == L"--help" || a == L"-h" || a == L"/?") {
            opt->help = true;
        } else if (a == L"--hidden") {
            opt->hidden = true;
        } else if (a == L"--once") {
            opt->once = true;
        } else if (a == L"--stop") {
            opt->stop = true;
        } else if (a == L"--data" && next(&value)) {
            opt->data = value;
        } else if (a == L"--log" && next(&value)) {
            opt->log = value;
        } else if (a == L"--profile" && next(&value) && ParseWholeInt(value, &opt->profile)) {
            opt->hasProfile = true;
        } else if (a == L"--lighting" && next(&value) && !value.empty()) {
            opt->lighting = value;
        } else {
            fwprintf(stderr, L"DriveHostSim: bad argument '%ls'\n%ls", a.c_str(), kUsage);
            return 2;
        }
    }
    return 0;
}

int Run(const Options& opt)
{
    if (opt.stop) {
        HWND running = FindWindowW(kSimWindowClass, kDriverHostTitle);
        if (!running) {
            fputs("DriveHostSim: no simulator is running\n", stderr);
            return 1;
        }
        PostMessageW(running, WM_CLOSE, 0, 0);
        return 0;
    }
    if (opt.data.empty())
        ResolveDataFolder();
    else
        SetDataFolder(opt.data);
    // The configuration program may not have run yet; the requests below must
    // still land in the file it will read.
    std::wstring folder = GetDataFolder();
    if (folder.size() > 1)
        folder.pop_back();
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    if (!opt.log.empty()) {
        g_log = CreateFileW(opt.log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (g_log == INVALID_HANDLE_VALUE) {
            fwprintf(stderr, L"DriveHostSim: cannot open log file '%ls'\n", opt.log.c_str());
            return 1;
        }
    }
    Log(L"START pid=" + std::to_wstring(GetCurrentProcessId()) + L" data=" + GetDataFolder());
    if (opt.once) {
        const bool ok = RunStartupActions(opt);
        Log(L"STOP");
        return ok ? 0 : 1;
    }
    // Two driver hosts would make every test that looks one up ambiguous.
    if (FindWindowW(nullptr, kDriverHostTitle)) {
        Log(L"REJECTED reason=driver-host-window-exists");
        return 3;
    }

    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = SimWndProc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kSimWindowClass;
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(0, kSimWindowClass, kDriverHostTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                616, 352, nullptr, nullptr, inst, nullptr);
    if (!hwnd) {
        fputs("DriveHostSim: cannot create the window\n", stderr);
        return 1;
    }
    if (!opt.hidden)
        ShowWindow(hwnd, SW_SHOWNORMAL);
    wchar_t handle[32];
    swprintf(handle, 32, L"0x%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd)));
    Log(std::wstring(L"READY hwnd=") + handle);
    RunStartupActions(opt);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Log(L"STOP");
    return 0;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    Options opt;
    int rc = argv ? ParseOptions(argc, argv, &opt) : 1;
    if (argv)
        LocalFree(argv);
    if (rc != 0)
        return rc;
    if (opt.help) {
        fputws(kUsage, stdout);
        return 0;
    }
    rc = Run(opt);
    if (g_log != INVALID_HANDLE_VALUE)
        CloseHandle(g_log);
    return rc;
}
