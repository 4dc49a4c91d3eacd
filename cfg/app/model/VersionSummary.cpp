// What loading a kept version would change, in words.
#include "app/model/VersionSummary.h"

#include <cstring>

#include "app/model/FeedbackText.h"

namespace {

template <typename T> bool Differs(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) != 0;
}

std::wstring GroupDifferences(const tagGROUPCONFIG& a, const tagGROUPCONFIG& b)
{
    int keys = 0;
    for (int k = 0; k < kKeyCount; ++k)
        keys += a.Key[k] != b.Key[k];
    for (int k = 0; k < kMacroKeyCount; ++k)
        keys += Differs(a.MacroKey[k], b.MacroKey[k]);
    std::wstring text;
    auto add = [&text](const std::wstring& part) { text += (text.empty() ? L"" : L", ") + part; };
    if (keys)
        add(std::to_wstring(keys) + (keys == 1 ? L" key" : L" keys"));
    if (a.LedStage != b.LedStage || Differs(a.LEDState, b.LEDState) || Differs(a.FlashState, b.FlashState) ||
        a.LedColor != b.LedColor)
        add(L"lighting");
    if (a.WinKey != b.WinKey)
        add(L"Windows-key lock");
    if (Differs(a.App, b.App))
        add(L"program link");
    return text;
}

} // namespace

std::wstring DescribeDifferences(const tagCONFIGDATA& other, const tagCONFIGDATA& now, const std::wstring& profileWord)
{
    std::wstring text;
    auto add = [&text](const std::wstring& part) { text += (text.empty() ? L"" : L"; ") + part; };
    for (int g = 0; g < kGroupCount; ++g) {
        const std::wstring group = GroupDifferences(other.Group[g], now.Group[g]);
        if (!group.empty())
            add(ProfileName(profileWord, g) + L": " + group);
    }
    if (other.Profile != now.Profile)
        add(L"current profile");
    if (other.OSDEnabled != now.OSDEnabled)
        add(L"on-screen display");
    return text.empty() ? L"the same as now" : text;
}
