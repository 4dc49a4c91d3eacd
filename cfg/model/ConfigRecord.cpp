// Operations on the configuration record and its safe readings.
#include "model/ConfigRecord.h"

#include <cstring>

namespace {

bool InRange(int32_t value, uint32_t lo, uint32_t hi)
{
    uint32_t u = static_cast<uint32_t>(value);
    return u >= lo && u <= hi;
}

void Keep(int32_t& value, uint32_t lo, uint32_t hi, int32_t replacement)
{
    if (!InRange(value, lo, hi))
        value = replacement;
}

bool SameMacroKey(const tagMACROKEY& a, const tagMACROKEY& b)
{
    return a.ButtonFunc == b.ButtonFunc && a.AdvFunc == b.AdvFunc && a.KeyNumber == b.KeyNumber &&
           memcmp(a.KeyInfo, b.KeyInfo, sizeof a.KeyInfo) == 0 &&
           memcmp(a.MacroName, b.MacroName, sizeof a.MacroName) == 0 && memcmp(a.Path, b.Path, sizeof a.Path) == 0;
}

bool SameLighting(const tagGROUPCONFIG& a, const tagGROUPCONFIG& b)
{
    return a.LedStage == b.LedStage && memcmp(a.LEDState, b.LEDState, sizeof a.LEDState) == 0 &&
           memcmp(a.FlashState, b.FlashState, sizeof a.FlashState) == 0 && a.LedColor == b.LedColor;
}

} // namespace

void InitConfigData(tagCONFIGDATA& cfg)
{
    memset(&cfg, 0, sizeof cfg);
    cfg.Profile = cfg.TrayEnabled = cfg.OSDEnabled = -1;
    for (tagGROUPCONFIG& g : cfg.Group) {
        g.LedStage = -1;
        for (int i = 0; i < kStageCount; ++i)
            g.LEDState[i] = g.FlashState[i] = -1;
        g.LedColor = 0xFFFFFFFFu;
        g.WinKey = -1;
        for (int32_t& k : g.Key)
            k = -1;
        for (tagMACROKEY& m : g.MacroKey)
            m.ButtonFunc = m.AdvFunc = m.KeyNumber = 0xFF;
    }
}

int SanitizeConfigData(const tagCONFIGDATA& src, tagCONFIGDATA& dst)
{
    if (&src != &dst)
        memcpy(&dst, &src, sizeof dst);
    Keep(dst.Profile, 0, kGroupCount - 1, kDefaultProfile);
    Keep(dst.TrayEnabled, 0, 1, kDefaultTrayEnabled);
    Keep(dst.OSDEnabled, 0, 1, kDefaultOSDEnabled);
    for (tagGROUPCONFIG& g : dst.Group) {
        Keep(g.WinKey, 0, 1, kDefaultWinKey);
        Keep(g.LedStage, 0, kStageCount - 1, kDefaultLedStage);
        for (int i = 0; i < kStageCount; ++i) {
            Keep(g.LEDState[i], kLevelMin, kLevelMax, kDefaultLedState[i]);
            Keep(g.FlashState[i], kLevelMin, kLevelMax, kDefaultFlashState[i]);
        }
        for (int32_t& k : g.Key)
            Keep(k, 0, kKeyCodeMax, 0);
        for (tagMACROKEY& m : g.MacroKey) {
            if (m.ButtonFunc > kButtonFuncMax)
                m.ButtonFunc = 0;
        }
    }
    return 1;
}

int GetConfigChanges(const tagCONFIGDATA& saved, const tagCONFIGDATA& working)
{
    int flags = 0;
    if (saved.TrayEnabled != working.TrayEnabled)
        flags |= CFGCHG_TRAY;
    if (saved.OSDEnabled != working.OSDEnabled)
        flags |= CFGCHG_OSD;
    if (saved.Profile != working.Profile)
        flags |= CFGCHG_PROFILE;

    const int g = SafeGroupIndex(working.Profile);
    return flags | GetGroupChanges(saved.Group[g], working.Group[g]);
}

int GetGroupChanges(const tagGROUPCONFIG& a, const tagGROUPCONFIG& b)
{
    int flags = 0;
    if (a.WinKey != b.WinKey)
        flags |= CFGCHG_WINKEY;
    if (!SameLighting(a, b))
        flags |= CFGCHG_LIGHTING;
    if (memcmp(a.App, b.App, sizeof a.App) != 0)
        flags |= CFGCHG_APP;
    for (int k = 0; k < kMacroKeyCount; ++k) {
        if (!SameMacroKey(a.MacroKey[k], b.MacroKey[k]))
            flags |= CFGCHG_MACROKEYS;
    }
    if (memcmp(a.Key, b.Key, sizeof a.Key) != 0)
        flags |= CFGCHG_KEYTABLE;
    return flags;
}

void ResetGroupConfig(int group, tagCONFIGDATA& cfg)
{
    const int g = SafeGroupIndex(group);
    tagGROUPCONFIG& grp = cfg.Group[g];
    memset(&grp, 0, sizeof grp);
    grp.LedStage = kDefaultLedStage;
    for (int i = 0; i < kStageCount; ++i) {
        grp.LEDState[i] = kDefaultLedState[i];
        grp.FlashState[i] = kDefaultFlashState[i];
    }
    grp.LedColor = kDefaultLedColor[g];
    grp.WinKey = kDefaultWinKey;
}

int SafeGroupIndex(int32_t profile)
{
    return InRange(profile, 0, kGroupCount - 1) ? profile : 0;
}
tagGROUPCONFIG& CurrentGroup(tagCONFIGDATA& cfg)
{
    return cfg.Group[SafeGroupIndex(cfg.Profile)];
}
const tagGROUPCONFIG& CurrentGroup(const tagCONFIGDATA& cfg)
{
    return cfg.Group[SafeGroupIndex(cfg.Profile)];
}

int SafeStageIndex(int32_t ledStage)
{
    return InRange(ledStage, 0, kStageCount - 1) ? ledStage : kDefaultLedStage;
}
int32_t& StageIntensity(tagGROUPCONFIG& group)
{
    return group.LEDState[SafeStageIndex(group.LedStage)];
}
int32_t StageIntensity(const tagGROUPCONFIG& group)
{
    return group.LEDState[SafeStageIndex(group.LedStage)];
}
int32_t& StagePulsation(tagGROUPCONFIG& group)
{
    return group.FlashState[SafeStageIndex(group.LedStage)];
}
int32_t StagePulsation(const tagGROUPCONFIG& group)
{
    return group.FlashState[SafeStageIndex(group.LedStage)];
}

uint32_t DefaultLedColor(int group)
{
    return kDefaultLedColor[SafeGroupIndex(group)];
}

void SetStringField(wchar_t* field, size_t capacity, const std::wstring& value)
{
    if (capacity == 0)
        return;
    memset(field, 0, capacity * sizeof(wchar_t));
    size_t n = value.size() < capacity - 1 ? value.size() : capacity - 1;
    // A high surrogate left as the last unit would pair with nothing.
    if (n < value.size() && n > 0 && value[n - 1] >= 0xD800 && value[n - 1] <= 0xDBFF)
        --n;
    memcpy(field, value.data(), n * sizeof(wchar_t));
}

std::wstring GetStringField(const wchar_t* field, size_t capacity)
{
    size_t n = 0;
    while (n < capacity && field[n] != L'\0')
        ++n;
    return std::wstring(field, n);
}
