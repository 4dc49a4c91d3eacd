// What OK and Apply offer and do around the macros: their state while a
// recording runs and after it, keys whose macro was saved again, and what
// the status line says of a macro saved with an apply.
#include <gtest/gtest.h>

#include <cstring>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "input/MacroFiles.h"
#include "model/ModelConstants.h"

namespace apptest {

namespace {

class ApplyStateTest : public KeyFlowTest {
protected:
    bool Enabled(const CWindow& w) const { return IsWindowEnabled(w.Hwnd()) != FALSE; }
    bool Marked(const CBitmapBtn& button) const { return button.GetText().find(L"\u2022") != std::wstring::npos; }
    // Shows the macro page with the first macro of the name list chosen.
    void ChooseFirstMacro()
    {
        Click(C().Tabs[1]);
        Click(M().MacroName);
        PostMessageW(Hwnd(), WM_MACRONAME_SELECT, 0, 0);
        testsupport::PumpPending();
    }
    // One recording of a press and release of vk.
    void Record(UINT vk)
    {
        Click(M().Record);
        HookKey(vk, 0);
        HookKey(vk, 0x80);
        Click(M().Record);
    }
    uint8_t Code(UINT vk) const { return static_cast<uint8_t>(KeyCodeFromVirtualKey(vk)); }
};

} // namespace

TEST_F(ApplyStateTest, OkAndApplyAreLockedWhileARecordingRunsAndThenFollowWhatIsUnapplied)
{
    WriteMacro(MacroFile(L"Rec"), {1, Code('A'), 0, Code('A')});
    Open();
    ChooseFirstMacro();
    ASSERT_EQ(M().MacroName.GetText(), L"Rec");
    ASSERT_FALSE(Enabled(C().Apply));

    Click(M().Record);
    EXPECT_FALSE(Enabled(C().Ok));
    EXPECT_FALSE(Enabled(C().Apply));
    // The keyboard switches group meanwhile: the lock holds.
    WriteIniInt(ConfigPath(), L"Setting", L"Profile", 2);
    SendMessageW(Hwnd(), WM_CFG_PROFILE_CHANGED, 0, 0);
    testsupport::PumpPending();
    EXPECT_FALSE(Enabled(C().Ok));
    EXPECT_FALSE(Enabled(C().Apply));
    HookKey('B', 0);
    HookKey('B', 0x80);
    Click(M().Record);
    EXPECT_TRUE(Enabled(C().Ok));
    EXPECT_FALSE(Enabled(C().Apply)) << "the stop saved the macro and the keyboard's group is no edit";

    // With an edit left unapplied the stop gives Apply back.
    Click(C().GroupButtons[1]);
    ASSERT_TRUE(Enabled(C().Apply));
    Record('C');
    EXPECT_TRUE(Enabled(C().Ok));
    EXPECT_TRUE(Enabled(C().Apply));
}

TEST_F(ApplyStateTest, KeysPlayingAMacroSavedAgainAreUnappliedAndOkSendsTheNewForm)
{
    WriteMacro(MacroFile(L"Mac"), {1, Code('A'), 0, Code('A')});
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    // Keys of the current group and of another one play it.
    for (int g : {0, 2}) {
        tagMACROKEY& key = cfg.Group[g].MacroKey[1];
        key.ButtonFunc = kButtonFuncMacro;
        SetStringField(key.MacroName, L"Mac");
        key.KeyNumber = static_cast<uint8_t>(ConvertMacroToKeyInfo(L"Mac", key));
    }
    for (int g : {2, 0}) {
        cfg.Profile = g;
        ASSERT_EQ(WriteConfigIni(cfg, ConfigPath()), L"");
    }
    RecordingHostLink host;
    Open(&host);
    ChooseFirstMacro();
    ASSERT_EQ(M().MacroName.GetText(), L"Mac");
    Record('B');
    ASSERT_EQ(MacroEvents(L"Mac").substr(0, 4),
              std::string({1, static_cast<char>(Code('B')), 0, static_cast<char>(Code('B'))}));

    EXPECT_TRUE(Enabled(C().Apply));
    EXPECT_TRUE(Marked(C().Tabs[0])) << "the key page holds the keys";
    EXPECT_TRUE(Marked(C().GroupButtons[0]));
    EXPECT_FALSE(Marked(C().GroupButtons[1]));
    EXPECT_TRUE(Marked(C().GroupButtons[2]));

    tagMACROKEY fresh = {};
    ConvertMacroToKeyInfo(L"Mac", fresh);
    ASSERT_NE(std::memcmp(fresh.KeyInfo, cfg.Group[0].MacroKey[1].KeyInfo, sizeof fresh.KeyInfo), 0);
    Click(C().Ok);
    EXPECT_EQ(dlg->Hwnd(), nullptr) << "OK closed the window";
    EXPECT_EQ(host.posts, 1);
    tagCONFIGDATA back;
    InitConfigData(back);
    ReadConfigIni(back, ConfigPath());
    for (int g : {0, 2})
        EXPECT_EQ(std::memcmp(back.Group[g].MacroKey[1].KeyInfo, fresh.KeyInfo, sizeof fresh.KeyInfo), 0)
            << "group " << g << " keeps the old macro";
}

TEST_F(ApplyStateTest, ApplyingOnlyAMacroEditSaysTheMacroWasSaved)
{
    testsupport::WriteIniText(program.File(L"skins\\skin_main.ini"), L"TEXTPOS", L"2", L"Status,10,466,780,12,,FALSE");
    WriteMacro(MacroFile(L"Solo"), {1, Code('A'), 0, Code('A')});
    Open();
    ChooseFirstMacro();
    Click(M().InsertClick);
    ASSERT_TRUE(Enabled(C().Apply));
    Click(C().Apply);
    EXPECT_EQ(MacroCount(L"Solo"), 4);
    const std::wstring status = C().StatusLine->GetText();
    EXPECT_EQ(status.rfind(L"Saved the macro \"Solo\"", 0), 0u) << testing::PrintToString(status);
    EXPECT_EQ(status.find(L"Nothing to save"), std::wstring::npos);
    EXPECT_FALSE(Enabled(C().Apply));
}

TEST_F(ApplyStateTest, OkOnAnotherPageSavesTheMacroLeftUnsaved)
{
    WriteMacro(MacroFile(L"Solo"), {1, Code('A'), 0, Code('A')});
    Open();
    ChooseFirstMacro();
    Click(M().InsertClick);
    Click(C().Tabs[0]);
    ASSERT_EQ(ShownPage(), PAGE_MAIN);
    ASSERT_TRUE(Enabled(C().Apply)) << "the unsaved macro is unapplied";
    Click(C().Ok);
    EXPECT_EQ(dlg->Hwnd(), nullptr) << "OK closed the window";
    EXPECT_EQ(MacroCount(L"Solo"), 4) << "the inserted click reached the file";
}

} // namespace apptest
