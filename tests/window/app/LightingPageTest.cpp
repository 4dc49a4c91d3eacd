// The lighting page says which stage it edits and shows that stage's light
// in the preview: dimmed to its intensity, pulsing at its pulsation while
// the page is shown.
#include <gtest/gtest.h>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "MainWindowFixture.h"

using namespace apptest;
using testsupport::PumpUntil;

namespace {

// Inside the fixture's preview box.
constexpr int kPreviewX = 420;
constexpr int kPreviewY = 260;

class LightingPageTest : public MainWindowTest {
protected:
    // Group 0 white, with stage 3 (index 2) in effect at the given values.
    void OpenAtStage(int intensity, int pulsation)
    {
        tagCONFIGDATA cfg;
        InitConfigData(cfg);
        SanitizeConfigData(cfg, cfg);
        tagGROUPCONFIG& g = cfg.Group[0];
        g.LedColor = 0xFFFFFF;
        g.LedStage = 2;
        g.LEDState[2] = intensity;
        g.FlashState[2] = pulsation;
        WriteConfigIni(cfg, ConfigPath());
        Open();
        Click(C().Tabs[3]);
        Settle();
    }
    int PreviewGrey() { return GetRValue(ScreenPixel(kPreviewX, kPreviewY)); }
    // True when the preview shows more than one brightness within the time.
    bool PreviewChanges()
    {
        const int first = PreviewGrey();
        return PumpUntil([&] { return PreviewGrey() != first; }, 3000);
    }
    bool PulseTimerRan() { return KillTimer(Hwnd(), TIMER_LIGHT_PULSE) != FALSE; }
};

} // namespace

TEST_F(LightingPageTest, TheStageNamesAndThePreviewShowTheStageInEffect)
{
    OpenAtStage(1, 1);
    for (const KeyHandle& name : L().StageNames)
        EXPECT_EQ(name.AccessibleName(), L"for stage 3 of 5");
    EXPECT_EQ(GetRValue(WaitForPixel(kPreviewX, kPreviewY, RGB(102, 102, 102))), 102) << "intensity 1 dims the colour";
    Click(L().Intensity[3]);
    EXPECT_EQ(WaitForPixel(kPreviewX, kPreviewY, RGB(255, 255, 255)), RGB(255, 255, 255));
    EXPECT_FALSE(PulseTimerRan()) << "a steady light needs no timer";
}

TEST_F(LightingPageTest, APulsingStageAnimatesOnlyWhileThePageIsShown)
{
    OpenAtStage(4, 1);
    Click(L().Pulsation[3]);
    EXPECT_TRUE(PreviewChanges()) << "the fast pulse moves the preview";
    Click(C().Tabs[0]);
    EXPECT_FALSE(PulseTimerRan()) << "a hidden page stops its pulse";
    Click(C().Tabs[3]);
    EXPECT_TRUE(PreviewChanges()) << "and starts it again when shown";
    Click(L().Pulsation[0]);
    EXPECT_FALSE(PulseTimerRan()) << "back to steady, the pulse stops";
    EXPECT_EQ(WaitForPixel(kPreviewX, kPreviewY, RGB(255, 255, 255)), RGB(255, 255, 255));
}
