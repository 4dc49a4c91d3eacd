// Many applies on the main window and many commands to the display
// program: what the owners hold and the memory settle, and the last file
// written is whole.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "model/ConfigIni.h"
#include "win/GdiplusSupport.h"
#include "HostileSupport.h"
#include "LongUseSupport.h"
#include "MainWindowFixture.h"
#include "osd/OsdCommand.h"
#include "osd/OsdConstants.h"
#include "ProcessWindows.h"
#include "TestSupport.h"

namespace {

using apptest::MainWindowTest;
using testsupport::FindProcessWindow;

LRESULT Send(HWND wnd, const tagOSDCOMMAND& c)
{
    return testsupport::SendCopyData(wnd, &c, sizeof c);
}

class AppLongUse : public MainWindowTest {};

TEST_F(AppLongUse, ThousandApplies)
{
    apptest::RecordingHostLink host;
    Open(&host);
    // The open window's pictures are what the settled counts hold.
    EXPECT_GT(LiveGdiplusObjects(), 0);
    int applies = 0;
    longuse::ExpectCyclesSettle("apply", 20, 1000, [&] {
        // A change each time, so that every apply writes and tells the host.
        model.ToggleOsd();
        SendMessageW(C().Apply.Hwnd(), BM_CLICK, 0, 0);
        ++applies;
    });
    testsupport::PumpPending();
    EXPECT_EQ(host.posts, applies);
    EXPECT_EQ(hostile::IniProblem(ConfigPath()), "");
    tagCONFIGDATA back{};
    ReadConfigIni(back, ConfigPath());
    EXPECT_EQ(back.OSDEnabled, model.Saved().OSDEnabled);
    EXPECT_TRUE(IsWindow(Hwnd()));
}

// Ten thousand commands of every kind to the built program; its memory,
// read from outside, settles after warm-up. The program has its own handle
// owners, not ours, so only its memory and its kernel handles are watched.
TEST(OsdLongUse, TenThousandCommands)
{
    testsupport::ChildProcess osdProcess(L"OSD.exe");
    ASSERT_TRUE(osdProcess.Started());
    HWND wnd = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return (wnd = FindProcessWindow(osd::kMainClassName, osdProcess.Id())) != nullptr; }, 20000));
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, osdProcess.Id());
    ASSERT_NE(process, nullptr);

    const char16_t* texts[] = {u"Volume", u"Gamma Curve", u"A much longer line of text for the overlay", u""};
    int sent = 0, answered = 0;
    auto command = [&] {
        tagOSDCOMMAND c{};
        osd::SetOsdField(c.Text, texts[sent % 4]);
        c.Kind = sent % 3 == 2 ? osd::kKindPicture : 0;
        c.Level = sent % 21;
        c.Color = RGB(sent % 256, 255, 0);
        c.FontHeight = 20 + sent % 40;
        osd::SetOsdField(c.FontFace, u"Arial");
        answered += Send(wnd, c) == 1;
        ++sent;
    };
    for (int i = 0; i < 200; ++i)
        command();
    const longuse::MemoryFigures before = longuse::ProcessMemory(process);
    DWORD handlesBefore = 0, handlesAfter = 0;
    GetProcessHandleCount(process, &handlesBefore);
    const DWORD start = GetTickCount();
    for (int i = 0; i < 10000; ++i)
        command();
    const DWORD elapsed = GetTickCount() - start;
    const longuse::MemoryFigures after = longuse::ProcessMemory(process);
    GetProcessHandleCount(process, &handlesAfter);
    std::printf("OSD: 10000 commands, %.3f ms each; private %lu -> %lu KB, working set %lu -> %lu KB, handles %lu -> "
                "%lu\n",
                elapsed / 10000.0, static_cast<unsigned long>(before.privateBytes / 1024),
                static_cast<unsigned long>(after.privateBytes / 1024),
                static_cast<unsigned long>(before.workingSet / 1024),
                static_cast<unsigned long>(after.workingSet / 1024), handlesBefore, handlesAfter);
    EXPECT_EQ(answered, sent);
    EXPECT_FALSE(osdProcess.Exited());
    EXPECT_LT(after.privateBytes, before.privateBytes + longuse::kMemorySlack);
    EXPECT_LT(after.workingSet, before.workingSet + longuse::kMemorySlack);
    EXPECT_LE(handlesAfter, handlesBefore + 16);
    CloseHandle(process);
    tagOSDCOMMAND quit{};
    quit.Kind = osd::kKindQuit;
    EXPECT_EQ(Send(wnd, quit), 1);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return osdProcess.Exited(); }, 10000));
}

} // namespace
