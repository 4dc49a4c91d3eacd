// Benchmarks, each a ratio against a reference measured in the same run on
// the same machine, printed as one table. Run by `make bench`; never a test.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/ConfigApply.h"
#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "app/DTCfgDlg.h"
#include "app/model/EditModel.h"
#include "winbase/GdiHandles.h"
#include "win/GdiplusSupport.h"
#include "osd/OsdCommand.h"
#include "osd/OsdConstants.h"
#include "ProcessWindows.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"

namespace {

using testsupport::FindProcessWindow;

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Median of runs of the measurement, in milliseconds.
double Median(int runs, const std::function<double()>& once)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(once());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::wstring Folder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s = path;
    return s.substr(0, s.find_last_of(L'\\') + 1);
}

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A visible window with the title that has nothing left to paint and
// answers: its first paint is complete.
bool Painted(HWND wnd)
{
    DWORD_PTR answer = 0;
    return wnd && IsWindowVisible(wnd) && !GetUpdateRect(wnd, nullptr, FALSE) &&
           SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
}

BOOL CALLBACK ChildPainted(HWND child, LPARAM all)
{
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(all) = false;
        return FALSE;
    }
    return TRUE;
}

// The window and every visible child of it have painted: what the user sees
// is complete.
bool AllPainted(HWND wnd)
{
    if (!Painted(wnd))
        return false;
    bool all = true;
    EnumChildWindows(wnd, ChildPainted, reinterpret_cast<LPARAM>(&all));
    return all;
}

// Waits for the window of the title to be fully painted; its handle, or null
// after a minute.
HWND WaitAllPainted(const wchar_t* title, double start)
{
    while (Now() - start < 60000) {
        HWND wnd = FindWindowW(nullptr, title);
        if (AllPainted(wnd))
            return wnd;
        Sleep(1); // another process's window gives nothing to wait on
    }
    return nullptr;
}

struct StartClose {
    double painted = -1; // process start to every visible window painted
    double closed = -1;  // close message to process exit
};

// Starts the program, times its first complete paint, then closes it and
// times the close message to the end of the process.
StartClose StartThenClose(const std::wstring& exe, const wchar_t* title)
{
    StartClose r;
    std::wstring cmd = L"\"" + exe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    const double start = Now();
    if (!CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return r;
    HWND wnd = WaitAllPainted(title, start);
    if (wnd) {
        r.painted = Now() - start;
        const double close = Now();
        PostMessageW(wnd, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi.hProcess, 30000) == WAIT_OBJECT_0)
            r.closed = Now() - close;
    }
    if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return r;
}

struct Row {
    const char* what;
    double measured;
    const char* reference;
    double referenceMs;
    const char* unit = "ms";
};

double MedianOf(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.front() < 0 ? -1 : v[v.size() / 2];
}

// Clicks the skin item's point in the window: a press and a release for the
// child under it, as the mouse would. They are sent, not posted: the wait for
// the paint that follows must begin once the click has been handled, and a
// sent message would overtake posted ones.
void ClickItem(HWND wnd, const std::wstring& skin, int item)
{
    const tagSKINITEM it = ReadSkinItem(skin, L"BUTTONPOS", item);
    POINT pt = {(it.rcItem.left + it.rcItem.right) / 2, (it.rcItem.top + it.rcItem.bottom) / 2};
    HWND target = ChildWindowFromPointEx(wnd, pt, CWP_SKIPINVISIBLE);
    if (!target)
        target = wnd;
    MapWindowPoints(wnd, target, &pt, 1);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(target, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 5000, &answer);
    SendMessageTimeoutW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 5000, &answer);
    SendMessageTimeoutW(target, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 5000, &answer);
}

// From a tab click until the window and all it shows have painted.
double ClickToPainted(HWND wnd, const std::wstring& skin, int item)
{
    const double t = Now();
    ClickItem(wnd, skin, item);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer); // the clicks are handled
    while (Now() - t < 20000 && !AllPainted(wnd))
        Sleep(0);
    return Now() - t;
}

void StartUpAndClose(const std::wstring& bin, const std::wstring& bench, std::vector<Row>& rows)
{
    std::vector<double> oursStart, oursClose, plainStart, plainClose;
    for (int i = 0; i < 5; ++i) {
        const StartClose ours = StartThenClose(bin + L"StrixonCfg.exe", L"Strixon_Driver_Config");
        const StartClose plain = StartThenClose(bench + L"MinimalDialog.exe", L"Bench_Minimal_Dialog");
        oursStart.push_back(ours.painted);
        oursClose.push_back(ours.closed);
        plainStart.push_back(plain.painted);
        plainClose.push_back(plain.closed);
    }
    rows.push_back(
        {"StrixonCfg start to all painted", MedianOf(oursStart), "minimal dialog program", MedianOf(plainStart)});
    rows.push_back(
        {"StrixonCfg close to process exit", MedianOf(oursClose), "minimal dialog program", MedianOf(plainClose)});
}

// The first show of each page against showing it again once built, in
// five starts of the program: a page's show varies by some tens of ms from
// one start to the next.
void PageShows(const std::wstring& bin, std::vector<Row>& rows)
{
    static const struct {
        int tab;
        const char* first;
    } pages[] = {{10, "first show of the macro page"},
                 {11, "first show of the profile page"},
                 {12, "first show of the lighting page"}};
    constexpr int kKeysTab = 9;
    const std::wstring skin = bin + L"skins\\skin_main.ini";
    std::vector<double> first[3], again[3];
    for (int run = 0; run < 5; ++run) {
        const std::wstring exe = bin + L"StrixonCfg.exe";
        std::wstring cmd = L"\"" + exe + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            break;
        if (HWND wnd = WaitAllPainted(L"Strixon_Driver_Config", Now())) {
            for (int p = 0; p < 3; ++p) {
                first[p].push_back(ClickToPainted(wnd, skin, pages[p].tab));
                ClickToPainted(wnd, skin, kKeysTab);
                again[p].push_back(ClickToPainted(wnd, skin, pages[p].tab));
                ClickToPainted(wnd, skin, kKeysTab);
            }
            PostMessageW(wnd, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0)
            TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    for (int p = 0; p < 3; ++p)
        rows.push_back({pages[p].first, MedianOf(first[p]), "showing it again, built", MedianOf(again[p])});
}

Row MaskRegion(const std::wstring& bin)
{
    const std::wstring file = bin + L"skins\\main_mask.bmp";
    UniqueBitmap mask(static_cast<HBITMAP>(
        LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    if (!mask)
        return {"CreateRegionFromMask (main mask)", -1, "one pass over its pixels", -1};
    const double region = Median(9, [&] {
        const double t = Now();
        UniqueRegion r = CreateRegionFromMask(mask.Get());
        return Now() - t;
    });
    // The reference reads the same pixels once and looks at each.
    const double pass = Median(9, [&] {
        const double t = Now();
        std::vector<uint8_t> pixels;
        tagPIXELS32 image{};
        ReadBitmapPixels32(mask.Get(), &pixels, &image);
        size_t inside = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            inside += !(pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255);
        volatile size_t keep = inside;
        (void)keep;
        return Now() - t;
    });
    return {"CreateRegionFromMask (main mask)", region, "one pass over its pixels", pass};
}

// The reference of the apply rows: the bytes apply leaves in its file,
// written once to another file and flushed, as the fastest save of the same
// file could be.
std::string FileBytes(const std::wstring& file)
{
    std::string bytes;
    if (HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        h != INVALID_HANDLE_VALUE) {
        bytes.resize(GetFileSize(h, nullptr));
        DWORD read = 0;
        ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        CloseHandle(h);
    }
    return bytes;
}

double TimedWrite(const std::wstring& copy, const std::string& bytes)
{
    const double t = Now();
    HANDLE h = CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    FlushFileBuffers(h);
    CloseHandle(h);
    return Now() - t;
}

// Runs a measurement and its reference in turns and gives both medians:
// with the two interleaved, a change in the machine's load falls on both.
std::pair<double, double> InTurns(int runs, const std::function<double()>& measured,
                                  const std::function<double()>& reference)
{
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(measured());
        b.push_back(reference());
    }
    return {MedianOf(a), MedianOf(b)};
}

const char* WriteLabel(const std::string& bytes)
{
    static char labels[2][64];
    static int next = 0;
    char* label = labels[next++ % 2];
    std::snprintf(label, 64, "writing its %u bytes as one file", static_cast<unsigned>(bytes.size()));
    return label;
}

class NoHost : public IDriverHostLink {
public:
    HWND FindDriverHost() override { return nullptr; }
    void PostConfigChanged(HWND) override {}
};

Row Apply(const std::wstring& scratch)
{
    const std::wstring file = scratch + L"bench_config.ini";
    const std::wstring copy = scratch + L"bench_bytes.ini";
    tagCONFIGDATA cfg{};
    DeleteFileW(file.c_str());
    ReadConfigIni(cfg, file);
    NoHost host;
    auto once = [&] {
        tagCONFIGDATA saved = cfg;
        saved.OSDEnabled = !cfg.OSDEnabled; // a change, so everything is written
        DeleteFileW(file.c_str());
        const double t = Now();
        ApplyConfig(cfg, saved, host, file);
        return Now() - t;
    };
    once();
    const std::string bytes = FileBytes(file);
    const auto [apply, write] = InTurns(9, once, [&] { return TimedWrite(copy, bytes); });
    DeleteFileW(file.c_str());
    DeleteFileW(copy.c_str());
    return {"apply, new config.ini", apply, WriteLabel(bytes), write};
}

// Apply of one edit to a config.ini that already holds every group, as a
// user's apply is.
Row ApplyExisting(const std::wstring& scratch)
{
    const std::wstring file = scratch + L"bench_existing.ini";
    const std::wstring copy = scratch + L"bench_existing_bytes.ini";
    DeleteFileW(file.c_str());
    tagCONFIGDATA cfg{};
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    tagCONFIGDATA saved = cfg;
    saved.OSDEnabled = !cfg.OSDEnabled;
    NoHost host;
    ApplyConfig(cfg, saved, host, file);
    const std::string bytes = FileBytes(file);
    int n = 0;
    const auto [apply, write] = InTurns(
        15,
        [&] {
            cfg.Group[0].Key[0] = ++n % 200;
            const double t = Now();
            ApplyConfig(cfg, saved, host, file);
            return Now() - t;
        },
        [&] { return TimedWrite(copy, bytes); });
    DeleteFileW(file.c_str());
    DeleteFileW(copy.c_str());
    return {"apply of one edit, config.ini exists", apply, WriteLabel(bytes), write};
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, w, l);
}

Row Overlay(const std::wstring& bin)
{
    const std::wstring exe = bin + L"OSD.exe";
    std::wstring cmd = L"\"" + exe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    Row row = {"OSD command to painted overlay", -1, "showing a bare window", -1};
    if (!CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return row;
    HWND osdWnd = nullptr;
    for (const double start = Now(); !osdWnd && Now() - start < 20000; Sleep(5))
        osdWnd = FindProcessWindow(osd::kMainClassName, pi.dwProcessId);
    int n = 0;
    auto send = [&](const tagOSDCOMMAND& c) { testsupport::SendCopyData(osdWnd, &c, sizeof c); };
    if (osdWnd) {
        row.measured = Median(21, [&] {
            tagOSDCOMMAND c{};
            osd::SetOsdField(c.Text, ++n % 2 ? u"Volume" : u"Gamma Curve");
            c.Level = n % 20;
            c.Color = RGB(0, 255, 0);
            c.FontHeight = 40;
            osd::SetOsdField(c.FontFace, u"Arial");
            const double t = Now();
            send(c);
            HWND text = nullptr;
            while (Now() - t < 5000 && !Painted(text = FindProcessWindow(osd::kTextClassName, pi.dwProcessId)))
                Sleep(0);
            return Now() - t;
        });
        tagOSDCOMMAND quit{};
        quit.Kind = osd::kKindQuit;
        send(quit);
    }
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);

    WNDCLASSW wc = {};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"BenchBareWindow";
    RegisterClassW(&wc);
    row.referenceMs = Median(21, [&] {
        const double t = Now();
        HWND w = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 100, 100, 400, 80,
                                 nullptr, nullptr, wc.hInstance, nullptr);
        ShowWindow(w, SW_SHOWNOACTIVATE);
        UpdateWindow(w);
        Pump();
        const double shown = Now() - t;
        DestroyWindow(w);
        Pump();
        return shown;
    });
    return row;
}

// Peak working set of a running process, in MB; -1 when it cannot be read.
double PeakMegabytes(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters))
        return -1;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// Starts the program, waits for its first complete paint, runs visit on its
// window, and gives its peak working set before the close.
double PeakAfter(const std::wstring& exe, const wchar_t* title, const std::function<void(HWND)>& visit)
{
    std::wstring cmd = L"\"" + exe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    double peak = -1;
    if (HWND wnd = WaitAllPainted(title, Now())) {
        visit(wnd);
        peak = PeakMegabytes(pi.hProcess);
        PostMessageW(wnd, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return peak;
}

// Peak working set of the program at start (the key page) and after every
// page has been shown, against the minimal dialog program's. Memory does not
// move with the machine's load; three runs show that it does not move at all.
void Memory(const std::wstring& bin, const std::wstring& bench, std::vector<Row>& rows)
{
    const std::wstring skin = bin + L"skins\\skin_main.ini";
    std::vector<double> start, every, plain;
    for (int run = 0; run < 3; ++run) {
        start.push_back(PeakAfter(bin + L"StrixonCfg.exe", L"Strixon_Driver_Config", [](HWND) {}));
        every.push_back(PeakAfter(bin + L"StrixonCfg.exe", L"Strixon_Driver_Config", [&](HWND wnd) {
            for (int tab : {10, 11, 12, 9})
                ClickToPainted(wnd, skin, tab);
        }));
        plain.push_back(PeakAfter(bench + L"MinimalDialog.exe", L"Bench_Minimal_Dialog", [](HWND) {}));
    }
    rows.push_back(
        {"peak memory at start (key page)", MedianOf(start), "minimal dialog program", MedianOf(plain), "MB"});
    rows.push_back({"peak memory, every page shown", MedianOf(every), "minimal dialog program", MedianOf(plain), "MB"});
}

// The first visible child of frame whose rectangle holds the skin item's
// centre: the tab buttons of the frame.
HWND ItemWindow(HWND frame, const std::wstring& skin, int item)
{
    const tagSKINITEM it = ReadSkinItem(skin, L"BUTTONPOS", item);
    POINT pt = {(it.rcItem.left + it.rcItem.right) / 2, (it.rcItem.top + it.rcItem.bottom) / 2};
    return ChildWindowFromPointEx(frame, pt, CWP_SKIPINVISIBLE);
}

// Paints everything the window and its children have pending, now.
void PaintPending(HWND frame)
{
    RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// A switch between pages already built, timed inside the process that owns
// the window: the click on a tab, the switch it makes and every paint it
// leaves, with no cross-process probe. The reference is the whole window
// repainted without a switch, in turns with the switches. A switch right
// after such a repaint costs more under Wine than one after another switch:
// the platform drops the device context of every window that painted since
// the last window was shown or hidden, about a tenth of a millisecond each.
// So each turn repaints the whole window, switches once right after it (its
// own row), goes back untimed, and switches again, as a user going through
// the pages does (the first row). The rows after the second split the first
// row's switches by the page they went to.
void PageSwitch(const std::wstring& bin, const std::wstring& scratch, std::vector<Row>& rows)
{
    Row row = {"switch to a built page, in process", -1, "repainting the page shown", -1};
    Row afterRepaint = {"  a switch right after that repaint", -1, "repainting the page shown", -1};
    static const int order[] = {10, 9, 11, 9, 12, 9};
    static const struct {
        int tab;
        const char* what;
    } targets[] = {{10, "  of them, to the macro page"},
                   {11, "  of them, to the profile page"},
                   {12, "  of them, to the lighting page"},
                   {9, "  of them, back to the key page"}};
    std::map<int, std::vector<double>> byTab;
    auto report = [&] {
        rows.push_back(row);
        rows.push_back(afterRepaint);
        for (const auto& target : targets) {
            const auto found = byTab.find(target.tab);
            const double took = found == byTab.end() ? -1 : MedianOf(found->second);
            rows.push_back({target.what, took, row.reference, row.referenceMs});
        }
    };
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring data = scratch + L"bench_switch\\";
    CreateDirectoryW(data.c_str(), nullptr);
    {
        EditModel model;
        CDTCfgDlg dlg(model, tagSTARTUPFOLDERS{bin, data}, nullptr);
        if (!dlg.CreateModeless(nullptr)) {
            report();
            return;
        }
        const HWND frame = dlg.Hwnd();
        ShowWindow(frame, SW_SHOW);
        Pump();
        PaintPending(frame);
        const std::wstring skin = bin + L"skins\\skin_main.ini";
        auto click = [&](int tab) {
            const double t = Now();
            if (HWND button = ItemWindow(frame, skin, tab))
                SendMessageW(button, BM_CLICK, 0, 0);
            PaintPending(frame);
            const double took = Now() - t;
            Pump();
            return took;
        };
        // Every page built and painted once; the key page is shown.
        for (int tab : {10, 11, 12, 9})
            click(tab);
        int current = 9;
        std::vector<double> switched, afterRepaints, repainted;
        for (int turn = 0; turn < 30; ++turn) {
            const int tab = order[turn % 6];
            const double t = Now();
            RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            GdiFlush();
            repainted.push_back(Now() - t);
            Pump();
            afterRepaints.push_back(click(tab));
            click(current);
            const double took = click(tab);
            switched.push_back(took);
            byTab[tab].push_back(took);
            current = tab;
        }
        row.measured = MedianOf(switched);
        row.referenceMs = MedianOf(repainted);
        afterRepaint.measured = MedianOf(afterRepaints);
        afterRepaint.referenceMs = row.referenceMs;
        DestroyWindow(frame);
        Pump();
    }
    CoUninitialize();
    report();
}

// With arguments, only the named groups run (start, pages, switch, memory,
// mask, apply, osd): a quicker loop while one cost is worked on.
bool Wanted(int argc, char** argv, const char* group)
{
    if (argc < 2)
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], group) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    GdiplusSession gdiplus;
    const std::wstring bench = Folder();
    const std::wstring bin = bench + L"..\\bin\\";
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);

    std::vector<Row> rows;
    if (Wanted(argc, argv, "start"))
        StartUpAndClose(bin, bench, rows);
    if (Wanted(argc, argv, "pages"))
        PageShows(bin, rows);
    if (Wanted(argc, argv, "switch"))
        PageSwitch(bin, temp, rows);
    if (Wanted(argc, argv, "memory"))
        Memory(bin, bench, rows);
    if (Wanted(argc, argv, "mask"))
        rows.push_back(MaskRegion(bin));
    if (Wanted(argc, argv, "apply")) {
        rows.push_back(Apply(temp));
        rows.push_back(ApplyExisting(temp));
    }
    if (Wanted(argc, argv, "osd"))
        rows.push_back(Overlay(bin));

    std::printf("%-36s %12s   %-36s %12s %8s\n", "measured", "value", "reference", "value", "ratio");
    for (const Row& r : rows) {
        if (r.measured < 0 || r.referenceMs <= 0)
            std::printf("%-36s %12s   %-36s %12s %8s\n", r.what, "failed", r.reference, "", "");
        else
            std::printf("%-36s %9.2f %-2s   %-36s %9.3f %-2s %8.1f\n", r.what, r.measured, r.unit, r.reference,
                        r.referenceMs, r.unit, r.measured / r.referenceMs);
    }
    std::fflush(stdout);
    for (const Row& r : rows)
        if (r.measured < 0 || r.referenceMs <= 0)
            return 1;
    return 0;
}
