// The Versions list of the main window: what it lists, and what choosing a
// line brings back, answered through the real dialog's controls.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/FileVersions.h"
#include "IniFixtures.h"
#include "input/MacroFiles.h"
#include "res/ResourceIds.h"

using namespace apptest;

namespace {

constexpr RECT kVersionsButton = {660, 440, 720, 464};

SYSTEMTIME Hour(WORD hour)
{
    SYSTEMTIME t{};
    t.wYear = 2027, t.wMonth = 1, t.wDay = 2, t.wHour = hour;
    return t;
}

class VersionsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::WriteIniText(program.Path() + L"skins\\skin_main.ini", L"BUTTONPOS", L"41",
                                  L"Versions,660,440,60,24,Versions,FALSE");
        testsupport::WriteIniText(program.Path() + L"skins\\skin_main.ini", L"TEXTPOS", L"2",
                                  L"Status,10,466,780,12,,FALSE");
        // A macro deleted since.
        CreateDirectoryW(data.File(L"Macros").c_str(), nullptr);
        macroBytes = "[Setting]\r\nCount=0\r\n";
        testsupport::WriteFileBytes(data.File(L"Macros\\Gone.ini"), macroBytes);
        EXPECT_EQ(KeepVersionAt(data.File(L"Macros\\Gone.ini"), data.File(L"Backups\\Macros\\"), Hour(9)).size(), 0u);
        DeleteFileW(data.File(L"Macros\\Gone.ini").c_str());
    }
    // Opens the window and keeps a version of config.ini that differs from
    // what it shows by a remapped key and a Windows-key lock.
    void OpenWithOlderVersion()
    {
        Open();
        tagCONFIGDATA cfg = model.Working();
        cfg.Group[1].Key[7] = 65;
        cfg.Group[2].WinKey = !cfg.Group[2].WinKey;
        older = cfg;
        const std::wstring scratch = data.File(L"scratch.ini");
        ASSERT_EQ(WriteConfigIni(cfg, scratch, 7), L"");
        ASSERT_EQ(KeepVersionAt(scratch, data.File(L"Backups\\"), Hour(8)), L"");
        DeleteFileW(scratch.c_str());
        // The scratch name is not config.ini's: give the version its name.
        ASSERT_TRUE(MoveFileW(data.File(L"Backups\\scratch 2027-01-02 08-00-00.ini").c_str(),
                              data.File(L"Backups\\config 2027-01-02 08-00-00.ini").c_str()));
    }
    void OpenVersions(int line, std::vector<std::wstring>* lines)
    {
        OwnedDialogAnswerer answer(Hwnd(), ChooseListLine(line, lines));
        Click(ButtonAt(kVersionsButton));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answer.Answered(); }));
        testsupport::PumpPending();
    }
    tagCONFIGDATA older;
    std::string macroBytes;
};

} // namespace

TEST_F(VersionsTest, TheListIsNewestFirstAndSaysWhatEachWouldChange)
{
    OpenWithOlderVersion();
    std::vector<std::wstring> lines;
    OpenVersions(-1, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(L"2027-01-02 09:00:00"), std::wstring::npos) << testing::PrintToString(lines[0]);
    EXPECT_NE(lines[0].find(L"\"Gone\" (deleted)"), std::wstring::npos) << testing::PrintToString(lines[0]);
    EXPECT_NE(lines[1].find(L"Profile 2: 1 key; Profile 3: Windows-key lock"), std::wstring::npos)
        << testing::PrintToString(lines[1]);
    EXPECT_FALSE(model.HasUnapplied()) << "cancelled";
}

TEST_F(VersionsTest, ChoosingSettingsLoadsThemAsUnappliedEditsAndAMacroComesBack)
{
    OpenWithOlderVersion();
    const std::string before = ConfigBytes();
    std::vector<std::wstring> lines;
    OpenVersions(1, &lines);
    EXPECT_EQ(model.Working().Group[1].Key[7], 65);
    EXPECT_EQ(model.Working().Group[2].WinKey, older.Group[2].WinKey);
    EXPECT_TRUE(model.HasUnapplied());
    EXPECT_EQ(ConfigBytes(), before) << "nothing is saved before Apply";

    lines.clear();
    OpenVersions(0, &lines);
    EXPECT_EQ(testsupport::ReadFileBytes(data.File(L"Macros\\Gone.ini")), macroBytes);
    EXPECT_TRUE(MacroFileExists(L"Gone"));
    EXPECT_NE(C().StatusLine->GetText().find(L"Gone"), std::wstring::npos);
}
