// StrixonCfg.exe started while it runs: the second process ends on its own
// without a window, and the first goes on.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

using testsupport::PumpUntil;

namespace {

constexpr wchar_t kTitle[] = L"Strixon_Driver_Config";

class Program {
public:
    Program()
    {
        const std::wstring exe = testsupport::BinDir() + L"StrixonCfg.exe";
        std::wstring cmd = L"\"" + exe + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            CloseHandle(pi.hThread);
            m_process = pi.hProcess;
            m_id = pi.dwProcessId;
        }
    }
    ~Program()
    {
        if (m_process && !Exited())
            TerminateProcess(m_process, 1);
        if (m_process)
            CloseHandle(m_process);
    }
    bool Started() const { return m_process != nullptr; }
    bool Exited() const { return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }
    DWORD Id() const { return m_id; }
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_process, &code);
        return code;
    }

private:
    HANDLE m_process = nullptr;
    DWORD m_id = 0;
};

struct WindowCount {
    int total = 0;
    DWORD lastProcess = 0;
    HWND last = nullptr;
};

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM param)
{
    wchar_t title[64] = {};
    GetWindowTextW(hwnd, title, 64);
    if (wcscmp(title, kTitle) == 0) {
        auto* count = reinterpret_cast<WindowCount*>(param);
        ++count->total;
        GetWindowThreadProcessId(hwnd, &count->lastProcess);
        count->last = hwnd;
    }
    return TRUE;
}

WindowCount CountMainWindows()
{
    WindowCount count;
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace

TEST(SingleInstance, SecondStartLeavesExactlyOneWindow)
{
    ASSERT_EQ(CountMainWindows().total, 0) << "another configuration window is open";
    Program first;
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(PumpUntil([] { return CountMainWindows().total == 1; }, 60000));

    Program second;
    ASSERT_TRUE(second.Started());
    ASSERT_TRUE(PumpUntil([&] { return second.Exited(); }, 60000)) << "the second instance must end by itself";
    EXPECT_EQ(second.ExitCode(), 0u);
    const WindowCount after = CountMainWindows();
    EXPECT_EQ(after.total, 1);
    EXPECT_EQ(after.lastProcess, first.Id());
    EXPECT_FALSE(first.Exited());

    // The close of the task bar ends the first one as its close button does.
    PostMessageW(after.last, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return first.Exited(); }, 30000));
    EXPECT_EQ(CountMainWindows().total, 0);
}
