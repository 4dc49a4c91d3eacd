#include "EditModel.h"

#include <cstring>

#include "ConfigRecord.h"
#include "ModelConstants.h"

namespace {

constexpr int kHeaderFlags = CFGCHG_TRAY | CFGCHG_OSD | CFGCHG_PROFILE;
constexpr int kMenuMacro = 17;
constexpr int kMenuProgram = 18;
constexpr int kStageValueMin = 1;
constexpr int kStageValueMax = 4;

// Changes of one group, whichever group is current.
int GroupChanges(const tagCONFIGDATA& saved, const tagCONFIGDATA& working, int group)
{
    tagCONFIGDATA s = saved;
    tagCONFIGDATA w = working;
    s.Profile = w.Profile = group;
    return GetConfigChanges(s, w) & ~kHeaderFlags;
}

// One field of a driver-host reload: the host's value is what the file now
// holds; the working copy keeps a value the user changed and has not
// applied. True when that value was kept over a different one of the host's.
template <typename T> bool TakeHostValue(T& working, T& saved, const T& host)
{
    const bool edited = working != saved;
    saved = host;
    if (!edited)
        working = host;
    return edited && working != host;
}

} // namespace

const tagKEYMENUITEM kKeyFunctionMenu[6] = {
    {15, 1, 2}, {14, 3, 8}, {16, 9, 13}, {kMenuMacro, 0, -1}, {kMenuProgram, 0, -1}, {0, 0, -1},
};

bool tagEDITDIFF::Any() const
{
    if (Header)
        return true;
    for (int flags : Group)
        if (flags)
            return true;
    return false;
}

unsigned PageBit(unsigned page)
{
    return page >= PAGE_MAIN && page <= PAGE_COLOR ? 1u << (page - PAGE_MAIN) : 0u;
}

unsigned PagesOfChanges(int flags)
{
    unsigned pages = 0;
    if (flags & (CFGCHG_KEYTABLE | CFGCHG_MACROKEYS))
        pages |= PageBit(PAGE_MAIN);
    if (flags & (CFGCHG_WINKEY | CFGCHG_APP | CFGCHG_OSD | CFGCHG_PROFILE))
        pages |= PageBit(PAGE_ADVANCE);
    if (flags & CFGCHG_LIGHTING)
        pages |= PageBit(PAGE_COLOR);
    return pages;
}

tagKEYFUNCTIONACTION KeyFunctionForChoice(int top, int sub)
{
    for (const tagKEYMENUITEM& item : kKeyFunctionMenu)
        if (item.Id == top && item.HasCascade())
            return {KeyFunctionKind::BuiltIn, sub};
    if (top == kMenuMacro)
        return {KeyFunctionKind::Macro, kButtonFuncMacro};
    if (top == kMenuProgram)
        return {KeyFunctionKind::Program, kButtonFuncProgram};
    return {KeyFunctionKind::BuiltIn, top};
}

tagKEYFUNCTIONACTION KeyFunctionForMenuParam(uint32_t lParam)
{
    return KeyFunctionForChoice(static_cast<int>(lParam >> 16), static_cast<int>(lParam & 0xFFFF));
}

int ProfileKeyMode(int position)
{
    constexpr int modes[] = {3, 2, 1}; // in the order of kProfileKeyPositions
    for (int i = 0; i < 3; ++i)
        if (kProfileKeyPositions[i] == position)
            return modes[i];
    return 0;
}

bool IsValidStage(int32_t ledStage)
{
    return ledStage >= 0 && ledStage < kStageCount;
}

bool IsStageValue(int value)
{
    return value >= kStageValueMin && value <= kStageValueMax;
}

tagAPPLYPLAN PlanApply(unsigned currentPage, const std::wstring& macroName)
{
    return {currentPage == PAGE_MACRO && !macroName.empty()};
}

EditModel::EditModel()
{
    std::memset(&m_loaded, 0, sizeof m_loaded);
    std::memset(&m_working, 0, sizeof m_working);
    std::memset(&m_saved, 0, sizeof m_saved);
}

void EditModel::Load(const tagCONFIGDATA& loaded)
{
    std::memcpy(&m_loaded, &loaded, sizeof m_loaded);
    SanitizeConfigData(m_loaded, m_working);
    std::memcpy(&m_saved, &m_working, sizeof m_saved);
}

int EditModel::GroupIndex() const
{
    return SafeGroupIndex(m_working.Profile);
}

tagGROUPCONFIG& EditModel::Group()
{
    return m_working.Group[GroupIndex()];
}

const tagGROUPCONFIG& EditModel::Group() const
{
    return m_working.Group[GroupIndex()];
}

void EditModel::SelectGroup(int group)
{
    m_working.Profile = group;
}

tagEDITDIFF EditModel::Differences() const
{
    tagEDITDIFF diff;
    diff.Header = GetConfigChanges(m_saved, m_working) & kHeaderFlags;
    for (int g = 0; g < kGroupCount; ++g)
        diff.Group[g] = GroupChanges(m_saved, m_working, g);
    return diff;
}

bool EditModel::GroupDiffers(int group) const
{
    return group >= 0 && group < kGroupCount && GroupChanges(m_saved, m_working, group) != 0;
}

unsigned EditModel::PagesWithUnapplied() const
{
    const tagEDITDIFF diff = Differences();
    return PagesOfChanges(diff.Header | diff.Group[GroupIndex()]);
}

bool EditModel::SetStageValue(int32_t* values, int value)
{
    const int32_t stage = Group().LedStage;
    if (!IsValidStage(stage) || !IsStageValue(value))
        return false;
    values[stage] = value;
    return true;
}

bool EditModel::SetStageIntensity(int value)
{
    return SetStageValue(Group().LEDState, value);
}

bool EditModel::SetStagePulsation(int value)
{
    return SetStageValue(Group().FlashState, value);
}

void EditModel::ToggleOsd()
{
    m_working.OSDEnabled = m_working.OSDEnabled == 0 ? 1 : 0;
}

bool EditModel::ToggleWinKey(int group)
{
    if (group < 0 || group >= kGroupCount)
        return false;
    int32_t& winKey = m_working.Group[group].WinKey;
    winKey = winKey == 0 ? 1 : 0;
    return true;
}

bool EditModel::SetKey(int position, int32_t value)
{
    if (position < 0 || position >= kKeyCount)
        return false;
    Group().Key[position] = value;
    return true;
}

bool EditModel::ReloadProfile(int32_t hostProfile)
{
    return TakeHostValue(m_working.Profile, m_saved.Profile, hostProfile);
}

bool EditModel::ReloadLighting(int group, const tagGROUPCONFIG& host)
{
    if (group < 0 || group >= kGroupCount)
        return false;
    tagGROUPCONFIG& working = m_working.Group[group];
    tagGROUPCONFIG& saved = m_saved.Group[group];
    bool kept = TakeHostValue(working.LedStage, saved.LedStage, host.LedStage);
    for (int i = 0; i < kStageCount; ++i) {
        kept |= TakeHostValue(working.LEDState[i], saved.LEDState[i], host.LEDState[i]);
        kept |= TakeHostValue(working.FlashState[i], saved.FlashState[i], host.FlashState[i]);
    }
    kept |= TakeHostValue(working.LedColor, saved.LedColor, host.LedColor);
    return kept;
}
