// The built OSD.exe as another program meets it: started as a process, found
// by its window class, commanded with WM_COPYDATA across processes.
#include "ChildProcess.h"
#include "osd/OsdCommand.h"
#include "osd/OsdConstants.h"
#include "ProcessWindows.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

using testsupport::BinDir;
using testsupport::FindProcessWindow;
using testsupport::PumpUntil;
using testsupport::SendCopyData;

constexpr DWORD kStartMs = 20000;
constexpr DWORD kExitMs = 10000;

tagOSDCOMMAND Record(const std::u16string& text, int32_t kind = 0, int32_t level = 5)
{
    tagOSDCOMMAND c{};
    osd::SetOsdField(c.Text, text);
    c.Kind = kind;
    c.Level = level;
    c.Color = RGB(0, 255, 0);
    c.FontHeight = 40;
    osd::SetOsdField(c.FontFace, u"Arial");
    return c;
}

// One running OSD.exe; ended on destruction if the test did not end it.
class COsdProcess {
public:
    COsdProcess() : m_process(L"OSD.exe") {}
    bool Started() const { return m_process.Started(); }
    // The main window, once the program has made it.
    HWND WaitForWindow()
    {
        HWND wnd = nullptr;
        PumpUntil([&] { return (wnd = Window(osd::kMainClassName)) != nullptr; }, kStartMs);
        return wnd;
    }
    // The process's window of that class while it shows: a hidden overlay
    // window is kept for the next command, and is no overlay.
    HWND Window(const wchar_t* cls) const
    {
        HWND wnd = FindProcessWindow(cls, m_process.Id());
        return wnd && (cls == std::wstring(osd::kMainClassName) || IsWindowVisible(wnd)) ? wnd : nullptr;
    }
    // The exit code, or STILL_ACTIVE when it has not ended in time.
    DWORD WaitForExit() { return m_process.WaitForExit(kExitMs); }
    HANDLE MainThread() const { return m_process.MainThread(); }

private:
    testsupport::ChildProcess m_process;
};

LRESULT Send(HWND wnd, const tagOSDCOMMAND& c)
{
    return SendCopyData(wnd, &c, sizeof c);
}

} // namespace

TEST(OsdProgram, SecondInstanceExitsWithMinusOne)
{
    COsdProcess first;
    ASSERT_TRUE(first.Started());
    HWND wnd = first.WaitForWindow();
    ASSERT_TRUE(wnd);
    EXPECT_EQ(GetThreadPriority(first.MainThread()), THREAD_PRIORITY_TIME_CRITICAL);

    COsdProcess second;
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), static_cast<DWORD>(-1));
    // The first one is untouched and still answers.
    EXPECT_TRUE(IsWindow(wnd));
    EXPECT_EQ(Send(wnd, Record(u"Still here")), 1);
    EXPECT_TRUE(first.Window(osd::kTextClassName));
    EXPECT_EQ(Send(wnd, Record(u"", osd::kKindQuit)), 1);
    EXPECT_EQ(first.WaitForExit(), 0u);
}

TEST(OsdProgram, CommandsFromAnotherProcess)
{
    COsdProcess osdProcess;
    ASSERT_TRUE(osdProcess.Started());
    HWND wnd = osdProcess.WaitForWindow();
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(IsWindowVisible(wnd));

    tagOSDCOMMAND text = Record(u"Hello", 0, 5);
    unsigned char bytes[1045] = {};
    memcpy(bytes, &text, sizeof text);
    EXPECT_EQ(SendCopyData(wnd, bytes, 1043), 1);
    EXPECT_EQ(SendCopyData(wnd, bytes, 1045), 1);
    EXPECT_FALSE(osdProcess.Window(osd::kTextClassName)) << "a record of the wrong size was shown";

    EXPECT_EQ(Send(wnd, text), 1);
    EXPECT_TRUE(osdProcess.Window(osd::kTextClassName));
    EXPECT_TRUE(osdProcess.Window(osd::kBarClassName));

    EXPECT_EQ(Send(wnd, Record(u"Gamma Curve", osd::kKindPicture, 16)), 1);
    EXPECT_FALSE(osdProcess.Window(osd::kTextClassName));
    EXPECT_FALSE(osdProcess.Window(osd::kBarClassName));
    HWND slider = osdProcess.Window(osd::kSliderClassName);
    ASSERT_TRUE(osdProcess.Window(osd::kPictureClassName));
    ASSERT_TRUE(slider);
    RECT r = {};
    GetWindowRect(slider, &r);
    EXPECT_EQ(r.left, (17 * GetSystemMetrics(SM_CXSCREEN)) / 33 - 15);

    // Quitting removes every overlay with the program.
    EXPECT_EQ(Send(wnd, Record(u"", osd::kKindQuit)), 1);
    EXPECT_EQ(osdProcess.WaitForExit(), 0u);
    EXPECT_FALSE(FindWindowW(osd::kPictureClassName, nullptr));
    EXPECT_FALSE(FindWindowW(osd::kSliderClassName, nullptr));
}

TEST(OsdProgram, CloseEndsTheProgram)
{
    COsdProcess osdProcess;
    ASSERT_TRUE(osdProcess.Started());
    HWND wnd = osdProcess.WaitForWindow();
    ASSERT_TRUE(wnd);
    PostMessageW(wnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(osdProcess.WaitForExit(), 0u);
}

// Run only on a display of 8 bits per pixel (a script starts one): there the
// pictures cannot be shown, and a picture command shows its name and a bar.
TEST(OsdProgram, DISABLED_PaletteDisplayShowsPictureAsText)
{
    HDC screen = GetDC(nullptr);
    const int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(bits, 8) << "this test needs an 8-bit display";

    COsdProcess osdProcess;
    ASSERT_TRUE(osdProcess.Started());
    HWND wnd = osdProcess.WaitForWindow();
    ASSERT_TRUE(wnd);
    EXPECT_EQ(Send(wnd, Record(u"Gamma Curve", osd::kKindPicture, 12)), 1);
    EXPECT_FALSE(osdProcess.Window(osd::kPictureClassName));
    EXPECT_FALSE(osdProcess.Window(osd::kSliderClassName));
    EXPECT_TRUE(osdProcess.Window(osd::kTextClassName));
    HWND bar = osdProcess.Window(osd::kBarClassName);
    ASSERT_TRUE(bar);
    RECT r = {};
    GetWindowRect(bar, &r);
    EXPECT_EQ(r.right - r.left, static_cast<int>(12.9 * GetSystemMetrics(SM_CXSCREEN) / 33));
    EXPECT_EQ(Send(wnd, Record(u"", osd::kKindQuit)), 1);
    EXPECT_EQ(osdProcess.WaitForExit(), 0u);
}
