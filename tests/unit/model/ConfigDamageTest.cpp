// Which config.ini files a start takes as damaged, which kept version it
// offers, and that putting one back loses nothing.
#include "model/ConfigDamage.h"

#include <gtest/gtest.h>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/FileVersions.h"
#include "TestSupport.h"

using testsupport::ReadFileBytes;
using testsupport::TempFolder;
using testsupport::WriteFileBytes;

namespace {

std::string WholeConfig(const TempFolder& tmp, uint32_t color)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    cfg.Group[0].LedColor = color;
    const std::wstring file = tmp.File(L"whole.ini");
    EXPECT_EQ(WriteConfigIni(cfg, file, 7), L"");
    return ReadFileBytes(file);
}

SYSTEMTIME Hour(WORD hour)
{
    SYSTEMTIME t{};
    t.wYear = 2027, t.wMonth = 1, t.wDay = 2, t.wHour = hour;
    return t;
}

} // namespace

TEST(ConfigDamage, AFileCutAnywhereIsToldFromAWholeOne)
{
    TempFolder tmp;
    const std::string whole = WholeConfig(tmp, 0x112233);
    EXPECT_EQ(CheckConfigBytes(whole), ConfigFileState::Whole);
    // Cut in the header, in a group, inside the last block, one character
    // short, and empty.
    for (size_t keep : {size_t{40}, whole.size() / 3, whole.size() - 200, whole.size() - 6, size_t{0}})
        EXPECT_EQ(CheckConfigBytes(whole.substr(0, keep)), ConfigFileState::Cut) << keep << " of " << whole.size();

    // The check of a file on disk, and the same check through the cache the
    // start reads config.ini with, tell the same states.
    for (auto check : {&CheckConfigFile, &CheckConfigFileForReading}) {
        EXPECT_EQ(check(tmp.File(L"none.ini")), ConfigFileState::Missing);
        const std::wstring cut = tmp.File(L"cut.ini");
        WriteFileBytes(cut, whole.substr(0, whole.size() / 3));
        EXPECT_EQ(check(cut), ConfigFileState::Cut);
        const std::wstring held = tmp.File(L"held.ini");
        WriteFileBytes(held, whole);
        EXPECT_EQ(check(held), ConfigFileState::Whole);
        HANDLE h = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_EQ(check(held), ConfigFileState::Unreadable);
        CloseHandle(h);
    }
}

TEST(ConfigDamage, TheNewestWholeVersionIsPutBackAndTheDamagedFileKept)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    const std::wstring backups = tmp.File(L"Backups\\");
    EXPECT_EQ(NewestWholeConfigVersion(backups), L"");
    const std::string older = WholeConfig(tmp, 1), newer = WholeConfig(tmp, 2);
    WriteFileBytes(file, older);
    ASSERT_EQ(KeepVersionAt(file, backups, Hour(8)), L"");
    WriteFileBytes(file, newer);
    ASSERT_EQ(KeepVersionAt(file, backups, Hour(9)), L"");
    const std::string cut = newer.substr(0, newer.size() / 2);
    WriteFileBytes(file, cut);
    ASSERT_EQ(KeepVersionAt(file, backups, Hour(10)), L"");

    const std::wstring offered = NewestWholeConfigVersion(backups);
    EXPECT_EQ(offered, backups + L"config 2027-01-02 09-00-00.ini");
    ASSERT_EQ(RestoreConfigVersion(file, offered), L"");
    EXPECT_EQ(ReadFileBytes(file), newer);
    EXPECT_EQ(ReadFileBytes(backups + L"damaged config.ini"), cut);
    // The damaged copy is no version of config.ini.
    EXPECT_EQ(ListVersions(backups, L"config.ini").size(), 3u);
}
