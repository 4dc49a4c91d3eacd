// A start after a save was killed in the middle of an in-place write:
// the damaged config.ini is put back from its recovery copy before it is
// read, and the status line says so.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include "ConfigIni.h"
#include "ConfigRecord.h"
#include "FileInPlace.h"
#include "IniAccess.h"
#include "IniFixtures.h"

using namespace apptest;

namespace {

class StartRecoveryTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::WriteIniText(program.Path() + L"skins\\skin_main.ini", L"TEXTPOS", L"2",
                                  L"Status,10,466,780,12,,FALSE");
    }
};

} // namespace

TEST_F(StartRecoveryTest, DamagedConfigIniIsRestoredFromItsRecoveryCopyAndTheUserIsTold)
{
    tagCONFIGDATA old;
    InitConfigData(old);
    SanitizeConfigData(old, old);
    old.Group[0].LedColor = 0x123456;
    ASSERT_EQ(WriteConfigIni(old, ConfigPath(), 7), L"");
    const std::string oldBytes = ConfigBytes();
    // What a kill in the middle of an in-place write leaves: the recovery
    // copy, and the file cut partway through its new bytes.
    const std::string next = oldBytes + oldBytes;
    testsupport::WriteFileBytes(RecoveryPathOf(ConfigPath()), RecoveryCopyOf(next, oldBytes));
    testsupport::WriteFileBytes(ConfigPath(), next.substr(0, oldBytes.size() / 3));

    Open();
    EXPECT_EQ(ConfigBytes(), oldBytes);
    EXPECT_FALSE(testsupport::FileExists(RecoveryPathOf(ConfigPath())));
    EXPECT_EQ(model.Working().Group[0].LedColor, 0x123456u) << "read after the restore";
    const std::wstring status = C().StatusLine->GetText();
    EXPECT_NE(status.find(L"config.ini"), std::wstring::npos) << testing::PrintToString(status);
    EXPECT_NE(status.find(L"restored"), std::wstring::npos) << testing::PrintToString(status);
}

TEST_F(StartRecoveryTest, AnOrdinaryStartSaysNothing)
{
    Open();
    EXPECT_EQ(C().StatusLine->GetText(), L"");
}
