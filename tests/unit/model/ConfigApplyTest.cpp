#include "ConfigApply.h"

#include <gtest/gtest.h>

#include "ConfigIni.h"
#include "ConfigRecord.h"
#include "IniAccess.h"
#include "ModelTestUtil.h"
#include "TestSupport.h"

using testsupport::FileExists;
using testsupport::TempFolder;

namespace {

// Records every lookup and post, and what config.ini held at the moment of
// each post.
class FakeDriverHost : public IDriverHostLink {
public:
    explicit FakeDriverHost(std::wstring file) : m_file(std::move(file)) {}
    HWND FindDriverHost() override
    {
        ++lookups;
        return present ? reinterpret_cast<HWND>(0x1234) : nullptr;
    }
    void PostConfigChanged(HWND host) override
    {
        EXPECT_EQ(host, reinterpret_cast<HWND>(0x1234));
        InitConfigData(fileAtPost);
        ReadConfigIni(fileAtPost, m_file);
        ++posts;
    }
    bool present = true;
    int lookups = 0;
    int posts = 0;
    tagCONFIGDATA fileAtPost;

private:
    std::wstring m_file;
};

class ConfigApplyTest : public ::testing::Test {
protected:
    ConfigApplyTest() : file(tmp.File(L"config.ini")), host(file)
    {
        InitConfigData(saved);
        SanitizeConfigData(saved, saved);
        working = saved;
    }
    int Apply() { return ApplyConfig(working, saved, host, file); }

    TempFolder tmp;
    std::wstring file;
    FakeDriverHost host;
    tagCONFIGDATA working, saved;
};

} // namespace

TEST_F(ConfigApplyTest, NoChangeWritesAndPostsNothing)
{
    EXPECT_EQ(Apply(), 0);
    EXPECT_EQ(host.lookups, 1) << "looked up at every call";
    EXPECT_EQ(host.posts, 0);
    EXPECT_FALSE(FileExists(file));
}

TEST_F(ConfigApplyTest, ChangeIsWrittenCompletelyBeforeTheSinglePost)
{
    working.OSDEnabled = 0;
    modeltest::FillGroup(working.Group[0], 3);
    EXPECT_EQ(Apply(), CFGCHG_OSD | CFGCHG_LIGHTING | CFGCHG_APP | CFGCHG_MACROKEYS | CFGCHG_KEYTABLE |
                           (working.Group[0].WinKey ? CFGCHG_WINKEY : 0));
    ASSERT_EQ(host.posts, 1);
    EXPECT_EQ(GetConfigChanges(host.fileAtPost, working), 0) << "the file already held everything";
    EXPECT_EQ(host.fileAtPost.OSDEnabled, 0);
    EXPECT_EQ(GetConfigChanges(saved, working), 0) << "saved copy brought up to date";

    EXPECT_EQ(Apply(), 0);
    EXPECT_EQ(host.posts, 1) << "a second apply without changes posts nothing";
}

// The group page edits all three groups; an edit of a group that is not
// current must reach the file on this apply, because OK ends the program.
TEST_F(ConfigApplyTest, AnotherGroupsWinKeyOrProgramIsSavedWithoutTouchingTheRestOfItsSection)
{
    WriteIniInt(file, L"GROUP2", L"Key1", 44); // stands for whatever the section held
    working.Group[2].WinKey = 1;
    EXPECT_EQ(Apply(), CFGCHG_WINKEY);
    ASSERT_EQ(host.posts, 1);
    EXPECT_EQ(host.fileAtPost.Group[2].WinKey, 1);
    EXPECT_EQ(host.fileAtPost.Group[2].Key[0], 44) << "the other group's body is not rewritten";
    EXPECT_EQ(saved.Group[2].WinKey, 1);

    SetStringField(working.Group[1].App, L"game.exe");
    EXPECT_EQ(Apply(), CFGCHG_APP);
    ASSERT_EQ(host.posts, 2);
    EXPECT_EQ(GetStringField(host.fileAtPost.Group[1].App), L"game.exe");
    EXPECT_EQ(ReadIniInt(file, L"GROUP1", L"LedColor", -1), -1) << "nothing else of GROUP1 written";
    EXPECT_EQ(Apply(), 0) << "the saved copy took over what went to disk";
    EXPECT_EQ(host.posts, 2);
}

TEST_F(ConfigApplyTest, GroupSwitchSavesTheNewGroupAndLeavesTheOthersInTheSavedCopy)
{
    working.Profile = 2;
    working.Group[2].Key[0] = 30;
    working.Group[0].LedColor = 7; // edited before the switch, not applied
    EXPECT_EQ(Apply(), CFGCHG_PROFILE | CFGCHG_KEYTABLE);
    EXPECT_EQ(saved.Profile, 2);
    EXPECT_EQ(saved.Group[2].Key[0], 30);
    EXPECT_EQ(saved.Group[0].LedColor, 0xFFFFFFFFu) << "not the current group";
    EXPECT_EQ(host.fileAtPost.Profile, 2);
    EXPECT_EQ(host.fileAtPost.Group[2].Key[0], 30);
    EXPECT_EQ(host.fileAtPost.Group[0].LedColor, 16777215u) << "GROUP0 body not written";
}

TEST_F(ConfigApplyTest, AbsentDriverHostStillSaves)
{
    host.present = false;
    working.Group[0].Key[3] = 5;
    EXPECT_EQ(Apply(), CFGCHG_KEYTABLE);
    EXPECT_EQ(host.posts, 0);
    tagCONFIGDATA back;
    InitConfigData(back);
    ReadConfigIni(back, file);
    EXPECT_EQ(back.Group[0].Key[3], 5);
    EXPECT_EQ(saved.Group[0].Key[3], 5);
}

TEST_F(ConfigApplyTest, ProfileBroughtInByTheDriverHostLeadsToASave)
{
    WriteIniInt(file, L"Setting", L"Profile", 1);
    ReloadProfileFromIni(working, file);
    EXPECT_EQ(Apply(), CFGCHG_PROFILE);
    EXPECT_EQ(host.posts, 1);
    EXPECT_EQ(saved.Profile, 1);

    // Outside 0..2 it is kept as the driver host wrote it, and group 0 is
    // the one written and taken into the saved copy.
    WriteIniInt(file, L"Setting", L"Profile", 7);
    ReloadProfileFromIni(working, file);
    working.Group[0].Key[0] = 11;
    EXPECT_EQ(Apply(), CFGCHG_PROFILE | CFGCHG_KEYTABLE);
    EXPECT_EQ(host.fileAtPost.Profile, 7);
    EXPECT_EQ(host.fileAtPost.Group[0].Key[0], 11);
    EXPECT_EQ(saved.Profile, 7);
    EXPECT_EQ(saved.Group[0].Key[0], 11);
    EXPECT_EQ(Apply(), 0);
}

TEST_F(ConfigApplyTest, TrayChangeIsSavedOnce)
{
    working.TrayEnabled = 0;
    EXPECT_EQ(Apply(), CFGCHG_TRAY);
    EXPECT_EQ(host.fileAtPost.TrayEnabled, 0);
    EXPECT_EQ(Apply(), 0);
    EXPECT_EQ(host.posts, 1);
}
