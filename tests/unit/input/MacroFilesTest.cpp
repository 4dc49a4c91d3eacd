#include "IniFixtures.h"
#include "MacroFolderFixture.h"
#include "input/MacroEditing.h"
#include "input/MacroFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "model/DataFolder.h"
#include "model/FileVersions.h"
#include "model/IniAccess.h"
#include "RecorderFakes.h"
#include "TestSupport.h"

using testsupport::FileExists;
using testsupport::TempFolder;

namespace {

constexpr int kNoCount = -1000;

class MacroFilesTest : public MacroFolderTest {
protected:
    // Writes a macro file the way the program does, from a list of events
    // and an explicit "Count" (kNoCount: none).
    void WriteMacro(const std::wstring& name, const std::vector<tagMACROEVENT>& events, int count)
    {
        tagMACROEVENT block[kMacroEventCapacity] = {};
        std::copy(events.begin(), events.end(), block);
        const std::wstring path = MacroFolder() + name + L".ini";
        if (count != kNoCount) {
            ASSERT_TRUE(WriteIniInt(path, L"Setting", L"Count", count));
        }
        ASSERT_TRUE(testsupport::WriteIniBlock(path, L"Setting", L"MacroSetting_0", block, sizeof block));
    }

    static std::vector<uint8_t> Info(const tagMACROKEY& key, size_t entries)
    {
        return std::vector<uint8_t>(key.KeyInfo, key.KeyInfo + 2 * entries);
    }

    static bool RestIsZero(const tagMACROKEY& key, size_t entries)
    {
        return std::all_of(key.KeyInfo + 2 * entries, key.KeyInfo + kKeyInfoSize, [](uint8_t b) { return b == 0; });
    }
};

TEST_F(MacroFilesTest, WriteThenLoadRoundTripsTheEvents)
{
    tagMACROBUFFER buffer = {};
    buffer.MacroEvents[0] = {1, 20};
    buffer.MacroEvents[1] = {3, 0xFF};
    buffer.MacroEvents[2] = {0, 20};
    buffer.MacroEventCount = 3;
    ASSERT_EQ(WriteMacroFile(L"Combo", buffer), MacroFileResult::Ok);

    const std::wstring path = MacroFolder() + L"Combo.ini";
    EXPECT_EQ(ReadIniString(path, L"Setting", L"MacroFilePath", L""), path);
    EXPECT_EQ(ReadIniInt(path, L"Setting", L"Count", -5), 3);
    EXPECT_EQ(ReadIniString(path, L"Setting", L"MacroSetting_0", L"").size(), 322u);
    EXPECT_EQ(ReadIniString(path, L"Setting", L"MacroSetting_1", L"none"), L"none");
    ASSERT_EQ(MacroList(), std::vector<std::wstring>{L"Combo"}); // the writer rescans

    tagMACROBUFFER loaded;
    std::memset(&loaded, 0x5A, sizeof loaded);
    loaded.MacroEventCount = 17;
    ASSERT_EQ(LoadMacroIntoEditor(L"Combo", loaded), MacroFileResult::Ok);
    EXPECT_EQ(std::memcmp(loaded.MacroEvents, buffer.MacroEvents, sizeof buffer.MacroEvents), 0);
    EXPECT_EQ(loaded.MacroEventCount, 17); // recounted by the list rebuild, not by the loader

    RecordingSink sink;
    RebuildEventList(loaded, sink);
    EXPECT_EQ(loaded.MacroEventCount, 3);
    EXPECT_EQ(sink.lines, (std::vector<tagSINKLINE>{
                              {L"A", kListItemPressed}, {L"150 MS", kListItemDelay}, {L"A", kListItemReleased}}));

    // An unreadable block leaves the editor's buffer alone.
    WritePrivateProfileStringW(L"Setting", L"MacroSetting_0", L"0102", path.c_str());
    EXPECT_EQ(LoadMacroIntoEditor(L"Combo", loaded), MacroFileResult::Failed);
    EXPECT_EQ(std::memcmp(loaded.MacroEvents, buffer.MacroEvents, sizeof buffer.MacroEvents), 0);
}

TEST_F(MacroFilesTest, ChangedAndDeletedMacrosLeaveTheirPreviousFileAsAVersion)
{
    tagMACROBUFFER buffer = {};
    buffer.MacroEvents[0] = {1, 20};
    buffer.MacroEventCount = 1;
    ASSERT_EQ(WriteMacroFile(L"Combo", buffer), MacroFileResult::Ok);
    const std::wstring path = MacroFolder() + L"Combo.ini";
    const std::string first = testsupport::ReadFileBytes(path);
    // A new macro and the same content written again replace nothing worth keeping.
    ASSERT_EQ(WriteMacroFile(L"Combo", buffer), MacroFileResult::Ok);
    EXPECT_TRUE(ListVersions(MacroVersionFolder(), L"Combo.ini").empty());

    buffer.MacroEvents[1] = {0, 20};
    buffer.MacroEventCount = 2;
    ASSERT_EQ(WriteMacroFile(L"Combo", buffer), MacroFileResult::Ok);
    std::vector<std::wstring> kept = ListVersions(MacroVersionFolder(), L"Combo.ini");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(testsupport::ReadFileBytes(MacroVersionFolder() + kept[0]), first);

    const std::string second = testsupport::ReadFileBytes(path);
    ASSERT_TRUE(DeleteMacro(L"Combo"));
    kept = ListVersions(MacroVersionFolder(), L"Combo.ini");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(testsupport::ReadFileBytes(MacroVersionFolder() + kept[0]), second);
    // Versions are not macros.
    EXPECT_TRUE(MacroList().empty());
    EXPECT_EQ(TakeVersionError(), L"");
}

TEST_F(MacroFilesTest, WriterRecreatesAMissingMacrosFolder)
{
    RemoveDirectoryW(MacroFolder().c_str());
    tagMACROBUFFER buffer = {};
    EXPECT_EQ(WriteMacroFile(L"x", buffer), MacroFileResult::Ok);
    EXPECT_TRUE(MacroFileExists(L"x"));
}

TEST_F(MacroFilesTest, ConversionToTheDriverHostForm)
{
    struct Case {
        const char* what;
        std::vector<tagMACROEVENT> events;
        int count;
        std::vector<uint8_t> info;
        int added; // releases added for presses without one
    } cases[] = {
        {"A, 150 ms, A", {{1, 20}, {3, 0xFF}, {0, 20}}, 3, {0x03, 0x04, 0x80, 0x04}, 0},
        {"Num Enter and Enter",
         {{1, 116}, {0, 116}, {1, 86}, {0, 86}},
         4,
         {0, 0x58, 0x80, 0x58, 0, 0x28, 0x80, 0x28},
         0},
        {"Win is the right GUI key", {{1, 156}, {0, 156}}, 2, {0, 0xE7, 0x80, 0xE7}, 0},
        {"mouse click passes through",
         {{0x00, 240}, {0x80, 240}, {0x00, 242}},
         3,
         {0x00, 240, 0x80, 240, 0x00, 242, 0x80, 242},
         1},
        // The presses of 143 and A get their releases at the end.
        {"no usage keeps its place", {{1, 143}, {1, 20}, {0, 155}}, 3, {0, 0, 0, 0x04, 0, 0, 0, 0, 0x80, 0x04}, 2},
        {"consecutive delays combine", {{1, 20}, {0x21, 0xFF}, {0x12, 0xFF}, {0, 20}}, 4, {0x33, 0x04, 0x80, 0x04}, 0},
        {"only Count entries", {{1, 20}, {0, 20}, {1, 22}}, 2, {0, 0x04, 0x80, 0x04}, 0},
        {"missing Count", {{1, 20}, {0, 20}}, kNoCount, {}, 0},
    };
    for (const Case& c : cases) {
        const std::wstring name = L"conv" + std::to_wstring(&c - cases);
        WriteMacro(name, c.events, c.count);
        tagMACROKEY key;
        std::memset(&key, 0xEE, sizeof key);
        EXPECT_EQ(ConvertMacroToKeyInfo(name, key), c.count == kNoCount ? 0 : c.count + c.added) << c.what;
        EXPECT_EQ(Info(key, c.info.size() / 2), c.info) << c.what;
        EXPECT_TRUE(RestIsZero(key, c.info.size() / 2)) << c.what;
        EXPECT_EQ(key.KeyNumber, 0xEE) << "the caller stores the count";
    }
}

TEST_F(MacroFilesTest, HandEditedFilesStayInsideTheBlock)
{
    tagMACROKEY key;

    // A first-entry delay has no event to follow; it is dropped, not written
    // in front of the key record.
    WriteMacro(L"lead", {{5, 0xFF}, {1, 20}, {0, 20}}, 3);
    std::memset(&key, 0xEE, sizeof key);
    EXPECT_EQ(ConvertMacroToKeyInfo(L"lead", key), 3);
    EXPECT_EQ(key.AdvFunc, 0xEE);
    EXPECT_EQ(key.KeyNumber, 0xEE);
    EXPECT_EQ(Info(key, 2), (std::vector<uint8_t>{0, 0x04, 0x80, 0x04}));
    EXPECT_TRUE(RestIsZero(key, 2));

    // A "Count" beyond the block reads the 80 entries that exist.
    std::vector<tagMACROEVENT> full(kMacroEventCapacity);
    for (int i = 0; i < kMacroEventCapacity; ++i)
        full[i] = {static_cast<uint8_t>(i % 2 ? 0 : 1), 20};
    WriteMacro(L"big", full, 200);
    std::memset(&key, 0xEE, sizeof key);
    EXPECT_EQ(ConvertMacroToKeyInfo(L"big", key), kMacroEventCapacity);
    EXPECT_EQ(key.KeyInfo[158], 0x80);
    EXPECT_EQ(key.KeyInfo[159], 0x04);
    EXPECT_EQ(key.MacroName[0], static_cast<wchar_t>(0xEEEE));

    // Unreadable blocks never leave earlier events in the record.
    const std::wstring path = MacroFolder() + L"bad.ini";
    WriteMacro(L"bad", {{1, 20}, {0, 20}}, 2);
    const std::wstring good = ReadIniString(path, L"Setting", L"MacroSetting_0", L"");
    std::wstring badSum = good;
    badSum.back() = badSum.back() == L'0' ? L'1' : L'0';
    for (const std::wstring& value : {std::wstring(), good.substr(0, 40), badSum}) {
        if (value.empty())
            WritePrivateProfileStringW(L"Setting", L"MacroSetting_0", nullptr, path.c_str());
        else
            WritePrivateProfileStringW(L"Setting", L"MacroSetting_0", value.c_str(), path.c_str());
        std::memset(&key, 0xEE, sizeof key);
        EXPECT_EQ(ConvertMacroToKeyInfo(L"bad", key), 0) << value.size();
        EXPECT_TRUE(RestIsZero(key, 0)) << value.size();
    }

    // No file at all.
    std::memset(&key, 0xEE, sizeof key);
    EXPECT_EQ(ConvertMacroToKeyInfo(L"absent", key), 0);
    EXPECT_TRUE(RestIsZero(key, 0));
}

TEST_F(MacroFilesTest, RefreshReconvertsOnlyNamedMacroKeys)
{
    WriteMacro(L"m1", {{1, 20}, {3, 0xFF}, {0, 20}}, 3);
    WriteMacro(L"gone", {{1, 20}}, -1);
    tagGROUPCONFIG group = {};
    auto assign = [&](int i, uint8_t func, const wchar_t* name) {
        group.MacroKey[i].ButtonFunc = func;
        group.MacroKey[i].KeyNumber = 0x77;
        group.MacroKey[i].KeyInfo[0] = 0x99;
        wcsncpy(group.MacroKey[i].MacroName, name, kMacroNameLength);
    };
    assign(0, 17, L"m1");
    assign(1, 17, L"gone");
    assign(2, 17, L"");
    assign(3, 18, L"m1");
    // A name that fills the field without a terminator is taken as it stands.
    assign(4, 17, L"");
    std::fill(group.MacroKey[4].MacroName, group.MacroKey[4].MacroName + kMacroNameLength, L'z');

    RefreshMacroKeys(group);
    EXPECT_EQ(group.MacroKey[0].ButtonFunc, 17);
    EXPECT_EQ(group.MacroKey[0].KeyNumber, 3);
    EXPECT_EQ(group.MacroKey[0].KeyInfo[0], 0x03);
    EXPECT_EQ(group.MacroKey[1].ButtonFunc, 2); // back to its own default function
    for (int i : {2, 3}) {
        EXPECT_EQ(group.MacroKey[i].KeyNumber, 0x77) << i;
        EXPECT_EQ(group.MacroKey[i].KeyInfo[0], 0x99) << i;
    }
    EXPECT_EQ(group.MacroKey[4].ButtonFunc, 17);
    EXPECT_EQ(group.MacroKey[4].KeyNumber, 0);
    EXPECT_EQ(group.MacroKey[4].KeyInfo[0], 0);
}

TEST_F(MacroFilesTest, ScanListsFileNamesWithoutIni)
{
    EXPECT_TRUE(ScanMacroList()); // an empty folder reads fine
    EXPECT_TRUE(MacroList().empty());
    for (const wchar_t* file : {L"a.ini.ini", L"B.INI", L"plain.ini", L"other.txt"})
        testsupport::WriteFileBytes(MacroFolder() + file, "[Setting]\r\n");
    CreateDirectoryW((MacroFolder() + L"dir.ini").c_str(), nullptr);
    ASSERT_TRUE(ScanMacroList());
    std::vector<std::wstring> names = MacroList();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"B.INI", L"a", L"plain"}));

    SetDataFolder(tmp.File(L"nowhere"));
    EXPECT_FALSE(ScanMacroList());
    EXPECT_TRUE(MacroList().empty());
}

TEST_F(MacroFilesTest, CurrentMacroIsKeptByNameAcrossRescans)
{
    tagMACROBUFFER buffer = {};
    ASSERT_EQ(WriteMacroFile(L"m", buffer), MacroFileResult::Ok);
    EXPECT_FALSE(SetCurrentMacro(1));
    EXPECT_FALSE(SetCurrentMacro(-1));
    EXPECT_FALSE(HasCurrentMacro());
    ASSERT_TRUE(SetCurrentMacro(0));
    // New files are listed in an order of the platform's choosing.
    for (const wchar_t* name : {L"a", L"z", L"k"})
        ASSERT_EQ(WriteMacroFile(name, buffer), MacroFileResult::Ok);
    EXPECT_EQ(MacroList().size(), 4u);
    EXPECT_EQ(CurrentMacroName(), L"m");
}

// The driver host's form never leaves a key down: presses without a release
// get one at the end, and KeyNumber counts the entries behind KeyInfo.
TEST_F(MacroFilesTest, ConversionAddsTheMissingReleases)
{
    // A pressed, B pressed, 150 ms, A released: B has no release.
    WriteMacro(L"held", {{1, 20}, {1, 22}, {3, kDelayCode}, {0, 20}}, 4);
    tagMACROKEY key = {};
    EXPECT_EQ(ConvertMacroToKeyInfo(L"held", key), 5);
    EXPECT_EQ(Info(key, 4), (std::vector<uint8_t>{0x00, 0x04, 0x03, 0x1D, 0x80, 0x04, 0x80, 0x1D}));
    EXPECT_TRUE(RestIsZero(key, 4));

    // The same through the assignment: KeyNumber agrees with KeyInfo.
    ASSERT_TRUE(AssignMacroToKey(key, L"held", 1, false));
    EXPECT_EQ(key.KeyNumber, 5);

    // An unreadable events block: nothing converted, KeyNumber 0.
    const std::wstring path = MacroFolder() + L"torn.ini";
    ASSERT_TRUE(WriteIniInt(path, L"Setting", L"Count", 3));
    ASSERT_TRUE(testsupport::WriteIniText(path, L"Setting", L"MacroSetting_0", L"00FF"));
    key.KeyNumber = 0x55;
    ASSERT_TRUE(AssignMacroToKey(key, L"torn", 1, false));
    EXPECT_EQ(key.KeyNumber, 0);
    EXPECT_TRUE(RestIsZero(key, 0));
}

// The page deletes the macro it shows, whichever one another window made
// current.
TEST_F(MacroFilesTest, DeleteByNameLeavesTheCurrentMacro)
{
    tagMACROBUFFER buffer = {};
    ASSERT_EQ(WriteMacroFile(L"shown", buffer), MacroFileResult::Ok);
    ASSERT_EQ(WriteMacroFile(L"chosen", buffer), MacroFileResult::Ok);
    SetCurrentMacroName(L"chosen");
    EXPECT_TRUE(DeleteMacro(L"shown"));
    EXPECT_FALSE(MacroFileExists(L"shown"));
    EXPECT_TRUE(MacroFileExists(L"chosen"));
    EXPECT_EQ(CurrentMacroName(), L"chosen");
    EXPECT_EQ(MacroList(), std::vector<std::wstring>{L"chosen"});
    EXPECT_FALSE(DeleteMacro(L""));
    EXPECT_TRUE(DeleteMacro(L"chosen"));
    EXPECT_FALSE(HasCurrentMacro());
}

TEST_F(MacroFilesTest, DeleteRemovesOnlyTheCurrentMacro)
{
    tagMACROBUFFER buffer = {};
    ASSERT_EQ(WriteMacroFile(L"keep", buffer), MacroFileResult::Ok);
    ASSERT_EQ(WriteMacroFile(L"drop", buffer), MacroFileResult::Ok);
    EXPECT_FALSE(DeleteCurrentMacro()); // none chosen
    EXPECT_TRUE(MacroFileExists(L"keep"));
    EXPECT_TRUE(MacroFileExists(L"drop"));

    SetCurrentMacroName(L"drop");
    EXPECT_TRUE(DeleteCurrentMacro());
    EXPECT_FALSE(MacroFileExists(L"drop"));
    EXPECT_TRUE(MacroFileExists(L"keep"));
    EXPECT_EQ(MacroList(), std::vector<std::wstring>{L"keep"});
    EXPECT_FALSE(HasCurrentMacro());
}

TEST(MacroNames, HostileNamesAreRefused)
{
    TempFolder tmp;
    SetDataFolder(tmp.Path());
    struct Case {
        const wchar_t* name;
        MacroNameCheck check;
    } cases[] = {
        {L"My Macro 1", MacroNameCheck::Ok},
        {L"a..b", MacroNameCheck::Ok},
        {L".hidden", MacroNameCheck::Ok},
        {L"Makro \x00e4\x65e5", MacroNameCheck::Ok},
        {L"console", MacroNameCheck::Ok},
        {L"COM10", MacroNameCheck::Ok},
        {L"", MacroNameCheck::Empty},
        {L"..", MacroNameCheck::DotName},
        {L".", MacroNameCheck::DotName},
        {L"..\\..\\evil", MacroNameCheck::PathSeparator},
        {L"../evil", MacroNameCheck::PathSeparator},
        {L"sub\\m", MacroNameCheck::PathSeparator},
        {L"\\\\server\\share", MacroNameCheck::PathSeparator},
        {L"C:evil", MacroNameCheck::Colon},
        {L"m:stream", MacroNameCheck::Colon},
        {L"a*b", MacroNameCheck::InvalidCharacter},
        {L"a?", MacroNameCheck::InvalidCharacter},
        {L"<a>", MacroNameCheck::InvalidCharacter},
        {L"a|b", MacroNameCheck::InvalidCharacter},
        {L"say \"hi\"", MacroNameCheck::InvalidCharacter},
        {L"tab\there", MacroNameCheck::InvalidCharacter},
        {L"CON", MacroNameCheck::ReservedDeviceName},
        {L"nul", MacroNameCheck::ReservedDeviceName},
        {L"Aux.txt", MacroNameCheck::ReservedDeviceName},
        {L"prn .x", MacroNameCheck::ReservedDeviceName},
        {L"com1", MacroNameCheck::ReservedDeviceName},
        {L"LPT9", MacroNameCheck::ReservedDeviceName},
        {L"COM\x00B9", MacroNameCheck::ReservedDeviceName},
        {L"conin$", MacroNameCheck::ReservedDeviceName},
        {L"trailing.", MacroNameCheck::TrailingDotOrSpace},
        {L" leading", MacroNameCheck::LeadingSpace},
        {L"  ", MacroNameCheck::TrailingDotOrSpace},
        {L"trailing ", MacroNameCheck::TrailingDotOrSpace},
        {L"...", MacroNameCheck::TrailingDotOrSpace},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckMacroName(c.name), c.check) << std::wstring(c.name).size() << " chars: case " << (&c - cases);

    EXPECT_EQ(CheckMacroName(std::wstring(kMacroNameMaxLength, L'x')), MacroNameCheck::Ok);
    EXPECT_EQ(CheckMacroName(std::wstring(kMacroNameMaxLength + 1, L'x')), MacroNameCheck::TooLong);
    SetDataFolder(tmp.Path() + std::wstring(220, L'd'));
    EXPECT_EQ(CheckMacroName(std::wstring(40, L'x')), MacroNameCheck::TooLong);
}

TEST(MacroNames, RefusedNamesTouchNoFile)
{
    TempFolder tmp;
    const std::wstring data = tmp.Path() + L"data\\";
    CreateDirectoryW(data.c_str(), nullptr);
    SetDataFolder(data);
    CreateDirectoryW(MacroFolder().c_str(), nullptr);
    // A file beside the Macros folder that a name like "..\victim" would reach.
    const std::wstring victim = data + L"victim.ini";
    testsupport::WriteFileBytes(victim, "[Setting]\r\nCount=1\r\n");

    tagMACROBUFFER buffer = {};
    buffer.MacroEventCount = 1;
    buffer.MacroEvents[0] = {1, 20};
    for (const wchar_t* name : {L"..\\victim", L"../victim", L"..\\..\\data\\victim", L"nul", L"C:victim"}) {
        EXPECT_EQ(WriteMacroFile(name, buffer), MacroFileResult::NameRefused) << name;
        EXPECT_EQ(LoadMacroIntoEditor(name, buffer), MacroFileResult::NameRefused) << name;
        EXPECT_FALSE(MacroFileExists(name)) << name;
        tagMACROKEY key = {};
        EXPECT_EQ(ConvertMacroToKeyInfo(name, key), 0) << name;
        EXPECT_EQ(MacroFilePath(name), L"") << name;
        SetCurrentMacroName(name);
        testsupport::WriteFileBytes(MacroFolder() + L"listed.ini", "");
        ASSERT_TRUE(ScanMacroList());
        EXPECT_FALSE(DeleteCurrentMacro()) << name;
    }
    EXPECT_EQ(testsupport::ReadFileBytes(victim), "[Setting]\r\nCount=1\r\n");
    EXPECT_FALSE(FileExists(tmp.Path() + L"victim.ini"));
}

} // namespace

TEST(MacroNames, AFreeNameKeepsTheWantedOneOrNumbersItAndStillFitsAKeyRecord)
{
    const std::wstring longName(kMacroNameMaxLength, L'x');
    struct Case {
        std::wstring wanted;
        std::vector<std::wstring> taken;
        std::wstring expected;
    } cases[] = {
        {L"Jump", {}, L"Jump"},
        {L"Jump", {L"Run"}, L"Jump"},
        {L"Jump", {L"jump"}, L"Jump (2)"},
        {L"Jump", {L"Jump", L"JUMP (2)"}, L"Jump (3)"},
        {L"Jump (2)", {L"Jump", L"Jump (2)"}, L"Jump (3)"},
        {L"Jump (2)", {L"Jump (2)"}, L"Jump (3)"},
        {L"(2)", {L"(2)"}, L"(2) (2)"},
        {L"Jump ()", {L"Jump ()"}, L"Jump () (2)"},
        {L"Jump(2)", {L"Jump(2)"}, L"Jump(2) (2)"},
        {longName, {longName}, std::wstring(kMacroNameMaxLength - 4, L'x') + L" (2)"},
        {L"bad|name", {}, L""},
        {L"", {}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeMacroName(c.wanted, c.taken), c.expected) << c.wanted;
    // A stem cut before a blank drops the blank, which the reader would trim.
    const std::wstring spaced = std::wstring(kMacroNameMaxLength - 5, L'a') + L" bcde";
    const std::wstring made = FreeMacroName(spaced, {spaced});
    EXPECT_EQ(CheckMacroName(made), MacroNameCheck::Ok);
    EXPECT_EQ(made, std::wstring(kMacroNameMaxLength - 5, L'a') + L" (2)");
}
