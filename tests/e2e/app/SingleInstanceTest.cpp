// StrixonCfg.exe started while it runs: the second process ends on its own
// without a window, and the first goes on.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ChildProcess.h"
#include "TestSupport.h"

using testsupport::ChildProcess;
using testsupport::PumpUntil;

namespace {

constexpr wchar_t kTitle[] = L"Strixon_Driver_Config";
constexpr wchar_t kMutex[] = L"QarvoStrixonGamingKeyboardCfg";
// Far more than the second start may take, and far less than it used to
// wait for a first instance that does not answer (for ever) or has no
// window yet (five seconds).
constexpr DWORD kSecondStartBoundMs = 4000;

struct WindowCount {
    int total = 0;
    DWORD lastProcess = 0;
    HWND last = nullptr;
};

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM param)
{
    // Never a message: the stand-in's window does not answer.
    wchar_t title[64] = {};
    InternalGetWindowText(hwnd, title, 64);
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

// A first instance as a second start sees it: the program's mutex, and,
// when asked for, a minimised window with the program's title on a thread
// that stops answering messages until the object goes.
class StandInFirstInstance {
public:
    explicit StandInFirstInstance(bool withWindow) : m_mutex(CreateMutexW(nullptr, FALSE, kMutex))
    {
        m_owned = m_mutex && GetLastError() != ERROR_ALREADY_EXISTS;
        if (!withWindow)
            return;
        HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_thread = std::thread([this, made] {
            m_window = CreateWindowExW(0, L"STATIC", kTitle, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                       nullptr, nullptr);
            ShowWindow(m_window, SW_SHOWMINIMIZED);
            SetEvent(made);
            // Hung: nothing sent to the window is answered meanwhile.
            WaitForSingleObject(m_release, INFINITE);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            m_restored = m_window && !IsIconic(m_window);
            DestroyWindow(m_window);
        });
        WaitForSingleObject(made, 10000);
        CloseHandle(made);
    }
    ~StandInFirstInstance()
    {
        Release();
        CloseHandle(m_release);
        if (m_mutex)
            CloseHandle(m_mutex);
    }
    bool Owned() const { return m_owned; }
    HWND Window() const { return m_window; }
    // Lets the thread answer what was queued for it meanwhile; true when
    // that restored the window.
    bool Release()
    {
        SetEvent(m_release);
        if (m_thread.joinable())
            m_thread.join();
        return m_restored;
    }

private:
    HANDLE m_mutex;
    bool m_owned = false;
    HANDLE m_release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread m_thread;
    HWND m_window = nullptr;
    bool m_restored = false;
};

} // namespace

TEST(SingleInstance, SecondStartEndsAtOnceWhenTheFirstDoesNotAnswer)
{
    ASSERT_EQ(CountMainWindows().total, 0) << "another configuration window is open";
    for (bool withWindow : {true, false}) {
        SCOPED_TRACE(withWindow ? "a window that does not answer" : "no window yet");
        StandInFirstInstance first(withWindow);
        ASSERT_TRUE(first.Owned());
        ASSERT_EQ(withWindow, first.Window() != nullptr);
        const DWORD start = GetTickCount();
        ChildProcess second(L"StrixonCfg.exe");
        ASSERT_TRUE(second.Started());
        const DWORD code = second.WaitForExit(kSecondStartBoundMs);
        EXPECT_EQ(code, 0u) << "still running after " << GetTickCount() - start << " ms";
        EXPECT_EQ(CountMainWindows().total, withWindow ? 1 : 0) << "the second start makes no window";
        if (withWindow) {
            EXPECT_TRUE(first.Release()) << "the window is restored once its thread answers";
        }
    }
}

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
