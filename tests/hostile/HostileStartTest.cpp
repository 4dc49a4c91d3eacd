// The built StrixonCfg.exe started on a damaged config.ini in its real data
// folder: it opens its window, keeps running, and closes on WM_CLOSE. The
// file the user had there is put back afterwards.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>

#include "ChildProcess.h"
#include "ProcessWindows.h"
#include "HostileSupport.h"
#include "TestSupport.h"

namespace {

using testsupport::PumpUntil;

constexpr wchar_t kTitle[] = L"Strixon_Driver_Config";

HWND FindMainWindow(DWORD pid)
{
    return testsupport::FindProcessWindow(nullptr, kTitle, pid, true);
}

TEST(HostileStart, DamagedConfigStillStartsAndCloses)
{
    const std::wstring data = hostile::PrefixDataFolder();
    SHCreateDirectoryExW(nullptr, (data + L"Macros").c_str(), nullptr);
    const std::wstring file = data + L"config.ini";
    hostile::FileBackup backup(file);
    const std::string good = testsupport::ReadFileBytes(testsupport::BinDir() + L"config.ini");
    ASSERT_FALSE(good.empty());
    const std::wstring program = testsupport::BinDir();
    const auto programBefore = hostile::TakeSnapshot(program, L"tests\\");

    for (const auto& blob : hostile::DamagedVariants(good)) {
        SCOPED_TRACE(blob.name);
        testsupport::WriteFileBytes(file, blob.bytes);
        testsupport::ChildProcess cfg(L"StrixonCfg.exe");
        ASSERT_TRUE(cfg.Started());
        HWND wnd = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (wnd = FindMainWindow(cfg.Id())) != nullptr || cfg.Exited(); }, 60000));
        ASSERT_NE(wnd, nullptr) << "ended without a window, code " << cfg.ExitCode();
        // Still answering once it has painted.
        DWORD_PTR answer = 0;
        EXPECT_TRUE(SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer));
        EXPECT_FALSE(cfg.Exited());
        PostMessageW(wnd, WM_CLOSE, 0, 0);
        EXPECT_TRUE(PumpUntil([&] { return cfg.Exited(); }, 30000));
        EXPECT_EQ(cfg.ExitCode(), 0u);
        // Closing without OK or Apply writes nothing.
        EXPECT_EQ(testsupport::ReadFileBytes(file), blob.bytes);
    }
    EXPECT_EQ(hostile::Difference(programBefore, hostile::TakeSnapshot(program, L"tests\\")), L"");
}

// Two programs started suspended and let go together, so that they race
// for the single-instance check as two double-clicks would.
class ProcessPair {
public:
    explicit ProcessPair(const std::wstring& exe)
    {
        const std::wstring path = testsupport::BinDir() + exe;
        for (auto& p : m_info) {
            std::wstring cmd = L"\"" + path + L"\"";
            STARTUPINFOW si = {};
            si.cb = sizeof si;
            if (!CreateProcessW(path.c_str(), &cmd[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &si,
                                &p))
                p = {};
        }
        for (auto& p : m_info) {
            if (p.hThread)
                ResumeThread(p.hThread);
        }
    }
    ~ProcessPair()
    {
        for (auto& p : m_info) {
            if (!p.hProcess)
                continue;
            if (WaitForSingleObject(p.hProcess, 0) != WAIT_OBJECT_0) {
                TerminateProcess(p.hProcess, 1);
                WaitForSingleObject(p.hProcess, 5000);
            }
            CloseHandle(p.hProcess);
            CloseHandle(p.hThread);
        }
    }
    ProcessPair(const ProcessPair&) = delete;
    ProcessPair& operator=(const ProcessPair&) = delete;

    bool Started() const { return m_info[0].hProcess && m_info[1].hProcess; }
    DWORD Id(int i) const { return m_info[i].dwProcessId; }
    bool Exited(int i) const { return WaitForSingleObject(m_info[i].hProcess, 0) == WAIT_OBJECT_0; }

private:
    PROCESS_INFORMATION m_info[2] = {};
};

TEST(HostileStart, TwoInstancesStartedTogetherMakeOneWindow)
{
    const std::wstring data = hostile::PrefixDataFolder();
    SHCreateDirectoryExW(nullptr, (data + L"Macros").c_str(), nullptr);
    hostile::FileBackup backup(data + L"config.ini");
    ProcessPair pair(L"StrixonCfg.exe");
    ASSERT_TRUE(pair.Started());
    // One of them exits as the second instance; the other opens the window.
    ASSERT_TRUE(PumpUntil([&] { return pair.Exited(0) || pair.Exited(1); }, 60000)) << "neither gave way";
    const int running = pair.Exited(0) ? 1 : 0;
    HWND wnd = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (wnd = FindMainWindow(pair.Id(running))) != nullptr; }, 60000));
    EXPECT_FALSE(pair.Exited(running));
    EXPECT_EQ(FindMainWindow(pair.Id(1 - running)), nullptr);
    int windows = 0;
    for (HWND w = FindWindowExW(nullptr, nullptr, nullptr, kTitle); w; w = FindWindowExW(nullptr, w, nullptr, kTitle))
        windows += IsWindowVisible(w) ? 1 : 0;
    EXPECT_EQ(windows, 1);
    PostMessageW(wnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return pair.Exited(running); }, 30000));
}

} // namespace
