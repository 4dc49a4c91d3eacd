// Saves while other programs read the file: one holds it open (reading and
// writing shared, deleting not) and one reads keys through the platform's
// profile functions in a loop, as the driver host does after every "config
// changed". Every save must land, and every one is announced.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApplyLoopRecords.h"
#include "ChildProcess.h"
#include "model/ConfigApply.h"
#include "model/ConfigIni.h"
#include "model/FileInPlace.h"
#include "model/FileReplace.h"
#include "model/GroupKeys.h"
#include "HostileSupport.h"
#include "input/MacroFiles.h"
#include "model/ModelConstants.h"
#include "model/ProfileFile.h"

namespace {

using testsupport::FileExists;

// A reader process on path, running once it has reached the file.
class Reader {
public:
    Reader(const wchar_t* mode, const std::wstring& path)
    {
        static int serial = 0;
        const std::wstring name =
            L"StrixonReaderReady" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
        m_ready = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
        m_process = std::make_unique<testsupport::ChildProcess>(L"..\\tests\\FileReader.exe",
                                                                std::wstring(mode) + L" \"" + path + L"\" " + name);
    }
    ~Reader() { CloseHandle(m_ready); }
    bool Running()
    {
        return m_process->Started() && WaitForSingleObject(m_ready, 10000) == WAIT_OBJECT_0 && !m_process->Exited();
    }

private:
    HANDLE m_ready = nullptr;
    std::unique_ptr<testsupport::ChildProcess> m_process;
};

// The driver host's window as the apply finds it, counting its messages.
class DriverHostWindow {
public:
    DriverHostWindow() : m_wnd(testsupport::MakeStandInWindow(L"StrixonReaderTestHost", kDriverHostTitle, Proc))
    {
        s_changed = 0;
    }
    ~DriverHostWindow() { DestroyWindow(m_wnd); }
    HWND Hwnd() const { return m_wnd; }
    static int Changed() { return s_changed; }

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM w, LPARAM l)
    {
        if (msg == WM_CFG_CHANGED)
            ++s_changed;
        return DefWindowProcW(wnd, msg, w, l);
    }
    HWND m_wnd = nullptr;
    static int s_changed;
};
int DriverHostWindow::s_changed = 0;

bool AnyLeftBeside(const std::wstring& path)
{
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((path + L".*.tmp").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE)
        FindClose(h);
    return h != INVALID_HANDLE_VALUE || FileExists(RecoveryPathOf(path));
}

using HostileReaders = hostile::ScratchDataFolderTest;

} // namespace

TEST_F(HostileReaders, EverySaveLandsAndIsAnnouncedWhileOtherProgramsReadConfigIni)
{
    const std::wstring file = data + L"config.ini";
    tagCONFIGDATA saved, working;
    applyloop::Record(saved, 1);
    ASSERT_EQ(WriteConfigIni(saved, file, 7), L"");
    working = saved;
    DriverHostWindow host;
    ASSERT_NE(host.Hwnd(), nullptr);
    Reader holder(L"hold", file);
    Reader keys(L"keys", file);
    ASSERT_TRUE(holder.Running());
    ASSERT_TRUE(keys.Running());

    CWindowDriverHostLink link;
    for (int i = 0; i < 5; ++i) {
        working.Group[0].Key[0] = 100 + i;
        working.Group[2].LedColor = 0x010203u * static_cast<uint32_t>(i + 1);
        const tagAPPLYRESULT r = ApplyConfigChecked(working, saved, link, file);
        ASSERT_FALSE(r.Failed) << "apply " << i << ": " << testing::PrintToString(r.Error);
        EXPECT_TRUE(r.HostFound);
        tagCONFIGDATA back;
        InitConfigData(back);
        ReadConfigIni(back, file);
        EXPECT_EQ(memcmp(&back, &working, sizeof back), 0) << "apply " << i << " on disk";
    }
    EXPECT_TRUE(testsupport::PumpUntil([] { return DriverHostWindow::Changed() >= 5; }));
    testsupport::PumpPending();
    EXPECT_EQ(DriverHostWindow::Changed(), 5);
    EXPECT_EQ(hostile::IniProblem(file), "");
    EXPECT_FALSE(AnyLeftBeside(file)) << "no scratch file or recovery copy left";
}

// Macro and profile files go through the same writer.
TEST_F(HostileReaders, MacroAndProfileFilesSaveWhileAReaderHoldsThem)
{
    tagMACROBUFFER macro{};
    macro.MacroEvents[0] = {1, 0x41};
    macro.MacroEventCount = 1;
    ASSERT_EQ(WriteMacroFile(L"held", macro), MacroFileResult::Ok);
    const std::wstring macroPath = MacroFilePath(L"held");
    {
        Reader holder(L"hold", macroPath);
        ASSERT_TRUE(holder.Running());
        macro.MacroEvents[1] = {0, 0x41};
        macro.MacroEventCount = 2;
        EXPECT_EQ(WriteMacroFile(L"held", macro), MacroFileResult::Ok)
            << testing::PrintToString(LastFileReplaceError());
    }
    tagMACROBUFFER back{};
    ASSERT_EQ(LoadMacroIntoEditor(L"held", back), MacroFileResult::Ok);
    EXPECT_EQ(memcmp(back.MacroEvents, macro.MacroEvents, sizeof back.MacroEvents), 0);
    EXPECT_FALSE(AnyLeftBeside(macroPath));

    const std::wstring profile = data + L"exported.ini";
    tagCONFIGDATA cfg;
    applyloop::Record(cfg, 1);
    std::wstring error;
    ASSERT_TRUE(WriteProfileFile(profile, cfg.Group[0], &error));
    {
        Reader holder(L"hold", profile);
        ASSERT_TRUE(holder.Running());
        applyloop::Record(cfg, 2);
        EXPECT_TRUE(WriteProfileFile(profile, cfg.Group[0], &error)) << testing::PrintToString(error);
    }
    tagGROUPCONFIG group{};
    ReadProfileFile(profile, 0, group);
    EXPECT_EQ(memcmp(group.Key, cfg.Group[0].Key, sizeof group.Key), 0);
    EXPECT_FALSE(AnyLeftBeside(profile));
}
