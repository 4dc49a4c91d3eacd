// The lighting preview's colour for a stage's intensity and pulse, and the stage's words.
#include "app/model/LightingPreview.h"

#include "app/model/EditModel.h"
#include "app/MainLogic.h"

namespace {

// Percent of full strength at intensity 1..4: the lowest still shows the
// colour, so a dim stage is not mistaken for an unlit one.
constexpr int kIntensityPercent[] = {40, 60, 80, 100};
// A pulse fades to this share of the stage's strength and back.
constexpr int kPulseFloorPercent = 15;

int Scale(int component, int percent)
{
    return (component * percent + 50) / 100;
}

} // namespace

unsigned PulsePeriodMs(int pulsation)
{
    switch (pulsation) {
    case 2:
        return 3000;
    case 3:
        return 1600;
    case 4:
        return 800;
    default:
        return 0;
    }
}

uint32_t PreviewShade(uint32_t color, int intensity, int pulsation, unsigned elapsedMs)
{
    int percent = intensity >= 1 && intensity <= 4 ? kIntensityPercent[intensity - 1] : 100;
    if (const unsigned period = PulsePeriodMs(pulsation)) {
        // A triangle: full at the start of each period, faintest half-way.
        const unsigned half = period / 2;
        const unsigned phase = elapsedMs % period;
        const unsigned fromPeak = phase <= half ? phase : period - phase;
        const int depth = 100 - kPulseFloorPercent;
        percent = percent * (100 - static_cast<int>(fromPeak * static_cast<unsigned>(depth) / half)) / 100;
    }
    return ColorFromComponents(Scale(RedOf(color), percent), Scale(GreenOf(color), percent),
                               Scale(BlueOf(color), percent));
}

std::wstring StageNameText(int stage)
{
    if (!IsValidStage(stage))
        return std::wstring();
    return L"for stage " + std::to_wstring(stage + 1) + L" of " + std::to_wstring(kStageCount);
}

std::wstring HostLightingText(const std::wstring& profile, int stage, int intensity, int pulsation)
{
    std::wstring text = L"The keyboard changed the lighting of " + profile;
    if (!IsValidStage(stage))
        return text;
    return text + L": stage " + std::to_wstring(stage + 1) + L", intensity " + std::to_wstring(intensity) +
           L", pulsation " + std::to_wstring(pulsation);
}
