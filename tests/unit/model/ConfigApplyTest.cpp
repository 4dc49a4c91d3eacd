#include "model/ConfigApply.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/ConfigIni.h"
#include "model/FileReplace.h"
#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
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
    HANDLE held = INVALID_HANDLE_VALUE;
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
TEST_F(ConfigApplyTest, AnotherGroupsWinKeyAloneIsSavedWithoutTouchingTheRestOfItsSection)
{
    WriteIniInt(file, L"GROUP2", L"Key1", 44); // stands for whatever the section held
    working.Group[2].WinKey = 1;
    EXPECT_EQ(Apply(), CFGCHG_WINKEY);
    ASSERT_EQ(host.posts, 1);
    EXPECT_EQ(host.fileAtPost.Group[2].WinKey, 1);
    EXPECT_EQ(host.fileAtPost.Group[2].Key[0], 44) << "the other group's body is not rewritten";
    EXPECT_EQ(saved.Group[2].WinKey, 1);
    EXPECT_EQ(Apply(), 0);
}

// Edits made in one group before switching to another are all saved by the
// next apply, each changed group whole, with one post.
TEST_F(ConfigApplyTest, EveryGroupThatDiffersIsSavedAndTakenIntoTheSavedCopy)
{
    working.Group[0].MacroKey[1].ButtonFunc = 17;
    working.Group[0].MacroKey[3].ButtonFunc = 9;
    SetStringField(working.Group[1].App, L"game.exe");
    working.Profile = 2;
    working.Group[2].Key[0] = 30;
    EXPECT_EQ(Apply(), CFGCHG_PROFILE | CFGCHG_KEYTABLE | CFGCHG_MACROKEYS | CFGCHG_APP);
    ASSERT_EQ(host.posts, 1);
    EXPECT_EQ(GetConfigChanges(host.fileAtPost, working), 0);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(modeltest::GroupDifferences(host.fileAtPost.Group[g], working.Group[g]), 0) << g;
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(modeltest::GroupDifferences(saved.Group[g], working.Group[g]), 0) << g;
    EXPECT_EQ(ReadIniInt(file, L"GROUP1", L"LedColor", -1), static_cast<int>(working.Group[1].LedColor))
        << "a changed group goes out whole";
    EXPECT_EQ(Apply(), 0);
    EXPECT_EQ(host.posts, 1);
}

TEST_F(ConfigApplyTest, ResultTellsWhetherTheDriverHostWasFound)
{
    working.Group[0].Key[0] = 1;
    tagAPPLYRESULT r = ApplyConfigChecked(working, saved, host, file);
    EXPECT_FALSE(r.Failed);
    EXPECT_TRUE(r.HostFound);
    EXPECT_EQ(r.Flags, CFGCHG_KEYTABLE);
    EXPECT_TRUE(r.Error.empty());
    host.present = false;
    working.Group[0].Key[0] = 2;
    r = ApplyConfigChecked(working, saved, host, file);
    EXPECT_FALSE(r.Failed);
    EXPECT_FALSE(r.HostFound);
    EXPECT_EQ(host.posts, 1);
}

// Whatever stops the write, the old file stays, the saved copy keeps what
// was saved before, nothing is posted and the reason comes back.
TEST_F(ConfigApplyTest, FailedWriteKeepsTheFileAndTheSavedCopyAndPostsNothing)
{
    working.Group[0].Key[0] = 1;
    ASSERT_EQ(Apply(), CFGCHG_KEYTABLE);
    const std::string before = testsupport::ReadFileBytes(file);
    const tagCONFIGDATA savedBefore = saved;
    working.Group[0].Key[0] = 2;
    working.Group[1].Key[5] = 9;

    struct Case {
        const char* name;
        std::function<void()> arm, disarm;
    } cases[] = {
        {"disk full after 100 bytes", [] { SetFileWriteLimitForTest(100); }, [] { SetFileWriteLimitForTest(-1); }},
        {"disk full at once", [] { SetFileWriteLimitForTest(0); }, [] { SetFileWriteLimitForTest(-1); }},
        {"held open without write sharing",
         [&] {
             held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
             ASSERT_NE(held, INVALID_HANDLE_VALUE);
         },
         [&] { CloseHandle(held); }},
    };
    for (const Case& c : cases) {
        const int posts = host.posts;
        c.arm();
        const tagAPPLYRESULT r = ApplyConfigChecked(working, saved, host, file);
        c.disarm();
        EXPECT_TRUE(r.Failed) << c.name;
        EXPECT_FALSE(r.Error.empty()) << c.name;
        EXPECT_EQ(host.posts, posts) << c.name;
        EXPECT_TRUE(testsupport::ReadFileBytes(file) == before) << c.name;
        EXPECT_EQ(GetConfigChanges(saved, savedBefore), 0) << c.name;
        EXPECT_EQ(modeltest::GroupDifferences(saved.Group[1], savedBefore.Group[1]), 0) << c.name;
        EXPECT_NE(GetConfigChanges(saved, working), 0) << c.name << ": the edit still counts as unsaved";
    }
    EXPECT_EQ(ApplyConfig(working, saved, host, file), CFGCHG_KEYTABLE) << "saves once the cause is gone";
    EXPECT_EQ(host.posts, 2);
    // Nothing but config.ini is left in the folder: no scratch files.
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(tmp.File(L"*").c_str(), &found);
    int files = 0;
    do
        files += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
    while (FindNextFileW(h, &found));
    FindClose(h);
    EXPECT_EQ(files, 1);
}

TEST_F(ConfigApplyTest, ConfigIniThatIsAFolderIsReported)
{
    ASSERT_TRUE(CreateDirectoryW(file.c_str(), nullptr));
    working.Group[0].Key[0] = 1;
    const tagCONFIGDATA savedBefore = saved;
    const tagAPPLYRESULT r = ApplyConfigChecked(working, saved, host, file);
    EXPECT_TRUE(r.Failed);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_EQ(host.posts, 0);
    EXPECT_EQ(GetConfigChanges(saved, savedBefore), 0);
    EXPECT_EQ(ApplyConfig(working, saved, host, file), 0) << "the old call reports no save either";
    RemoveDirectoryW(file.c_str());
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

TEST_F(ConfigApplyTest, AProfileAsTheDriverHostWritesItIsSavedAsItStands)
{
    WriteIniInt(file, L"Setting", L"Profile", 1);
    working.Profile = ReadHostProfile(file);
    EXPECT_EQ(Apply(), CFGCHG_PROFILE);
    EXPECT_EQ(host.posts, 1);
    EXPECT_EQ(saved.Profile, 1);

    // Outside 0..2 it is kept as the driver host wrote it, and group 0 is
    // the one written and taken into the saved copy.
    WriteIniInt(file, L"Setting", L"Profile", 7);
    working.Profile = ReadHostProfile(file);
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

// Another program's change of the same size, with the file's time stamp as
// this process left it (as a write within one tick of a coarse file-system
// clock leaves it), is read before the next apply, not written over.
TEST_F(ConfigApplyTest, SameSizeOutsideChangeWithItsStampPutBackSurvivesTheNextApply)
{
    ASSERT_TRUE(testsupport::WriteIniText(file, L"GROUP2", L"Name", L"aaaa"));
    working.Group[0].Key[0] = 11;
    ASSERT_NE(Apply(), 0);

    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME written = {};
    ASSERT_TRUE(GetFileTime(h, nullptr, nullptr, &written));
    std::string bytes = testsupport::ReadFileBytes(file);
    const std::string from("a\0a\0a\0a\0", 8), to("b\0b\0b\0b\0", 8);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, from.size(), to);
    DWORD done = 0;
    ASSERT_TRUE(WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr));
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &written));
    CloseHandle(h);

    working.Group[0].Key[0] = 12;
    ASSERT_NE(Apply(), 0);
    CIniDocument back;
    ASSERT_TRUE(back.Load(file));
    EXPECT_EQ(back.GetString(L"GROUP2", L"Name", L""), L"bbbb");
    EXPECT_EQ(back.GetInt(L"GROUP0", L"Key1", 0), 12);
}
