// Writes of a file that a reader holds open, the recovery copy they keep,
// what a start-up makes of one left behind, and which links a write follows.
#include <gtest/gtest.h>

#include <set>

#include "model/FileInPlace.h"
#include "model/FileReplace.h"
#include "TestSupport.h"

using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::TempFolder;
using testsupport::WriteFileBytes;

namespace {

const std::string kOld = "[A]\r\nKey=the old value\r\n";
const std::string kNew = "[A]\r\nKey=the new value, which is longer\r\n";

// Open as the platform's profile functions open a file they read: reading
// and writing shared, deleting not.
HANDLE HoldAsReader(const std::wstring& path)
{
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

bool AnyFile(const std::wstring& pattern)
{
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    FindClose(h);
    return true;
}

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override { SetReplaceWaitForTest(20); }
    void TearDown() override
    {
        SetReplaceWaitForTest(1000);
        SetFileWriteLimitForTest(-1);
    }
    TempFolder tmp;
    std::wstring file = tmp.File(L"config.ini");
};

} // namespace

TEST_F(FileWriteTest, HeldFileIsWrittenInPlaceWholeAndLeavesNoCopyBehind)
{
    for (const std::string& next : {kNew, std::string("[A]\r\n")}) {
        WriteFileBytes(file, kOld);
        HANDLE held = HoldAsReader(file);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const unsigned long before = FileReplaceCount();
        tagFILESTAMP stamp;
        EXPECT_EQ(ReplaceFileContent(file, next, &stamp), L"");
        CloseHandle(held);
        EXPECT_EQ(ReadFileBytes(file), next) << "longer and shorter alike, nothing of the old left";
        EXPECT_TRUE(stamp.Known);
        EXPECT_EQ(stamp.Size, next.size());
        EXPECT_EQ(FileReplaceCount(), before + 1) << "a cached reader must see a change";
        EXPECT_FALSE(FileExists(RecoveryPathOf(file)));
        EXPECT_FALSE(AnyFile(file + L".*.tmp"));
    }
}

// Both ways fail: the replace is refused and the recovery copy cannot be
// written whole, so the file is never touched.
TEST_F(FileWriteTest, HeldFileWhoseRecoveryCopyCannotBeWrittenStaysAsItWas)
{
    WriteFileBytes(file, kOld + kOld + kOld);
    HANDLE held = HoldAsReader(file);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    SetFileWriteLimitForTest(static_cast<long long>(kNew.size()));
    EXPECT_NE(ReplaceFileContent(file, kNew), L"");
    EXPECT_NE(LastFileReplaceError(), L"");
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(file), kOld + kOld + kOld);
    EXPECT_FALSE(FileExists(RecoveryPathOf(file)));
}

TEST_F(FileWriteTest, StartUpMendsWhatAnInterruptedInPlaceWriteLeft)
{
    struct Case {
        const char* what;
        const char* file; // nullptr: missing
        std::string copy;
        RecoveryOutcome outcome;
        const char* after; // nullptr: missing
    };
    const std::string cut = kNew.substr(0, kNew.size() / 2);
    const std::string mixed = kNew.substr(0, 15) + kOld.substr(15);
    const std::string copy = RecoveryCopyOf(kNew, kOld);
    const Case cases[] = {
        {"the write had ended", kNew.c_str(), copy, RecoveryOutcome::Nothing, kNew.c_str()},
        {"the write had not begun", kOld.c_str(), copy, RecoveryOutcome::Nothing, kOld.c_str()},
        {"cut in the middle", cut.c_str(), copy, RecoveryOutcome::Restored, kOld.c_str()},
        {"old and new mixed", mixed.c_str(), copy, RecoveryOutcome::Restored, kOld.c_str()},
        {"the file is gone", nullptr, copy, RecoveryOutcome::Restored, kOld.c_str()},
        {"the copy itself was cut", cut.c_str(), copy.substr(0, copy.size() - 3), RecoveryOutcome::Nothing,
         cut.c_str()},
        {"the copy is no copy", cut.c_str(), "STRIXON-RECOVERY 1 x\r\n", RecoveryOutcome::Nothing, cut.c_str()},
    };
    for (const Case& c : cases) {
        DeleteFileW(file.c_str());
        if (c.file)
            WriteFileBytes(file, c.file);
        WriteFileBytes(RecoveryPathOf(file), c.copy);
        EXPECT_EQ(RecoverInterruptedWrite(file), c.outcome) << c.what;
        EXPECT_EQ(ReadFileBytes(file), c.after) << c.what;
        EXPECT_FALSE(FileExists(RecoveryPathOf(file))) << c.what;
    }
    DeleteFileW(file.c_str());
    EXPECT_EQ(RecoverInterruptedWrite(file), RecoveryOutcome::Nothing) << "no copy";
    EXPECT_FALSE(FileExists(file));
}

// The restore itself meets a reader holding the file.
TEST_F(FileWriteTest, DamagedFileThatAReaderHoldsIsRestoredInPlace)
{
    WriteFileBytes(file, kNew.substr(0, 7));
    WriteFileBytes(RecoveryPathOf(file), RecoveryCopyOf(kNew, kOld));
    HANDLE held = HoldAsReader(file);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RecoverInterruptedWrite(file), RecoveryOutcome::Restored);
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(file), kOld);
    EXPECT_FALSE(FileExists(RecoveryPathOf(file)));
}

TEST_F(FileWriteTest, FolderRecoveryReportsEveryRestoredFileByName)
{
    ASSERT_TRUE(CreateDirectoryW(tmp.File(L"Macros").c_str(), nullptr));
    const std::wstring macro = tmp.File(L"Macros\\Boss.ini");
    const std::wstring whole = tmp.File(L"macrolist.ini");
    for (const std::wstring& path : {file, macro})
        WriteFileBytes(path, kNew.substr(0, 9));
    WriteFileBytes(whole, kNew);
    for (const std::wstring& path : {file, macro, whole})
        WriteFileBytes(RecoveryPathOf(path), RecoveryCopyOf(kNew, kOld));

    const tagRECOVERYREPORT report = RecoverFolder(tmp.Path(), {L"Macros\\", L"Profiles\\"});
    EXPECT_EQ(std::set<std::wstring>(report.Restored.begin(), report.Restored.end()),
              (std::set<std::wstring>{L"config.ini", L"Macros\\Boss.ini"}));
    EXPECT_TRUE(report.Failed.empty());
    EXPECT_EQ(ReadFileBytes(macro), kOld);
    EXPECT_EQ(ReadFileBytes(whole), kNew) << "a file the write had finished stays new";
    const std::wstring notice = RecoveryNotice(report);
    EXPECT_NE(notice.find(L"config.ini"), std::wstring::npos) << notice;
    EXPECT_NE(notice.find(L"Macros\\Boss.ini"), std::wstring::npos) << notice;
    EXPECT_EQ(RecoveryNotice(tagRECOVERYREPORT()), L"");
}

// Links are told apart by the rule alone; the platform here makes none for
// a program.
TEST(LinkRefusal, FollowsTheUsersOwnLinksAndRefusesThoseBelowTheDataFolder)
{
    const std::wstring data = L"C:\\Users\\u\\AppData\\Roaming\\Qarvo Strixon\\";
    struct Case {
        const char* what;
        std::wstring path;
        std::set<std::wstring> links;
        bool refused;
    };
    const Case cases[] = {
        {"a moved application-data folder", data + L"config.ini", {L"C:\\Users\\u\\AppData"}, false},
        {"the data folder itself linked", data + L"Macros\\Boss.ini", {data.substr(0, data.size() - 1)}, false},
        {"config.ini a link", data + L"config.ini", {data + L"config.ini"}, true},
        {"a macro file a link", data + L"Macros\\Boss.ini", {data + L"Macros\\Boss.ini"}, true},
        {"the recovery copy a link", data + L"config.ini.recovery", {data + L"config.ini.recovery"}, true},
        {"the Macros folder a link", data + L"Macros\\Boss.ini", {data + L"Macros"}, true},
        {"written another way",
         L"c:/users/U/appdata/roaming/qarvo strixon/Profiles/p.ini",
         {L"c:/users/U/appdata/roaming/qarvo strixon/Profiles"},
         true},
        {"an export outside, its folder linked", L"D:\\Exports\\p.ini", {L"D:\\Exports"}, false},
        {"an export outside, itself a link", L"D:\\Exports\\p.ini", {L"D:\\Exports\\p.ini"}, true},
    };
    for (const Case& c : cases) {
        const std::wstring why =
            LinkRefusal(c.path, data, [&](const std::wstring& entry) { return c.links.count(entry) != 0; });
        EXPECT_EQ(!why.empty(), c.refused) << c.what << ": " << testing::PrintToString(why);
    }
}
