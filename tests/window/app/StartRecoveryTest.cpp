// A start after a save was killed in the middle of an in-place write:
// the damaged config.ini is put back from its recovery copy before it is
// read, and the status line says so.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/FileInPlace.h"
#include "model/FileVersions.h"
#include "model/IniAccess.h"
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

TEST_F(StartRecoveryTest, ACutConfigIniWithoutARecoveryCopyIsOfferedTheNewestWholeVersion)
{
    tagCONFIGDATA old;
    InitConfigData(old);
    SanitizeConfigData(old, old);
    old.Group[2].LedColor = 0x0A0B0C;
    ASSERT_EQ(WriteConfigIni(old, ConfigPath(), 7), L"");
    const std::string whole = ConfigBytes();
    const std::wstring backups = data.File(L"Backups\\");
    SYSTEMTIME t{};
    t.wYear = 2027, t.wMonth = 1, t.wDay = 2, t.wHour = 9;
    ASSERT_EQ(KeepVersionAt(ConfigPath(), backups, t), L"");
    // A newer version that is itself cut is passed over.
    const std::string cut = whole.substr(0, whole.size() / 2);
    testsupport::WriteFileBytes(ConfigPath(), cut);
    t.wHour = 10;
    ASSERT_EQ(KeepVersionAt(ConfigPath(), backups, t), L"");

    struct Case {
        POINT answer;
        bool loads;
    };
    for (const Case& c : {Case{kWarnCancel, false}, Case{kWarnOk, true}}) {
        SCOPED_TRACE(c.loads ? "load" : "keep");
        testsupport::WriteFileBytes(ConfigPath(), cut);
        {
            OwnedDialogAnswerer answer(nullptr, ClickAt(c.answer));
            Open();
            ASSERT_TRUE(answer.Answered());
        }
        const std::wstring status = C().StatusLine->GetText();
        EXPECT_NE(status.find(L"config.ini"), std::wstring::npos) << testing::PrintToString(status);
        if (c.loads) {
            EXPECT_EQ(ConfigBytes(), whole);
            EXPECT_EQ(model.Working().Group[2].LedColor, 0x0A0B0Cu) << "read after the version was loaded";
            EXPECT_EQ(testsupport::ReadFileBytes(backups + L"damaged config.ini"), cut);
        } else {
            EXPECT_EQ(ConfigBytes(), cut) << "nothing is replaced without asking";
        }
        dlg.reset();
    }
}

TEST_F(StartRecoveryTest, AnOrdinaryStartSaysNothing)
{
    Open();
    EXPECT_EQ(C().StatusLine->GetText(), L"");
}
