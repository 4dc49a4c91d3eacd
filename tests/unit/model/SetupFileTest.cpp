// The whole set-up in one file: what the platform's own reader finds in it,
// what comes back, and what a damaged or hostile file may not do.
#include "input/SetupFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "input/MacroArrivals.h"
#include "input/MacroFiles.h"
#include "model/ConfigRecord.h"
#include "model/DataFolder.h"
#include "model/IniDocument.h"
#include "model/ProfileFile.h"
#include "ModelTestUtil.h"
#include "TestSupport.h"
#include "tests/unit/input/MacroFolderFixture.h"

using namespace modeltest;
using testsupport::TempFolder;

namespace {

tagSETUPMACRO Macro(const std::wstring& name, int seed, int count)
{
    tagSETUPMACRO m;
    m.Name = name;
    for (int i = 0; i < count; ++i)
        m.Events.MacroEvents[i] = {static_cast<uint8_t>(i % 2), static_cast<uint8_t>(16 + (seed + i) % 100)};
    m.Events.MacroEventCount = count;
    return m;
}

tagCONFIGDATA FilledRecord()
{
    tagCONFIGDATA c;
    InitConfigData(c);
    c.Profile = 2;
    c.OSDEnabled = 0;
    for (int g = 0; g < kGroupCount; ++g)
        FillGroup(c.Group[g], 3 + g * 5);
    return c;
}

tagCONFIGDATA DefaultRecord()
{
    tagCONFIGDATA c;
    InitConfigData(c);
    SanitizeConfigData(c, c);
    return c;
}

class SetupFileTest : public MacroFolderTest {
protected:
    std::wstring Written(const tagCONFIGDATA& cfg, const std::vector<tagSETUPMACRO>& macros)
    {
        const std::wstring path = files.File(L"setup.ini");
        EXPECT_EQ(WriteSetupFile(path, cfg, macros), L"");
        return path;
    }
    TempFolder files;
};

} // namespace

TEST_F(SetupFileTest, AllThreeProfilesAndTheirMacrosComeBackByteForByteThroughThePlatformReader)
{
    const tagCONFIGDATA cfg = FilledRecord();
    const std::vector<tagSETUPMACRO> macros = {Macro(L"Jump \x0416\x2713", 1, 80), Macro(L"Boss", 7, 3),
                                               Macro(L"Empty", 0, 0)};
    const std::wstring path = Written(cfg, macros);

    // What the platform's reader finds is what the record holds.
    for (int g = 0; g < kGroupCount; ++g) {
        const std::wstring section = L"GROUP" + std::to_wstring(g);
        for (int k = 0; k < kMacroKeyCount; ++k) {
            uint8_t info[kKeyInfoSize] = {};
            const std::wstring key = L"KeyInfo" + std::to_wstring(k + 1);
            ASSERT_TRUE(GetPrivateProfileStructW(section.c_str(), key.c_str(), info, sizeof info, path.c_str()));
            EXPECT_EQ(std::memcmp(info, cfg.Group[g].MacroKey[k].KeyInfo, sizeof info), 0) << g << "/" << k;
            wchar_t name[kMacroNameLength] = {};
            GetPrivateProfileStringW(section.c_str(), (L"MacroName" + std::to_wstring(k + 1)).c_str(), L"", name,
                                     kMacroNameLength, path.c_str());
            EXPECT_STREQ(name, cfg.Group[g].MacroKey[k].MacroName);
        }
        EXPECT_EQ(GetPrivateProfileIntW(section.c_str(), L"Key7", -9, path.c_str()), cfg.Group[g].Key[6]);
    }
    EXPECT_EQ(GetPrivateProfileIntW(L"Setting", L"OSDEnabled", -9, path.c_str()), 0);
    for (size_t i = 0; i < macros.size(); ++i) {
        const std::wstring section = L"Macro" + std::to_wstring(i + 1);
        wchar_t name[kMacroNameLength] = {};
        GetPrivateProfileStringW(section.c_str(), L"Name", L"", name, kMacroNameLength, path.c_str());
        EXPECT_EQ(name, macros[i].Name);
        tagMACROEVENT events[kMacroEventCapacity] = {};
        ASSERT_TRUE(GetPrivateProfileStructW(section.c_str(), L"MacroSetting_0", events, sizeof events, path.c_str()));
        EXPECT_EQ(std::memcmp(events, macros[i].Events.MacroEvents, sizeof events), 0) << i;
    }

    // And our own reader gives the whole record back, over a base that
    // differs everywhere.
    const tagSETUPFILE back = ReadSetupFile(path, DefaultRecord());
    ASSERT_EQ(back.Status, SetupFileStatus::Ok);
    EXPECT_EQ(std::memcmp(&back.Config, &cfg, sizeof cfg), 0);
    ASSERT_EQ(back.Macros.size(), macros.size());
    for (size_t i = 0; i < macros.size(); ++i) {
        EXPECT_EQ(back.Macros[i].Name, macros[i].Name);
        EXPECT_EQ(std::memcmp(&back.Macros[i].Events, &macros[i].Events, sizeof macros[i].Events), 0) << i;
    }
    EXPECT_TRUE(back.Skipped.empty());

    // The profile import takes any one of the three from it.
    EXPECT_EQ(ProfileSectionsIn(path), (std::vector<int>{0, 1, 2}));
    tagGROUPCONFIG one = DefaultRecord().Group[0];
    ReadProfileFile(path, 0, one, 1);
    EXPECT_EQ(GroupDifferences(one, cfg.Group[1]), 0);
}

TEST_F(SetupFileTest, DamagedFilesLoadNothingAndMissingSectionsKeepTheBase)
{
    const tagCONFIGDATA cfg = FilledRecord();
    const std::wstring path = Written(cfg, {Macro(L"Jump", 1, 10), Macro(L"Boss", 2, 4)});
    const std::string whole = testsupport::ReadFileBytes(path);
    const tagCONFIGDATA base = DefaultRecord();
    struct {
        const char* what;
        std::string bytes;
        SetupFileStatus status;
    } cases[] = {
        {"cut in the last macro", whole.substr(0, whole.size() - 200), SetupFileStatus::Cut},
        {"cut in the end marker", whole.substr(0, whole.size() - 6), SetupFileStatus::Cut},
        {"cut in the middle", whole.substr(0, whole.size() / 2), SetupFileStatus::Cut},
        {"a profile file", "[GROUP]\r\nWinKey=1\r\n", SetupFileStatus::NotSetupFile},
        {"a later format", "[Setup]\r\nFormat=9\r\nMacros=0\r\n[End]\r\nMacros=0\r\n", SetupFileStatus::NewerFormat},
        {"a count beyond reason", "[Setup]\r\nMacros=99999999\r\n[End]\r\nMacros=99999999\r\n", SetupFileStatus::Cut},
    };
    for (const auto& c : cases) {
        testsupport::WriteFileBytes(files.File(L"bad.ini"), c.bytes);
        const tagSETUPFILE read = ReadSetupFile(files.File(L"bad.ini"), base);
        EXPECT_EQ(read.Status, c.status) << c.what;
        EXPECT_TRUE(read.Macros.empty()) << c.what;
        EXPECT_EQ(std::memcmp(&read.Config, &base, sizeof base), 0) << c.what;
    }

    // Whole but without a profile and the header: those stay as they were.
    testsupport::WriteFileBytes(files.File(L"part.ini"),
                                "[Setup]\r\nFormat=1\r\nMacros=0\r\n[GROUP1]\r\nKey3=40\r\n[End]\r\nMacros=0\r\n");
    const tagSETUPFILE part = ReadSetupFile(files.File(L"part.ini"), cfg);
    ASSERT_EQ(part.Status, SetupFileStatus::Ok);
    EXPECT_FALSE(part.HasHeader);
    EXPECT_FALSE(part.HasGroup[0]);
    EXPECT_TRUE(part.HasGroup[1]);
    EXPECT_EQ(std::memcmp(&part.Config.Group[0], &cfg.Group[0], sizeof cfg.Group[0]), 0);
    EXPECT_EQ(part.Config.Group[1].Key[2], 40);
    EXPECT_EQ(part.Config.OSDEnabled, cfg.OSDEnabled);
}

TEST_F(SetupFileTest, HostileMacroSectionsAreSkippedAndNeverBecomeAPath)
{
    tagSETUPMACRO good = Macro(L"Good", 3, 6);
    std::vector<tagSETUPMACRO> macros = {
        Macro(L"..\\..\\evil", 1, 2), Macro(L"CON", 1, 2), Macro(L"a/b", 1, 2), Macro(L"", 1, 2), good,
        Macro(L"GOOD", 9, 2)};
    const std::wstring path = Written(DefaultRecord(), macros);
    // A block whose checksum no longer holds.
    tagSETUPMACRO broken = Macro(L"Broken", 1, 2);
    const std::wstring brokenFile = files.File(L"broken.ini");
    ASSERT_EQ(WriteSetupFile(brokenFile, DefaultRecord(), {broken}), L"");
    CIniDocument doc;
    doc.Load(brokenFile);
    std::wstring value;
    doc.FindRaw(L"Macro1", L"MacroSetting_0", &value);
    value[0] = value[0] == L'0' ? L'1' : L'0';
    doc.Set(L"Macro1", L"MacroSetting_0", value);
    ASSERT_EQ(SaveIniDocument(doc, brokenFile), L"");

    const tagSETUPFILE read = ReadSetupFile(path, DefaultRecord());
    ASSERT_EQ(read.Status, SetupFileStatus::Ok);
    ASSERT_EQ(read.Macros.size(), 1u);
    EXPECT_EQ(read.Macros[0].Name, L"Good");
    EXPECT_EQ(read.Skipped.size(), 5u);
    const tagSETUPFILE damaged = ReadSetupFile(brokenFile, DefaultRecord());
    EXPECT_TRUE(damaged.Macros.empty());
    EXPECT_EQ(damaged.Skipped.size(), 1u);

    // A single macro's file named so that its name could leave the folder.
    std::wstring error;
    tagSETUPMACRO single;
    ASSERT_EQ(WriteMacroExport(files.File(L" lead.ini"), good), L"");
    EXPECT_FALSE(ReadMacroExport(files.File(L" lead.ini"), &single, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SetupFileTest, AMacroImportedUnderATakenNameKeepsBothAndTheKeysPlayTheirOwn)
{
    const tagSETUPMACRO mine = Macro(L"Jump", 1, 4);
    ASSERT_EQ(WriteMacroFile(mine.Name, mine.Events), MacroFileResult::Ok);
    const tagSETUPMACRO theirs = Macro(L"jump", 5, 6);
    ASSERT_EQ(WriteMacroExport(files.File(L"jump.ini"), theirs), L"");

    tagSETUPMACRO arriving;
    std::wstring error;
    ASSERT_TRUE(ReadMacroExport(files.File(L"jump.ini"), &arriving, &error)) << error;
    EXPECT_EQ(arriving.Name, L"jump");
    const std::vector<MacroArrival> arrivals = {ArrivalOf(arriving), ArrivalOf(mine), ArrivalOf(Macro(L"New", 1, 2))};
    EXPECT_EQ(arrivals, (std::vector<MacroArrival>{MacroArrival::Taken, MacroArrival::Same, MacroArrival::New}));

    const std::vector<tagSETUPMACRO> batch = {arriving, mine, Macro(L"New", 1, 2)};
    const std::vector<std::wstring> places = PlaceArrivals(batch, arrivals, true, MacroList());
    EXPECT_EQ(places, (std::vector<std::wstring>{L"jump (2)", L"", L"New"}));
    EXPECT_EQ(PlaceArrivals(batch, arrivals, false, MacroList()), (std::vector<std::wstring>{L"jump", L"", L"New"}));
    // An arrival that brings the name a kept copy would get.
    EXPECT_EQ(PlaceArrivals({arriving, Macro(L"Jump (2)", 4, 2)}, {MacroArrival::Taken, MacroArrival::New}, true,
                            MacroList()),
              (std::vector<std::wstring>{L"jump (3)", L"Jump (2)"}));
    std::vector<std::wstring> failed;
    WriteArrivals(batch, places, &failed);
    EXPECT_TRUE(failed.empty());

    tagMACROBUFFER back = {};
    ASSERT_EQ(LoadMacroIntoEditor(L"Jump", back), MacroFileResult::Ok);
    EXPECT_EQ(std::memcmp(back.MacroEvents, mine.Events.MacroEvents, sizeof back.MacroEvents), 0) << "ours stays";
    ASSERT_EQ(LoadMacroIntoEditor(L"jump (2)", back), MacroFileResult::Ok);
    EXPECT_EQ(std::memcmp(back.MacroEvents, theirs.Events.MacroEvents, sizeof back.MacroEvents), 0);

    tagCONFIGDATA cfg = DefaultRecord();
    cfg.Group[2].MacroKey[4].ButtonFunc = kButtonFuncMacro;
    SetStringField(cfg.Group[2].MacroKey[4].MacroName, L"JUMP");
    cfg.Group[1].MacroKey[0].ButtonFunc = 3; // a built-in function keeps its stale name
    SetStringField(cfg.Group[1].MacroKey[0].MacroName, L"jump");
    RenameMacroKeys(cfg, L"jump", L"jump (2)");
    EXPECT_EQ(GetStringField(cfg.Group[2].MacroKey[4].MacroName), L"jump (2)");
    EXPECT_EQ(GetStringField(cfg.Group[1].MacroKey[0].MacroName), L"jump");
    EXPECT_EQ(MacrosPlayedBy(cfg), (std::vector<std::wstring>{L"jump (2)"}));
}
