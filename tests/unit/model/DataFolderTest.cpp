#include "model/DataFolder.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::TempFolder;
using testsupport::WriteFileBytes;

namespace {

// Points both program-wide folders at scratch folders for one test.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldProgram = GetProgramFolder();
        m_oldData = GetDataFolder();
        SetProgramFolder(m_tmp.File(L"prog"));
        CreateDirectoryW(m_tmp.File(L"prog").c_str(), nullptr);
        SetDataFolder(m_tmp.File(L"roaming\\Qarvo Strixon"));
    }
    void TearDown() override
    {
        SetProgramFolder(m_oldProgram);
        SetDataFolder(m_oldData);
    }
    std::wstring Program(const wchar_t* name) const { return GetProgramFolder() + name; }
    std::wstring Data(const wchar_t* name) const { return GetDataFolder() + name; }
    static bool IsFolder(const std::wstring& path)
    {
        DWORD a = GetFileAttributesW(path.c_str());
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    }

    TempFolder m_tmp;
    std::wstring m_oldProgram, m_oldData;
};

} // namespace

TEST_F(DataFolderTest, FirstRunCopiesTheDefaultsOnceAndNeverOverwrites)
{
    WriteFileBytes(Program(L"config.ini"), "[Setting]\r\nProfile=1\r\n");
    WriteFileBytes(Program(L"macrolist.ini"), "[List]\r\n");
    SetUpDataFolder();
    EXPECT_TRUE(IsFolder(Data(L"Macros")));
    EXPECT_EQ(ReadFileBytes(Data(L"config.ini")), "[Setting]\r\nProfile=1\r\n");
    EXPECT_EQ(ReadFileBytes(Data(L"macrolist.ini")), "[List]\r\n");

    WriteFileBytes(Data(L"config.ini"), "mine");
    WriteFileBytes(Data(L"macrolist.ini"), "my list");
    SetUpDataFolder();
    EXPECT_EQ(ReadFileBytes(Data(L"config.ini")), "mine");
    EXPECT_EQ(ReadFileBytes(Data(L"macrolist.ini")), "my list");
}

TEST_F(DataFolderTest, ExistingConfigMeansNothingElseIsCreatedOrCopied)
{
    WriteFileBytes(Program(L"config.ini"), "default");
    WriteFileBytes(Program(L"macrolist.ini"), "default list");
    CreateDirectoryW(m_tmp.File(L"roaming").c_str(), nullptr);
    CreateDirectoryW(GetDataFolder().c_str(), nullptr);
    WriteFileBytes(Data(L"config.ini"), "mine");
    SetUpDataFolder();
    EXPECT_FALSE(FileExists(Data(L"Macros")));
    EXPECT_FALSE(FileExists(Data(L"macrolist.ini")));
    EXPECT_EQ(ReadFileBytes(Data(L"config.ini")), "mine");
}

TEST_F(DataFolderTest, MissingDefaultIsCopiedAtALaterStart)
{
    WriteFileBytes(Program(L"macrolist.ini"), "default list");
    SetUpDataFolder();
    EXPECT_TRUE(IsFolder(Data(L"Macros")));
    EXPECT_FALSE(FileExists(Data(L"config.ini")));
    WriteFileBytes(Data(L"macrolist.ini"), "my list");

    WriteFileBytes(Program(L"config.ini"), "default");
    SetUpDataFolder();
    EXPECT_EQ(ReadFileBytes(Data(L"config.ini")), "default");
    EXPECT_EQ(ReadFileBytes(Data(L"macrolist.ini")), "my list") << "never overwritten";
}

TEST_F(DataFolderTest, ResolvedFolderLiesBelowTheRoamingApplicationData)
{
    ResolveDataFolder();
    const std::wstring& data = GetDataFolder();
    const std::wstring suffix = L"\\Qarvo Strixon\\";
    ASSERT_GT(data.size(), suffix.size());
    EXPECT_EQ(data.substr(data.size() - suffix.size()), suffix);
    EXPECT_TRUE(IsFolder(data.substr(0, data.size() - suffix.size()))) << "application-data folder exists";
    EXPECT_NE(data, GetProgramFolder());
}

// An application-data folder near the path limit would make every write
// fail (or the platform cut the folder name); the program folder takes over.
TEST_F(DataFolderTest, ApplicationDataTooDeepFallsBackToTheProgramFolder)
{
    const std::wstring program = L"C:\\Program Files\\Strixon\\";
    const std::wstring base = L"C:\\Users\\me\\AppData\\Roaming";
    struct Case {
        size_t appDataLength;
        bool fits;
    } cases[] = {{base.size(), true}, {150, true}, {235, false}, {245, false}, {250, false}, {259, false}};
    for (const Case& c : cases) {
        std::wstring appData = base;
        while (appData.size() < c.appDataLength)
            appData += L"\\deeper";
        appData.resize(c.appDataLength);
        const std::wstring chosen = ChooseDataFolder(appData, program);
        EXPECT_EQ(chosen == program, !c.fits) << c.appDataLength;
        if (c.fits) {
            EXPECT_EQ(chosen, appData + L"\\Qarvo Strixon\\");
            EXPECT_LT(chosen.size() + std::wstring(L"Macros\\").size() + 49 + 4, static_cast<size_t>(MAX_PATH));
        }
    }
    EXPECT_EQ(ChooseDataFolder(L"", L"C:\\p"), L"C:\\p\\") << "no application-data folder at all";
}

TEST_F(DataFolderTest, FirstRunCreatesNothingForAFolderThatDoesNotFit)
{
    std::wstring deep = m_tmp.File(L"d");
    while (DataFolderFits(deep + L"\\"))
        deep += L"\\x";
    SetDataFolder(deep);
    WriteFileBytes(Program(L"config.ini"), "default");
    SetUpDataFolder();
    EXPECT_FALSE(IsFolder(m_tmp.File(L"d"))) << "not even the start of the path";
}
