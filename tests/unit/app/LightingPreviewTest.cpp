#include "app/model/LightingPreview.h"

#include <gtest/gtest.h>

#include "app/MainLogic.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

int Red(uint32_t c)
{
    return RedOf(c);
}

} // namespace

TEST(LightingPreviewTest, IntensityDimsEveryComponentAlikeAndUnknownShowsFull)
{
    const uint32_t colour = ColorFromComponents(200, 100, 50);
    int last = 0;
    for (int i = 1; i <= 4; ++i) {
        const uint32_t shade = PreviewShade(colour, i, 1, 0);
        EXPECT_GT(Red(shade), last) << i;
        EXPECT_GT(Red(shade), 0) << "a dim stage still shows its colour";
        EXPECT_NEAR(GreenOf(shade) * 2, Red(shade), 2) << "the hue is kept";
        EXPECT_NEAR(BlueOf(shade) * 4, Red(shade), 4);
        last = Red(shade);
    }
    EXPECT_EQ(PreviewShade(colour, 4, 1, 0), colour);
    for (int bad : {0, 5, -1})
        EXPECT_EQ(PreviewShade(colour, bad, 1, 0), colour) << bad;
}

TEST(LightingPreviewTest, APulseFadesAndReturnsOverItsPeriodAndSteadyNeverChanges)
{
    for (int p : {1, 0, 9})
        for (unsigned t : {0u, 400u, 1234u})
            EXPECT_EQ(PreviewShade(kWhite, 4, p, t), kWhite) << p << " " << t;
    unsigned last = 0;
    for (int p = 2; p <= 4; ++p) {
        const unsigned period = PulsePeriodMs(p);
        ASSERT_GT(period, 0u) << p;
        if (last) {
            EXPECT_LT(period, last) << "a higher pulsation is faster";
        }
        last = period;
        const int peak = Red(PreviewShade(kWhite, 4, p, 0));
        const int quarter = Red(PreviewShade(kWhite, 4, p, period / 4));
        const int trough = Red(PreviewShade(kWhite, 4, p, period / 2));
        EXPECT_EQ(peak, 255) << p;
        EXPECT_LT(quarter, peak) << p;
        EXPECT_LT(trough, quarter) << p;
        EXPECT_GT(trough, 0) << "the light never goes out";
        EXPECT_EQ(Red(PreviewShade(kWhite, 4, p, period * 3 / 4)), quarter) << "back up the same way";
        EXPECT_EQ(PreviewShade(kWhite, 4, p, period * 5), PreviewShade(kWhite, 4, p, 0)) << "it repeats";
        EXPECT_LT(Red(PreviewShade(kWhite, 1, p, 0)), peak) << "the pulse peaks at the stage's intensity";
    }
}

TEST(LightingPreviewTest, TextsNameTheStageFromOneAndPassOverOneTheyCannotHold)
{
    EXPECT_EQ(StageNameText(0), L"for stage 1 of 5");
    EXPECT_EQ(StageNameText(4), L"for stage 5 of 5");
    for (int bad : {-1, 5, 7}) {
        EXPECT_EQ(StageNameText(bad), L"") << bad;
        EXPECT_EQ(HostLightingText(L"Profile 2", bad, 1, 1), L"The keyboard changed the lighting of Profile 2") << bad;
    }
    EXPECT_EQ(HostLightingText(L"Profile 2", 3, 2, 4),
              L"The keyboard changed the lighting of Profile 2: stage 4, intensity 2, pulsation 4");
}
