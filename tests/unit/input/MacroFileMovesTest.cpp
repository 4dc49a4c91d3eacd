#include "input/MacroFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "model/FileVersions.h"
#include "model/IniAccess.h"
#include "MacroFolderFixture.h"
#include "TestSupport.h"

using testsupport::FileExists;

namespace {

class MacroFileMovesTest : public MacroFolderTest {
protected:
    void SetUp() override
    {
        MacroFolderTest::SetUp();
        buffer.MacroEvents[0] = {1, 20};
        buffer.MacroEvents[1] = {0, 20};
        buffer.MacroEventCount = 2;
        ASSERT_EQ(WriteMacroFile(L"Jump", buffer), MacroFileResult::Ok);
        other.MacroEvents[0] = {1, 30};
        other.MacroEventCount = 1;
        ASSERT_EQ(WriteMacroFile(L"Leap", other), MacroFileResult::Ok);
    }
    static std::wstring Path(const std::wstring& name) { return MacroFolder() + name + L".ini"; }
    static std::vector<tagMACROEVENT> Events(const std::wstring& name)
    {
        tagMACROBUFFER loaded = {};
        EXPECT_EQ(LoadMacroIntoEditor(name, loaded), MacroFileResult::Ok) << name.c_str();
        return std::vector<tagMACROEVENT>(loaded.MacroEvents, loaded.MacroEvents + 2);
    }
    static bool Same(const std::vector<tagMACROEVENT>& events, const tagMACROBUFFER& b)
    {
        return events[0].Code == b.MacroEvents[0].Code && events[1].Code == b.MacroEvents[1].Code &&
               events[0].State == b.MacroEvents[0].State && events[1].State == b.MacroEvents[1].State;
    }

    tagMACROBUFFER buffer = {};
    tagMACROBUFFER other = {};
};

TEST_F(MacroFileMovesTest, ARenameMovesTheFileKeepsTheOldOneAsAVersionAndTheCurrentMacroFollows)
{
    SetCurrentMacroName(L"Jump");
    const unsigned changes = MacroFileChanges();

    ASSERT_EQ(RenameMacroFile(L"Jump", L"Hop"), MacroMoveResult::Ok);

    EXPECT_FALSE(FileExists(Path(L"Jump")));
    EXPECT_TRUE(Same(Events(L"Hop"), buffer));
    EXPECT_EQ(ReadIniString(Path(L"Hop"), L"Setting", L"MacroFilePath", L""), Path(L"Hop")) << "names its new place";
    EXPECT_EQ(ReadIniInt(Path(L"Hop"), L"Setting", L"Count", -1), 2);
    EXPECT_EQ(CurrentMacroName(), L"Hop");
    const std::vector<std::wstring> names = MacroList();
    EXPECT_EQ(std::count(names.begin(), names.end(), L"Hop"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"Jump"), 0);
    EXPECT_NE(MacroFileChanges(), changes) << "keys converted before are stale";
    ASSERT_EQ(ListVersions(MacroVersionFolder(), L"Jump.ini").size(), 1u);
    EXPECT_EQ(TakeVersionError(), L"");

    // Another name's case alone, and a rename of a macro that is not current.
    ASSERT_EQ(RenameMacroFile(L"Hop", L"HOP"), MacroMoveResult::Ok);
    EXPECT_EQ(CurrentMacroName(), L"HOP");
    ScanMacroList();
    EXPECT_EQ(std::count(MacroList().begin(), MacroList().end(), L"HOP"), 1);
    ASSERT_EQ(RenameMacroFile(L"Leap", L"Skip"), MacroMoveResult::Ok);
    EXPECT_EQ(CurrentMacroName(), L"HOP");
}

TEST_F(MacroFileMovesTest, ARefusedMoveTouchesNoFile)
{
    struct Case {
        const wchar_t* from;
        const wchar_t* to;
        MacroMoveResult result;
    };
    const Case cases[] = {
        {L"Jump", L"leap", MacroMoveResult::Exists},        {L"Gone", L"Other", MacroMoveResult::Missing},
        {L"Jump", L"..\\up", MacroMoveResult::NameRefused}, {L"Jump", L"CON", MacroMoveResult::NameRefused},
        {L"", L"Other", MacroMoveResult::NameRefused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenameMacroFile(c.from, c.to), c.result) << c.from << " -> " << c.to;
        EXPECT_EQ(CopyMacroFile(c.from, c.to), c.result) << c.from << " -> " << c.to;
        EXPECT_TRUE(Same(Events(L"Jump"), buffer));
        EXPECT_TRUE(Same(Events(L"Leap"), other)) << "an existing macro is never replaced";
    }
    EXPECT_EQ(CopyMacroFile(L"Jump", L"JUMP"), MacroMoveResult::Exists) << "the same file";
    EXPECT_TRUE(ListVersions(MacroVersionFolder(), L"Jump.ini").empty());
}

TEST_F(MacroFileMovesTest, ACopyLeavesTheOriginalAndNamesItsOwnPath)
{
    SetCurrentMacroName(L"Jump");
    ASSERT_EQ(CopyMacroFile(L"Jump", L"Jump (2)"), MacroMoveResult::Ok);
    EXPECT_TRUE(Same(Events(L"Jump"), buffer));
    EXPECT_TRUE(Same(Events(L"Jump (2)"), buffer));
    EXPECT_EQ(ReadIniString(Path(L"Jump (2)"), L"Setting", L"MacroFilePath", L""), Path(L"Jump (2)"));
    EXPECT_EQ(ReadIniString(Path(L"Jump"), L"Setting", L"MacroFilePath", L""), Path(L"Jump"));
    EXPECT_EQ(CurrentMacroName(), L"Jump") << "the caller decides what is shown";
    EXPECT_EQ(std::count(MacroList().begin(), MacroList().end(), L"Jump (2)"), 1);
}

} // namespace
