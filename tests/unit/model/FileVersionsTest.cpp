// Earlier versions kept before a save: their names, which of them stay, and
// that a version that cannot be kept never stops the save.
#include "model/FileVersions.h"

#include <gtest/gtest.h>

#include "model/ConfigApply.h"
#include "model/ConfigRecord.h"
#include "TestSupport.h"

using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::TempFolder;
using testsupport::WriteFileBytes;

namespace {

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    return t;
}

class NoHost : public IDriverHostLink {
public:
    HWND FindDriverHost() override { return nullptr; }
    void PostConfigChanged(HWND) override {}
};

} // namespace

TEST(FileVersions, NamesCarryTheLocalTimeAndReadBack)
{
    const SYSTEMTIME t = At(2027, 1, 2, 21, 15, 3);
    EXPECT_EQ(VersionName(L"config.ini", t), L"config 2027-01-02 21-15-03.ini");
    EXPECT_EQ(VersionName(L"config.ini", t, 2), L"config 2027-01-02 21-15-03 (2).ini");
    EXPECT_EQ(VersionName(L"My macro.mcr", t), L"My macro 2027-01-02 21-15-03.mcr");

    unsigned long long first = 0, second = 0;
    SYSTEMTIME read{};
    ASSERT_TRUE(ParseVersionName(L"config.ini", VersionName(L"config.ini", t), &first, &read));
    EXPECT_EQ(read.wYear, 2027);
    EXPECT_EQ(read.wSecond, 3);
    ASSERT_TRUE(ParseVersionName(L"config.ini", VersionName(L"config.ini", t, 2), &second));
    EXPECT_LT(first, second);

    // Files that share the folder or the stem but are not versions of the file.
    for (const wchar_t* other : {L"config.ini", L"config 2027-13-02 21-15-03.ini", L"config 2027-01-02 21-15-03.txt",
                                 L"config x 2027-01-02 21-15-03.ini", L"config 2027-01-02 21-15-03 (1).ini",
                                 L"config 2027-01-02 21-15-03 (x).ini", L"config 2027-01-02 21-15.ini",
                                 L"config 2027-01-02 21-15-03.ini.recovery", L"configs 2027-01-02 21-15-03.ini"})
        EXPECT_FALSE(ParseVersionName(L"config.ini", other)) << other;
}

TEST(FileVersions, OnlyTheNewestThirtyOfEachFileStay)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    const std::wstring folder = tmp.File(L"Backups\\");
    // A version of another file in the same folder is never counted or pruned.
    WriteFileBytes(tmp.File(L"other.ini"), "[o]\r\n");
    ASSERT_EQ(KeepVersionAt(tmp.File(L"other.ini"), folder, At(2020, 1, 1, 0, 0, 0)), L"");
    // Times out of order: what is kept is the newest by time, not by write.
    for (WORD i = 0; i < 32; ++i) {
        const WORD minute = static_cast<WORD>((i * 7) % 32);
        WriteFileBytes(file, "[v]\r\nn=" + std::to_string(minute) + "\r\n");
        ASSERT_EQ(KeepVersionAt(file, folder, At(2027, 1, 2, 10, minute, 0)), L"");
    }
    const std::vector<std::wstring> kept = ListVersions(folder, L"config.ini");
    ASSERT_EQ(kept.size(), kVersionsKept);
    EXPECT_EQ(kept.front(), L"config 2027-01-02 10-31-00.ini");
    EXPECT_EQ(kept.back(), L"config 2027-01-02 10-02-00.ini");
    EXPECT_EQ(ReadFileBytes(folder + kept.front()), "[v]\r\nn=31\r\n");
    EXPECT_EQ(ListVersions(folder, L"other.ini").size(), 1u);
}

TEST(FileVersions, TwoSavesWithinOneSecondKeepBothNewestFirst)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    const SYSTEMTIME t = At(2027, 1, 2, 21, 15, 3);
    WriteFileBytes(file, "first");
    ASSERT_EQ(KeepVersionAt(file, tmp.Path(), t), L"");
    WriteFileBytes(file, "second");
    ASSERT_EQ(KeepVersionAt(file, tmp.Path(), t), L"");
    const std::vector<std::wstring> kept = ListVersions(tmp.Path(), L"config.ini");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ReadFileBytes(tmp.File(kept[0])), "second");
    EXPECT_EQ(ReadFileBytes(tmp.File(kept[1])), "first");
}

TEST(FileVersions, AMissingFileKeepsNothing)
{
    TempFolder tmp;
    EXPECT_EQ(KeepVersionAt(tmp.File(L"config.ini"), tmp.File(L"Backups\\"), At(2027, 1, 2, 0, 0, 0)), L"");
    EXPECT_FALSE(FileExists(tmp.File(L"Backups")));
}

TEST(FileVersions, ApplyKeepsTheReplacedFileAndSavesEvenWhenItCannot)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    NoHost host;
    tagCONFIGDATA saved, working;
    InitConfigData(saved);
    SanitizeConfigData(saved, saved);
    working = saved;

    working.OSDEnabled = !working.OSDEnabled;
    ASSERT_FALSE(ApplyConfigChecked(working, saved, host, file).Failed);
    // The first save replaced nothing.
    EXPECT_TRUE(ListVersions(tmp.File(L"Backups\\"), L"config.ini").empty());
    const std::string first = ReadFileBytes(file);

    working.Group[0].WinKey = !working.Group[0].WinKey;
    tagAPPLYRESULT second = ApplyConfigChecked(working, saved, host, file);
    ASSERT_FALSE(second.Failed);
    EXPECT_EQ(second.VersionError, L"");
    const std::vector<std::wstring> kept = ListVersions(tmp.File(L"Backups\\"), L"config.ini");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFileBytes(tmp.File(L"Backups\\" + kept[0])), first);

    // A file where the folder should be: the version fails, the save does not.
    testsupport::RemoveTree(tmp.File(L"Backups"));
    WriteFileBytes(tmp.File(L"Backups"), "in the way");
    working.Group[1].WinKey = !working.Group[1].WinKey;
    const std::string before = ReadFileBytes(file);
    tagAPPLYRESULT third = ApplyConfigChecked(working, saved, host, file);
    EXPECT_FALSE(third.Failed);
    EXPECT_NE(third.VersionError, L"");
    EXPECT_NE(ReadFileBytes(file), before);
    EXPECT_EQ(saved.Group[1].WinKey, working.Group[1].WinKey);
}
