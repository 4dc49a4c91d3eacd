// The main window against the driver-host simulator in another process:
// it writes config.ini and posts 1237 or 1238 to the window by its title.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "tools/drivehost/DriveHostSimProtocol.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
#include "MainWindowFixture.h"
#include "model/ModelConstants.h"

using namespace apptest;
using testsupport::ChildProcess;
using testsupport::PumpUntil;

namespace {

class Simulator {
public:
    explicit Simulator(const std::wstring& dataFolder)
        : m_process(L"DriveHostSim.exe", L"--hidden --data \"" + dataFolder.substr(0, dataFolder.size() - 1) + L"\"")
    {
        // The trailing backslash of the folder would escape the quote.
        if (m_process.Started())
            PumpUntil([&] { return (m_hwnd = FindWindowW(kSimWindowClass, kDriverHostTitle)) != nullptr; }, 30000);
    }
    ~Simulator()
    {
        if (m_hwnd)
            PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        m_process.Finish(10000);
    }
    HWND Hwnd() const { return m_hwnd; }
    // Carries out one command; true when the simulator accepted it.
    bool Command(HWND from, const std::wstring& text)
    {
        COPYDATASTRUCT cds = {kSimCommandTag, static_cast<DWORD>(text.size() * sizeof(wchar_t)),
                              const_cast<wchar_t*>(text.data())};
        return SendMessageW(m_hwnd, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&cds)) ==
               TRUE;
    }

private:
    ChildProcess m_process;
    HWND m_hwnd = nullptr;
};

} // namespace

TEST_F(MainWindowTest, DriverHostProfileAndLightingChangesReachThePagesAndAreNoEdit)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    cfg.Group[2].Key[0] = 30;
    cfg.Group[0].LedColor = 0x0A0B0C;
    cfg.Group[2].LedColor = 0x0D0E0F;
    for (int g : {2, 0}) {
        cfg.Profile = g;
        WriteConfigIni(cfg, ConfigPath());
    }
    Open();
    Click(C().Tabs[3]);
    Simulator sim(data.Path());
    ASSERT_NE(sim.Hwnd(), nullptr);

    ASSERT_TRUE(sim.Command(Hwnd(), L"profile 2"));
    ASSERT_TRUE(PumpUntil([&] { return model.Working().Profile == 2; }, 20000));
    EXPECT_TRUE(C().GroupButtons[2].GetCheck());
    EXPECT_FALSE(C().GroupButtons[0].GetCheck());
    EXPECT_TRUE(K().Keys[0].GetCheck()) << "the key page shows group 2";
    EXPECT_EQ(model.Saved().Profile, 2) << "config.ini holds the new group already";

    // The simulator writes the lighting of the group config.ini names.
    ASSERT_TRUE(sim.Command(Hwnd(), L"lighting LedStage=1,LEDState2=2,FlashState2=3,LedColor=65280"));
    ASSERT_TRUE(PumpUntil([&] { return model.Working().Group[2].LedColor == 65280u; }, 20000));
    EXPECT_EQ(model.Working().Group[2].LedStage, 1);
    EXPECT_TRUE(L().Intensity[1].GetCheck());
    EXPECT_TRUE(L().Pulsation[2].GetCheck());
    EXPECT_FALSE(L().Intensity[3].GetCheck());
    // The edit boxes follow the reload, so the next tick keeps the new colour.
    wchar_t green[8] = {};
    GetWindowTextW(L().ColorEdits[1].Hwnd(), green, 8);
    EXPECT_STREQ(green, L"255");
    SendMessageW(Hwnd(), WM_TIMER, TIMER_RGB_EDIT, 0); // the next colour tick
    EXPECT_EQ(model.Working().Group[2].LedColor, 65280u);
    EXPECT_EQ(model.Saved().Group[2].LedColor, 65280u);
    EXPECT_EQ(model.Saved().Group[0].LedColor, 0x0A0B0Cu);
    EXPECT_FALSE(IsWindowEnabled(C().Apply.Hwnd())) << "what the keyboard did is no edit";
}

TEST_F(MainWindowTest, TheKeyboardsLightingSurvivesAnApplyMadeAfterAnUnappliedProfileSwitch)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    cfg.Group[0].LedColor = 0x0A0B0C;
    WriteConfigIni(cfg, ConfigPath());
    Open(); // the real link: the simulator is the driver host that gets 1246
    Simulator sim(data.Path());
    ASSERT_NE(sim.Hwnd(), nullptr);

    Click(C().GroupButtons[1]); // not applied: config.ini and the keyboard stay on group 0
    ASSERT_TRUE(sim.Command(Hwnd(), L"lighting LedStage=2,LedColor=65280"));
    ASSERT_TRUE(PumpUntil([&] { return model.Saved().Group[0].LedColor == 65280u; }, 20000));
    EXPECT_EQ(model.Working().Group[0].LedColor, 65280u);
    EXPECT_EQ(model.Working().Group[0].LedStage, 2);
    EXPECT_EQ(C().GroupButtons[0].GetText().find(L"\u2022"), std::wstring::npos)
        << "group 0 holds nothing the user changed";

    Click(C().Apply);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"Setting", L"Profile", -1), 1);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"LedColor", -1), 65280) << "the keyboard's lighting stays";
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"LedStage", -1), 2);
}

TEST_F(MainWindowTest, AReloadKeepsTheUsersUnappliedEditOfTheSameFieldAndSaysSo)
{
    testsupport::WriteIniText(program.File(L"skins\\skin_main.ini"), L"TEXTPOS", L"2", L"Status,10,466,780,12,,FALSE");
    Open();
    Simulator sim(data.Path());
    ASSERT_NE(sim.Hwnd(), nullptr);
    auto status = [&] { return C().StatusLine->GetText(); };

    // The user's colour against the keyboard's colour and stage.
    Click(C().Tabs[3]);
    Click(L().Swatches[5]);
    const uint32_t yours = model.Working().Group[0].LedColor;
    ASSERT_NE(yours, 65280u);
    ASSERT_TRUE(sim.Command(Hwnd(), L"lighting LedStage=2,LedColor=65280"));
    ASSERT_TRUE(PumpUntil([&] { return model.Saved().Group[0].LedColor == 65280u; }, 20000));
    EXPECT_EQ(model.Working().Group[0].LedColor, yours);
    EXPECT_EQ(model.Working().Group[0].LedStage, 2) << "a field the user left takes the keyboard's value";
    EXPECT_NE(status().find(L"lighting of Profile 1"), std::wstring::npos) << testing::PrintToString(status());
    EXPECT_NE(status().find(L"kept"), std::wstring::npos);

    // The user's group against the keyboard's.
    Click(C().GroupButtons[1]);
    ASSERT_TRUE(sim.Command(Hwnd(), L"profile 2"));
    ASSERT_TRUE(PumpUntil([&] { return model.Saved().Profile == 2; }, 20000));
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_TRUE(C().GroupButtons[1].GetCheck());
    EXPECT_NE(status().find(L"switched to Profile 3"), std::wstring::npos) << testing::PrintToString(status());
    EXPECT_NE(status().find(L"Profile 2 is kept"), std::wstring::npos);

    Click(C().Apply);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"Setting", L"Profile", -1), 1);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"LedColor", -1), static_cast<int>(yours));
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"LedStage", -1), 2);
}

TEST_F(MainWindowTest, AReloadWithoutAnEditSaysWhatTheKeyboardChangedAndNamesTheNewStage)
{
    testsupport::WriteIniText(program.File(L"skins\\skin_main.ini"), L"TEXTPOS", L"2", L"Status,10,466,780,12,,FALSE");
    Open();
    Click(C().Tabs[3]);
    Simulator sim(data.Path());
    ASSERT_NE(sim.Hwnd(), nullptr);
    ASSERT_TRUE(sim.Command(Hwnd(), L"lighting LedStage=1,LEDState2=2,FlashState2=3"));
    ASSERT_TRUE(PumpUntil([&] { return model.Working().Group[0].LedStage == 1; }, 20000));
    EXPECT_EQ(C().StatusLine->GetText(),
              L"The keyboard changed the lighting of Profile 1: stage 2, intensity 2, pulsation 3");
    for (const KeyHandle& name : L().StageNames)
        EXPECT_EQ(name.AccessibleName(), L"for stage 2 of 5");
}
