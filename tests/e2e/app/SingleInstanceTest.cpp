// StrixonCfg.exe started while it runs: the second process ends on its own
// without a window, and the first goes on.
#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "TestSupport.h"

using testsupport::ChildProcess;
using testsupport::PumpUntil;

namespace {

constexpr wchar_t kTitle[] = L"Strixon_Driver_Config";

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
    ChildProcess first(L"StrixonCfg.exe");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(PumpUntil([] { return CountMainWindows().total == 1; }, 60000));

    ChildProcess second(L"StrixonCfg.exe");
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
