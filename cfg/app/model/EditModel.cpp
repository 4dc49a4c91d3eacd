// The editing model: the three records, the operations that change them and what is unapplied.
#include "app/model/EditModel.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/ConfigRecord.h"
#include "model/ModelConstants.h"

namespace {

constexpr int kHeaderFlags = CFGCHG_TRAY | CFGCHG_OSD | CFGCHG_PROFILE;
constexpr int kMenuMacro = 17;
constexpr int kMenuProgram = 18;
constexpr int kStageValueMin = 1;
constexpr int kStageValueMax = 4;

// The header's changes, as GetConfigChanges reports them.
int HeaderChanges(const tagCONFIGDATA& saved, const tagCONFIGDATA& working)
{
    return GetConfigChanges(saved, working) & kHeaderFlags;
}

// Stores value into field; undo takes the old value. Compared bytewise, so a
// programmable key's pad byte is copied along and never hides a change.
template <typename T> bool Store(T& field, const T& value, tagEDIT& undo)
{
    undo.Value = field;
    const bool changed = std::memcmp(&field, &value, sizeof field) != 0;
    std::memcpy(&field, &value, sizeof field);
    return changed;
}

bool IsHeaderEdit(EditKind kind)
{
    return kind == EditKind::Osd || kind == EditKind::Profile || kind == EditKind::WholeRecord;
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

tagMACROKEY WithFunction(const tagMACROKEY& key, int code)
{
    tagMACROKEY changed = key;
    changed.ButtonFunc = static_cast<uint8_t>(code);
    return changed;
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
    ++m_workingRevision;
    ++m_savedRevision;
    Recount(-1);
}

int EditModel::GroupIndex() const
{
    return SafeGroupIndex(m_working.Profile);
}

const tagGROUPCONFIG& EditModel::Group() const
{
    return m_working.Group[GroupIndex()];
}

bool EditModel::GroupDiffers(int group) const
{
    return group >= 0 && group < kGroupCount && m_diff.Group[group] != 0;
}

unsigned EditModel::PagesWithUnapplied() const
{
    return PagesOfChanges(m_diff.Header | m_diff.Group[GroupIndex()]);
}

void EditModel::Recount(int group)
{
    m_diff.Header = HeaderChanges(m_saved, m_working);
    for (int g = 0; g < kGroupCount; ++g)
        if (group < 0 || g == group)
            m_diff.Group[g] = GetGroupChanges(m_saved.Group[g], m_working.Group[g]);
}

// GCC takes the shared record of a copied edit for uninitialised when the
// edit holds another alternative; the variant itself keeps track of which.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
EditOutcome EditModel::Perform(const tagEDIT& edit, tagEDIT* inverse)
{
    const bool header = IsHeaderEdit(edit.Kind);
    if (!header && (edit.Group < 0 || edit.Group >= kGroupCount))
        return EditOutcome::Refused;
    tagGROUPCONFIG& g = m_working.Group[header ? 0 : edit.Group];
    const int32_t* number = std::get_if<int32_t>(&edit.Value);
    const bool inStage = edit.Index >= 0 && edit.Index < kStageCount;
    tagEDIT undo = edit;
    bool changed = false;
    switch (edit.Kind) {
    case EditKind::Key:
        if (!number || edit.Index < 0 || edit.Index >= kKeyCount)
            return EditOutcome::Refused;
        changed = Store(g.Key[edit.Index], *number, undo);
        break;
    case EditKind::MacroKey: {
        const tagMACROKEY* key = std::get_if<tagMACROKEY>(&edit.Value);
        if (!key || edit.Index < 0 || edit.Index >= kMacroKeyCount)
            return EditOutcome::Refused;
        changed = Store(g.MacroKey[edit.Index], *key, undo);
        break;
    }
    case EditKind::ProgramLink: {
        const tagAPPNAME* app = std::get_if<tagAPPNAME>(&edit.Value);
        if (!app)
            return EditOutcome::Refused;
        tagAPPNAME field;
        std::memcpy(field.Text, g.App, sizeof g.App);
        changed = Store(field, *app, undo);
        std::memcpy(g.App, field.Text, sizeof g.App);
        break;
    }
    case EditKind::WinKey:
        if (!number)
            return EditOutcome::Refused;
        changed = Store(g.WinKey, *number, undo);
        break;
    case EditKind::Osd:
        if (!number)
            return EditOutcome::Refused;
        changed = Store(m_working.OSDEnabled, *number, undo);
        break;
    case EditKind::Profile:
        if (!number)
            return EditOutcome::Refused;
        changed = Store(m_working.Profile, *number, undo);
        break;
    case EditKind::LedColor: {
        if (!number)
            return EditOutcome::Refused;
        int32_t color = static_cast<int32_t>(g.LedColor);
        changed = Store(color, *number, undo);
        g.LedColor = static_cast<uint32_t>(color);
        break;
    }
    case EditKind::StageIntensity:
    case EditKind::StagePulsation:
        if (!number || !inStage)
            return EditOutcome::Refused;
        changed = Store(edit.Kind == EditKind::StageIntensity ? g.LEDState[edit.Index] : g.FlashState[edit.Index],
                        *number, undo);
        break;
    case EditKind::WholeGroup: {
        const tagGROUPCONFIG* whole = std::get_if<tagGROUPCONFIG>(&edit.Value);
        if (!whole)
            return EditOutcome::Refused;
        changed = Store(g, *whole, undo);
        break;
    }
    case EditKind::WholeRecord: {
        const auto* whole = std::get_if<std::shared_ptr<const tagCONFIGDATA>>(&edit.Value);
        if (!whole || !*whole)
            return EditOutcome::Refused;
        undo.Value = std::make_shared<const tagCONFIGDATA>(m_working);
        changed = std::memcmp(&m_working, whole->get(), sizeof m_working) != 0;
        m_working = **whole;
        break;
    }
    default:
        return EditOutcome::Refused;
    }
    if (!changed)
        return EditOutcome::Unchanged;
    ++m_workingRevision;
    Recount(edit.Kind == EditKind::WholeRecord ? -1 : header ? kGroupCount : edit.Group);
    if (inverse)
        *inverse = undo;
    if (m_observer)
        m_observer(edit, undo);
    return EditOutcome::Changed;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void EditModel::OnEdit(std::function<void(const tagEDIT&, const tagEDIT&)> observer)
{
    m_observer = std::move(observer);
}

void EditModel::SelectGroup(int group)
{
    Perform({EditKind::Profile, 0, 0, int32_t{group}});
}

bool EditModel::SetKey(int position, int32_t value)
{
    return Perform({EditKind::Key, GroupIndex(), position, value}) != EditOutcome::Refused;
}

bool EditModel::SetMacroKey(int k, const tagMACROKEY& key)
{
    return Perform({EditKind::MacroKey, GroupIndex(), k, key}) != EditOutcome::Refused;
}

bool EditModel::SetProgramLink(int group, const std::wstring& fileName)
{
    tagAPPNAME app;
    SetStringField(app.Text, fileName);
    return Perform({EditKind::ProgramLink, group, 0, app}) != EditOutcome::Refused;
}

bool EditModel::ToggleWinKey(int group)
{
    if (group < 0 || group >= kGroupCount)
        return false;
    return Perform({EditKind::WinKey, group, 0, int32_t{m_working.Group[group].WinKey == 0 ? 1 : 0}}) !=
           EditOutcome::Refused;
}

void EditModel::ToggleOsd()
{
    Perform({EditKind::Osd, 0, 0, int32_t{m_working.OSDEnabled == 0 ? 1 : 0}});
}

void EditModel::SetLedColor(uint32_t color)
{
    Perform({EditKind::LedColor, GroupIndex(), 0, static_cast<int32_t>(color)});
}

bool EditModel::SetStageValue(EditKind kind, int value)
{
    const int32_t stage = Group().LedStage;
    if (!IsValidStage(stage) || !IsStageValue(value))
        return false;
    return Perform({kind, GroupIndex(), stage, int32_t{value}}) != EditOutcome::Refused;
}

bool EditModel::SetStageIntensity(int value)
{
    return SetStageValue(EditKind::StageIntensity, value);
}

bool EditModel::SetStagePulsation(int value)
{
    return SetStageValue(EditKind::StagePulsation, value);
}

void EditModel::ImportGroup(const tagGROUPCONFIG& group)
{
    Perform({EditKind::WholeGroup, GroupIndex(), 0, group});
}

void EditModel::LoadAll(const tagCONFIGDATA& whole)
{
    tagCONFIGDATA record;
    SanitizeConfigData(whole, record);
    record.TrayEnabled = m_working.TrayEnabled;
    Perform({EditKind::WholeRecord, 0, 0, std::make_shared<const tagCONFIGDATA>(record)});
}

void EditModel::RestoreDefaults()
{
    tagCONFIGDATA factory = m_working;
    ResetGroupConfig(GroupIndex(), factory);
    ImportGroup(factory.Group[GroupIndex()]);
}

void EditModel::BeginGesture()
{
    if (m_gestureDepth++ == 0 && ++m_gestureId == 0)
        m_gestureId = 1;
}

void EditModel::EndGesture()
{
    if (m_gestureDepth > 0)
        --m_gestureDepth;
}

void EditModel::ResetKeys()
{
    tagCONFIGDATA factory = m_working;
    ResetGroupConfig(GroupIndex(), factory);
    tagGROUPCONFIG keys = Group();
    std::copy(std::begin(factory.Group[GroupIndex()].Key), std::end(factory.Group[GroupIndex()].Key),
              std::begin(keys.Key));
    ImportGroup(keys);
}

void EditModel::ReconvertMacroKeys(const std::function<void(tagCONFIGDATA&)>& convert)
{
    tagCONFIGDATA converted = m_working;
    convert(converted);
    m_converting = true;
    for (int g = 0; g < kGroupCount; ++g)
        for (int k = 0; k < kMacroKeyCount; ++k)
            Perform({EditKind::MacroKey, g, k, converted.Group[g].MacroKey[k]});
    m_converting = false;
}

void EditModel::Save(const std::function<void(const tagCONFIGDATA&, tagCONFIGDATA&)>& write)
{
    write(m_working, m_saved);
    ++m_savedRevision;
    Recount(-1);
}

bool EditModel::ReloadProfile(int32_t hostProfile)
{
    const tagCONFIGDATA before = m_working;
    const bool kept = TakeHostValue(m_working.Profile, m_saved.Profile, hostProfile);
    AfterReload(before, kGroupCount);
    return kept;
}

bool EditModel::ReloadLighting(int group, const tagGROUPCONFIG& host)
{
    if (group < 0 || group >= kGroupCount)
        return false;
    const tagCONFIGDATA before = m_working;
    tagGROUPCONFIG& working = m_working.Group[group];
    tagGROUPCONFIG& saved = m_saved.Group[group];
    bool kept = TakeHostValue(working.LedStage, saved.LedStage, host.LedStage);
    for (int i = 0; i < kStageCount; ++i) {
        kept |= TakeHostValue(working.LEDState[i], saved.LEDState[i], host.LEDState[i]);
        kept |= TakeHostValue(working.FlashState[i], saved.FlashState[i], host.FlashState[i]);
    }
    kept |= TakeHostValue(working.LedColor, saved.LedColor, host.LedColor);
    AfterReload(before, group);
    return kept;
}

void EditModel::AfterReload(const tagCONFIGDATA& before, int group)
{
    ++m_savedRevision;
    if (std::memcmp(&before, &m_working, sizeof before) != 0)
        ++m_workingRevision;
    Recount(group);
}
