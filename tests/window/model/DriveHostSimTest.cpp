// The apply step and the driver-host reloads against the real simulator in
// another process: real windows, real posted messages, the real file.
#include <gtest/gtest.h>

#include <sstream>

#include "ChildProcess.h"
#include "model/ConfigApply.h"
#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/DataFolder.h"
#include "tools/drivehost/DriveHostSimProtocol.h"
#include "model/IniAccess.h"
#include "TestSupport.h"

using testsupport::PumpPending;
using testsupport::PumpUntil;
using testsupport::TempFolder;

namespace {

// A DriveHostSim.exe started for one test; asked to close at the end.
class SimProcess {
public:
    explicit SimProcess(const std::wstring& args) : m_process(L"DriveHostSim.exe", args) {}
    ~SimProcess()
    {
        if (!m_process.Started())
            return;
        if (m_hwnd)
            PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        if (m_process.WaitForExit(10000) == STILL_ACTIVE)
            ADD_FAILURE() << "simulator did not close";
    }
    bool Started() const { return m_process.Started(); }
    bool Exited() const { return m_process.Exited(); }
    // The simulator's window, once it exists (null when the process ended).
    HWND WaitForWindow()
    {
        PumpUntil([&] { return (m_hwnd = FindWindowW(kSimWindowClass, kDriverHostTitle)) != nullptr || Exited(); },
                  30000);
        return m_hwnd;
    }
    DWORD WaitForExit()
    {
        PumpUntil([&] { return Exited(); }, 30000);
        return m_process.ExitCode();
    }

private:
    testsupport::ChildProcess m_process;
    HWND m_hwnd = nullptr;
};

std::vector<std::string> LogLines(const std::wstring& log)
{
    std::vector<std::string> lines;
    std::istringstream in(testsupport::ReadFileBytes(log));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int CountLines(const std::wstring& log, const std::string& prefix)
{
    int n = 0;
    for (const std::string& l : LogLines(log))
        n += l.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return n;
}

// The first log line that starts with prefix, waiting for it to appear.
std::string WaitForLine(const std::wstring& log, const std::string& prefix)
{
    std::string found;
    PumpUntil(
        [&] {
            for (const std::string& l : LogLines(log)) {
                if (l.compare(0, prefix.size(), prefix) == 0) {
                    found = l;
                    return true;
                }
            }
            return false;
        },
        20000);
    return found;
}

std::wstring Quoted(const std::wstring& s)
{
    std::wstring q = s;
    if (!q.empty() && q.back() == L'\\')
        q.pop_back(); // a trailing backslash would escape the quote
    return L"\"" + q + L"\"";
}

// Points the data folder at a scratch folder for one test.
class DriveHostSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldData = GetDataFolder();
        SetDataFolder(tmp.Path());
        log = tmp.File(L"sim.log");
        // As the program starts: no config.ini yet, so every key its default.
        tagCONFIGDATA loaded;
        InitConfigData(loaded);
        ReadConfigIni(loaded);
        SanitizeConfigData(loaded, working);
        saved = working;
    }
    void TearDown() override { SetDataFolder(m_oldData); }
    std::wstring SimArgs() const { return L"--hidden --data " + Quoted(tmp.Path()) + L" --log " + Quoted(log); }

    TempFolder tmp;
    std::wstring log;
    tagCONFIGDATA working, saved;

private:
    std::wstring m_oldData;
};

// Posted after everything else this thread posted to the simulator, so its
// log line proves those messages have all been handled.
void Mark(HWND sim, const std::wstring& log, unsigned id)
{
    PostMessageW(sim, WM_SIM_MARK, id, 0);
    ASSERT_FALSE(WaitForLine(log, "MARK id=" + std::to_string(id)).empty());
}

} // namespace

TEST_F(DriveHostSimTest, ApplyPostsOncePerSaveAndOnlyAfterTheFileIsComplete)
{
    SimProcess sim(SimArgs());
    ASSERT_TRUE(sim.Started());
    HWND host = sim.WaitForWindow();
    ASSERT_NE(host, nullptr) << testsupport::ReadFileBytes(log);

    working.Group[0].LedColor = 65280;
    working.Group[0].Key[0] = 4;
    working.Group[0].Key[159] = 5;
    EXPECT_EQ(ApplyConfig(working, saved), CFGCHG_LIGHTING | CFGCHG_KEYTABLE);
    EXPECT_EQ(WaitForLine(log, "CFG_CHANGED n=1 "), "CFG_CHANGED n=1 wParam=0 lParam=0");
    // What the simulator read on the message is the complete new group.
    EXPECT_EQ(WaitForLine(log, "SUMMARY n=1 "), "SUMMARY n=1 Profile=0 LedColor=65280 Remapped=2 Keys=210");

    EXPECT_EQ(ApplyConfig(working, saved), 0);
    Mark(host, log, 1);
    EXPECT_EQ(CountLines(log, "CFG_CHANGED "), 1) << "no change, no message";

    working.Group[1].WinKey = 1;
    EXPECT_EQ(ApplyConfig(working, saved), CFGCHG_WINKEY);
    EXPECT_EQ(WaitForLine(log, "CFG_CHANGED n=2 "), "CFG_CHANGED n=2 wParam=0 lParam=0")
        << "another group's WinKey alone is saved and announced";
    EXPECT_EQ(ReadIniInt(ConfigIniPath(), L"GROUP1", L"WinKey", -1), 1);

    working.Profile = 1;
    working.Group[1].Key[7] = 30;
    // The toggle is in the saved copy already: only the switch and the key count.
    EXPECT_EQ(ApplyConfig(working, saved), CFGCHG_PROFILE | CFGCHG_KEYTABLE);
    EXPECT_EQ(WaitForLine(log, "SUMMARY n=3 "), "SUMMARY n=3 Profile=1 LedColor=255 Remapped=1 Keys=210");
    Mark(host, log, 4);
    EXPECT_EQ(CountLines(log, "CFG_CHANGED "), 3);
    EXPECT_EQ(ReadIniInt(ConfigIniPath(), L"GROUP1", L"WinKey", -1), 1);
}

namespace {

// Stands in for the main window: reads what the host wrote the moment each
// message arrives.
struct ConfigWindowState {
    tagCONFIGDATA* working = nullptr;
    int profileMessages = 0;
    int lightingMessages = 0;
    int lightingGroup = -1;
} g_window;

LRESULT CALLBACK ConfigWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CFG_PROFILE_CHANGED) {
        ++g_window.profileMessages;
        g_window.working->Profile = ReadHostProfile(ConfigIniPath());
        return 0;
    }
    if (msg == WM_CFG_LIGHTING_CHANGED) {
        ++g_window.lightingMessages;
        g_window.lightingGroup = ReadHostLighting(ConfigIniPath(), *g_window.working);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class ConfigWindow {
public:
    ConfigWindow() : hwnd(testsupport::MakeStandInWindow(L"StrixonTestConfigWindow", kMainWindowTitle, ConfigWndProc))
    {
    }
    ~ConfigWindow() { DestroyWindow(hwnd); }
    HWND hwnd;
};

LRESULT SendCommand(HWND sim, HWND from, const std::wstring& text, uintptr_t tag = kSimCommandTag)
{
    COPYDATASTRUCT cds = {};
    cds.dwData = tag;
    cds.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    cds.lpData = const_cast<wchar_t*>(text.data());
    return SendMessageW(sim, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&cds));
}

} // namespace

TEST_F(DriveHostSimTest, SimulatorWritesTheFileThenTellsTheConfigWindow)
{
    g_window = {};
    g_window.working = &working;
    ConfigWindow window;
    ASSERT_NE(window.hwnd, nullptr);
    SimProcess sim(SimArgs());
    HWND host = sim.WaitForWindow();
    ASSERT_NE(host, nullptr) << testsupport::ReadFileBytes(log);

    EXPECT_EQ(SendCommand(host, window.hwnd, L"profile 2"), TRUE);
    ASSERT_TRUE(PumpUntil([] { return g_window.profileMessages == 1; }, 20000));
    EXPECT_EQ(working.Profile, 2) << "the file held the new Profile when the message came";

    EXPECT_EQ(SendCommand(host, window.hwnd, L"lighting LedStage=1,LEDState2=4,LedColor=65280"), TRUE);
    ASSERT_TRUE(PumpUntil([] { return g_window.lightingMessages == 1; }, 20000));
    EXPECT_EQ(working.Group[2].LedStage, 1);
    EXPECT_EQ(working.Group[2].LEDState[1], 4);
    EXPECT_EQ(working.Group[2].LedColor, 65280u);
    EXPECT_EQ(g_window.lightingGroup, 2) << "the host writes the group the file names";

    // Anything but the two commands on the lighting keys is refused and
    // changes nothing.
    const struct {
        const wchar_t* text;
        uintptr_t tag;
    } refused[] = {
        {L"lighting Path1=C:\\evil.exe", kSimCommandTag}, {L"lighting LedStage=1,App=x", kSimCommandTag},
        {L"lighting LedStage=one", kSimCommandTag},       {L"profile", kSimCommandTag},
        {L"delete config.ini", kSimCommandTag},           {L"profile 1", 0x1234},
    };
    const std::string before = testsupport::ReadFileBytes(ConfigIniPath());
    for (const auto& r : refused)
        EXPECT_EQ(SendCommand(host, window.hwnd, r.text, r.tag), FALSE) << r.text;
    PumpPending();
    EXPECT_EQ(testsupport::ReadFileBytes(ConfigIniPath()), before);
    EXPECT_EQ(g_window.profileMessages, 1);
    EXPECT_EQ(g_window.lightingMessages, 1);

    // The one-shot form, as scripts use it.
    SimProcess once(L"--once --data " + Quoted(tmp.Path()) + L" --profile 1");
    ASSERT_TRUE(once.Started());
    EXPECT_EQ(once.WaitForExit(), 0u);
    ASSERT_TRUE(PumpUntil([] { return g_window.profileMessages == 2; }, 20000));
    EXPECT_EQ(working.Profile, 1);
}
