#include "IniFixtures.h"
#include "model/ProfileFile.h"

#include <gtest/gtest.h>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/FileReplace.h"
#include "model/IniAccess.h"
#include "ModelTestUtil.h"
#include "TestSupport.h"

using namespace modeltest;
using testsupport::TempFolder;

namespace {

tagCONFIGDATA CleanRecord()
{
    tagCONFIGDATA c;
    InitConfigData(c);
    SanitizeConfigData(c, c);
    return c;
}

} // namespace

TEST(ProfileFile, ExportFromOneGroupImportsIntoAnother)
{
    TempFolder tmp;
    const std::wstring path = tmp.File(L"p.ini");
    tagCONFIGDATA from = CleanRecord();
    from.Profile = 1;
    FillGroup(from.Group[1], 6);
    WriteProfileFile(path, CurrentGroup(from));

    std::vector<std::wstring> expected = GroupBodyKeyOrder();
    expected.insert(expected.begin(), L"WinKey");
    EXPECT_EQ(SectionKeys(path, L"GROUP"), expected);

    tagCONFIGDATA into = CleanRecord();
    into.Profile = 2;
    const tagCONFIGDATA before = into;
    ReadProfileFile(path, into.Profile, CurrentGroup(into));
    EXPECT_EQ(GroupDifferences(into.Group[2], from.Group[1]), 0);
    EXPECT_EQ(into.Group[2].LedColor, from.Group[1].LedColor) << "colour from the file, not group 2's default";
    EXPECT_EQ(memcmp(&into.Group[0], &before.Group[0], sizeof into.Group[0]), 0);
    EXPECT_EQ(memcmp(&into.Group[1], &before.Group[1], sizeof into.Group[1]), 0);
    EXPECT_EQ(into.Profile, 2);
}

TEST(ProfileFile, MissingKeysGiveTheImportDefaults)
{
    TempFolder tmp;
    const std::wstring path = tmp.File(L"p.ini");
    testsupport::WriteFileBytes(path, "[Other]\r\nWinKey=1\r\n");
    for (int g = 0; g < 3; ++g) {
        tagGROUPCONFIG grp;
        FillGroup(grp, 9);
        ReadProfileFile(path, g, grp);
        const uint32_t colours[3] = {16777215u, 255u, 16711680u};
        EXPECT_EQ(grp.LedColor, colours[g]);
        EXPECT_EQ(grp.WinKey, 0);
        EXPECT_EQ(grp.LedStage, 3);
        EXPECT_EQ(grp.LEDState[4], 4);
        EXPECT_EQ(grp.FlashState[0], 1);
        EXPECT_EQ(grp.App[0], 0);
        EXPECT_EQ(grp.Key[0], -1);
        EXPECT_EQ(grp.MacroKey[4].ButtonFunc, 0xFF);
        EXPECT_EQ(grp.MacroKey[4].AdvFunc, 0xFF);
        EXPECT_EQ(grp.MacroKey[4].KeyNumber, 0xFF);
        EXPECT_EQ(grp.MacroKey[4].MacroName[0], 0);
        EXPECT_EQ(grp.MacroKey[4].KeyInfo[7], static_cast<uint8_t>(9 + 44 + 7)) << "KeyInfo keeps its value";
    }
}

TEST(ProfileFile, ImportedValuesStayAsReadButLongStringsAreCut)
{
    TempFolder tmp;
    const std::wstring path = tmp.File(L"p.ini");
    testsupport::WriteFileBytes(
        path, "[GROUP]\r\nLedStage=9\r\nLEDState1=0\r\nKey1=999\r\nButtonFunc2=300\r\nApp=" + std::string(80, 'a') +
                  "\r\nMacroName1=" + std::string(51, 'm') + "\r\nPath6=" + std::string(261, 'p') + "\r\n");
    tagGROUPCONFIG grp = {};
    ReadProfileFile(path, 0, grp);
    EXPECT_EQ(grp.LedStage, 9);
    EXPECT_EQ(grp.LEDState[0], 0);
    EXPECT_EQ(grp.Key[0], 999);
    EXPECT_EQ(grp.MacroKey[1].ButtonFunc, 300 & 0xFF);
    EXPECT_EQ(GetStringField(grp.App), std::wstring(49, L'a'));
    EXPECT_EQ(GetStringField(grp.MacroKey[0].MacroName), std::wstring(49, L'm'));
    EXPECT_EQ(GetStringField(grp.MacroKey[5].Path), std::wstring(259, L'p'));
    EXPECT_EQ(StageIntensity(grp), grp.LEDState[3]) << "stage 9 reads as the factory stage";
}

TEST(ProfileFile, ExportIntoAnExistingFileKeepsWhatItHolds)
{
    TempFolder tmp;
    const std::wstring path = tmp.File(L"config.ini");
    tagCONFIGDATA c = CleanRecord();
    for (int g = 0; g < 3; ++g) {
        FillGroup(c.Group[g], g);
        c.Profile = g;
        WriteConfigIni(c, path);
    }
    const auto setting = SectionLines(path, L"Setting");
    const auto group1 = SectionLines(path, L"GROUP1");
    testsupport::WriteIniText(path, L"GROUP", L"Stale", L"stays");

    tagGROUPCONFIG grp;
    FillGroup(grp, 21);
    WriteProfileFile(path, grp);
    EXPECT_EQ(SectionLines(path, L"Setting"), setting);
    EXPECT_EQ(SectionLines(path, L"GROUP1"), group1);
    EXPECT_EQ(ReadIniString(path, L"GROUP", L"Stale", L""), L"stays");
    tagGROUPCONFIG back;
    FillGroup(back, 5);
    ReadProfileFile(path, 0, back);
    EXPECT_EQ(GroupDifferences(back, grp), 0);
}

// An export that cannot be written says why and leaves what was there.
TEST(ProfileFile, FailedExportReportsTheReasonAndKeepsTheOldFile)
{
    TempFolder tmp;
    tagGROUPCONFIG grp;
    FillGroup(grp, 3);
    const std::wstring folder = tmp.File(L"folder.ini");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    std::wstring error;
    EXPECT_FALSE(WriteProfileFile(folder, grp, &error));
    EXPECT_NE(error, L"");

    const std::wstring path = tmp.File(L"old.ini");
    ASSERT_TRUE(WriteProfileFile(path, grp, &error));
    EXPECT_EQ(error, L"");
    const std::string before = testsupport::ReadFileBytes(path);
    FillGroup(grp, 4);
    SetFileWriteLimitForTest(static_cast<long long>(before.size()) / 2);
    EXPECT_FALSE(WriteProfileFile(path, grp, &error));
    SetFileWriteLimitForTest(-1);
    EXPECT_NE(error, L"");
    EXPECT_TRUE(testsupport::ReadFileBytes(path) == before);
}
