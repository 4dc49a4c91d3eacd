// The words the main window says after an action.
#include "app/model/FeedbackText.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

constexpr wchar_t kSavedHost[] = L"Saved \u2014 the keyboard has the new settings";
constexpr wchar_t kSavedNoHost[] =
    L"Saved \u2014 the keyboard service is not running; it reads the settings when it starts";
constexpr wchar_t kSavedHostAlso[] = L" and the settings \u2014 the keyboard has them";
constexpr wchar_t kSavedNoHostAlso[] =
    L" and the settings \u2014 the keyboard service is not running; it reads them when it starts";
constexpr wchar_t kNothingToSave[] = L"Nothing to save \u2014 the settings are as saved";
constexpr wchar_t kThisProfile[] = L"this profile";

// Whether two rows overlap by at least half of the shorter one's height.
bool SameRow(const tagPIXELRECT& a, const tagPIXELRECT& b)
{
    const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    const int shorter = std::min(a.bottom - a.top, b.bottom - b.top);
    return shorter > 0 ? overlap * 2 >= shorter : a.top == b.top;
}

} // namespace

std::wstring VersionNotKeptText(const std::wstring& why)
{
    return L" \u2014 the earlier version was not kept (" + why + L")";
}

std::wstring ApplyStatusText(int flags, bool failed, bool hostFound, const std::wstring& error,
                             const std::wstring& saved)
{
    if (failed) {
        std::wstring text =
            L"Could not save: " + (error.empty() ? std::wstring(L"the file could not be written") : error);
        return saved.empty() ? text : text + L" (" + saved + L" was saved)";
    }
    if (!saved.empty()) {
        const std::wstring what = L"Saved " + saved;
        if (flags == 0)
            return what + L" \u2014 the other settings were already saved";
        return what + (hostFound ? kSavedHostAlso : kSavedNoHostAlso);
    }
    if (flags == 0)
        return kNothingToSave;
    return hostFound ? kSavedHost : kSavedNoHost;
}

std::wstring KeptProfileText(const std::wstring& yours, const std::wstring& keyboards)
{
    return L"The keyboard switched to " + keyboards + L"; your choice of " + yours + L" is kept \u2014 Apply sends it";
}

std::wstring KeptLightingText(const std::wstring& profile)
{
    return L"The keyboard changed the lighting of " + profile +
           L"; your lighting edits not yet applied are kept \u2014 Apply sends them";
}

std::wstring ProfileName(const std::wstring& profileWord, int group)
{
    return (profileWord.empty() ? std::wstring(L"Profile") : profileWord) + L" " + std::to_wstring(group + 1);
}

std::wstring ExportStatusText(bool written, const std::wstring& path, const std::wstring& error,
                              const std::wstring& profile)
{
    if (!written)
        return L"Could not export: " + (error.empty() ? std::wstring(L"the file could not be written") : error);
    return L"Exported " + profile + L" to " + path;
}

std::wstring ImportStatusText(const std::wstring& path, const std::wstring& profile)
{
    return L"Read " + path + L" into " + profile + L" \u2014 Apply saves it";
}

std::wstring RestoreQuestionText(const std::wstring& question, const std::wstring& profile)
{
    std::wstring text = question;
    const size_t at = text.find(kThisProfile);
    if (at != std::wstring::npos)
        return text.replace(at, wcslen(kThisProfile), profile);
    if (text.empty())
        return L"Restore the factory settings of " + profile + L"?";
    return text + L" (" + profile + L")";
}

std::wstring HelpMissingText(const std::wstring& helpPath)
{
    return L"No viewer opened the help page. Open it in a web browser; it is at\n" + helpPath;
}

std::wstring UnusableSkinText(const std::wstring& skinFolder)
{
    return L"The program cannot open its window: the skin in\n" + skinFolder +
           L"\nhas no usable main picture (the \"Main\" picture of skin_main.ini is missing, cannot be read, or "
           L"is too small to hold the window's buttons).\n\nReinstalling the program puts the skin back.";
}

std::wstring ProposedProfileFileName(const std::wstring& profile)
{
    std::wstring name;
    for (wchar_t c : profile)
        name += (c < 32 || wcschr(L"\\/:*?\"<>|", c)) ? L'_' : c;
    while (!name.empty() && (name.back() == L' ' || name.back() == L'.'))
        name.pop_back();
    if (name.empty())
        name = L"Profile";
    return name + L".ini";
}

namespace {

std::wstring EditDescription(const tagEDIT& edit, const std::wstring& profileWord, const std::wstring& unmapped)
{
    const std::wstring profile = ProfileName(profileWord, SafeGroupIndex(edit.Group));
    const int32_t* number = std::get_if<int32_t>(&edit.Value);
    const int32_t value = number ? *number : 0;
    switch (edit.Kind) {
    case EditKind::Key: {
        const std::wstring sent = KeyTooltip(edit.Index, value, profileWord);
        return KeyPositionName(edit.Index) + L" → " + (sent.empty() ? unmapped : sent) + L" in " + profile;
    }
    case EditKind::MacroKey:
        return L"G" + std::to_wstring(edit.Index + 1) + L" in " + profile;
    case EditKind::ProgramLink:
        return L"the program of " + profile;
    case EditKind::WinKey:
        return std::wstring(value ? L"Windows key locked" : L"Windows key unlocked") + L" in " + profile;
    case EditKind::Osd:
        return value ? L"on-screen display on" : L"on-screen display off";
    case EditKind::Profile:
        return L"current profile " + ProfileName(profileWord, SafeGroupIndex(value));
    case EditKind::LedColor:
        return L"lighting colour in " + profile;
    case EditKind::StageIntensity:
        return L"lighting intensity in " + profile;
    case EditKind::StagePulsation:
        return L"lighting pulsation in " + profile;
    case EditKind::WholeGroup:
        return L"every setting of " + profile;
    case EditKind::WholeRecord:
        return L"the settings of an earlier version";
    }
    return profile;
}

} // namespace

namespace {

std::wstring Counted(int n, const wchar_t* one, const wchar_t* many)
{
    return std::to_wstring(n) + L" " + (n == 1 ? one : many);
}

// One profile's changes, joined by dots; empty for none.
std::wstring GroupSummary(const tagGROUPCONFIG& saved, const tagGROUPCONFIG& working)
{
    const int flags = GetGroupChanges(saved, working);
    std::vector<std::wstring> parts;
    int keys = 0;
    for (int i = 0; i < kKeyCount; ++i)
        keys += saved.Key[i] != working.Key[i] ? 1 : 0;
    int macroKeys = 0;
    for (int k = 0; k < kMacroKeyCount; ++k)
        macroKeys += std::memcmp(&saved.MacroKey[k], &working.MacroKey[k], sizeof saved.MacroKey[k]) != 0 ? 1 : 0;
    if (keys)
        parts.push_back(Counted(keys, L"key", L"keys"));
    if (macroKeys)
        parts.push_back(Counted(macroKeys, L"programmable key", L"programmable keys"));
    if (flags & CFGCHG_WINKEY)
        parts.push_back(L"Windows-key lock");
    if (flags & CFGCHG_APP)
        parts.push_back(L"Program link");
    if (flags & CFGCHG_LIGHTING)
        parts.push_back(L"Lighting");
    std::wstring text;
    for (const std::wstring& part : parts)
        text += (text.empty() ? L"" : L" \u00b7 ") + part;
    return text;
}

} // namespace

std::wstring UnappliedSummaryText(const tagCONFIGDATA& saved, const tagCONFIGDATA& working,
                                  const std::wstring& profileWord, const std::wstring& macro)
{
    std::vector<std::wstring> parts;
    for (int g = 0; g < kGroupCount; ++g) {
        const std::wstring changes = GroupSummary(saved.Group[g], working.Group[g]);
        if (!changes.empty())
            parts.push_back(ProfileName(profileWord, g) + L": " + changes);
    }
    const int header = GetConfigChanges(saved, working);
    if (header & CFGCHG_PROFILE)
        parts.push_back(L"Current profile");
    if (header & CFGCHG_OSD)
        parts.push_back(L"On-screen display");
    if (!macro.empty())
        parts.push_back(macro);
    std::wstring text;
    for (const std::wstring& part : parts)
        text += (text.empty() ? L"" : L"; ") + part;
    return text;
}

std::wstring DescribeDifferences(const tagCONFIGDATA& other, const tagCONFIGDATA& now, const std::wstring& profileWord)
{
    const std::wstring text = UnappliedSummaryText(now, other, profileWord);
    return text.empty() ? L"the same as now" : text;
}

std::wstring GroupReplacementText(const tagCONFIGDATA& now, int group, const tagGROUPCONFIG& replacement,
                                  const std::wstring& profileWord)
{
    const int g = SafeGroupIndex(group);
    tagCONFIGDATA other = now;
    other.Group[g] = replacement;
    const std::wstring profile = ProfileName(profileWord, g);
    std::wstring changes = UnappliedSummaryText(now, other, profileWord);
    if (changes.empty())
        return L"Nothing changes: " + profile + L" has these settings already";
    // The question names the profile; the message label holds one line.
    if (changes.rfind(profile + L": ", 0) == 0)
        changes.erase(0, profile.size() + 2);
    return L"Changes: " + changes;
}

std::wstring NoProgramLinkText(const std::wstring& profile)
{
    return profile + L" has no linked program";
}

std::wstring ImportQuestionText(const std::wstring& path, const std::wstring& profile)
{
    return L"Import " + FileNameOfPath(path) + L" into " + profile + L"?";
}

std::wstring HistoryStatusText(bool redo, const tagEDIT* edit, const std::wstring& profileWord,
                               const std::wstring& unmapped)
{
    if (!edit)
        return redo ? L"Nothing to redo" : L"Nothing to undo";
    return (redo ? L"Redone: " : L"Undone: ") + EditDescription(*edit, profileWord, unmapped);
}

std::wstring HistoryButtonText(bool redo, const tagEDIT* edit, const std::wstring& profileWord,
                               const std::wstring& unmapped)
{
    const std::wstring action = redo ? L"Redo" : L"Undo";
    const std::wstring shortcut = redo ? L" (Ctrl+Y)" : L" (Ctrl+Z)";
    if (!edit)
        return action + shortcut;
    return action + L" " + EditDescription(*edit, profileWord, unmapped) + shortcut;
}

FrameKey FrameKeyFor(unsigned vk, bool ctrl, bool shift, bool alt)
{
    constexpr unsigned kTab = 0x09, kEnter = 0x0D, kEscape = 0x1B, kSpace = 0x20, kF1 = 0x70;
    if (alt)
        return FrameKey::None;
    if (vk == kEscape)
        return FrameKey::Escape;
    if (vk == kEnter)
        return FrameKey::Swallow;
    if (ctrl) {
        if (vk == kTab)
            return shift ? FrameKey::PrevPage : FrameKey::NextPage;
        if (vk == 'Z')
            return shift ? FrameKey::Redo : FrameKey::Undo;
        if (shift)
            return FrameKey::None;
        switch (vk) {
        case 'Y':
            return FrameKey::Redo;
        case '1':
            return FrameKey::Profile1;
        case '2':
            return FrameKey::Profile2;
        case '3':
            return FrameKey::Profile3;
        case 'S':
            return FrameKey::Apply;
        default:
            return FrameKey::None;
        }
    }
    if (vk == kTab)
        return shift ? FrameKey::FocusPrev : FrameKey::FocusNext;
    if (vk == kF1 && !shift)
        return FrameKey::Help;
    if (vk == kSpace && !shift)
        return FrameKey::Activate;
    return FrameKey::None;
}

std::vector<size_t> ReadingOrder(const std::vector<tagPIXELRECT>& rects)
{
    std::vector<size_t> order(rects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rects[a].top != rects[b].top ? rects[a].top < rects[b].top : rects[a].left < rects[b].left;
    });
    // Each row starts at the highest control not yet placed and takes every
    // control level with it, left to right.
    std::vector<size_t> result;
    std::vector<bool> taken(order.size(), false);
    for (size_t i = 0; i < order.size(); ++i) {
        if (taken[i])
            continue;
        std::vector<size_t> row;
        for (size_t j = i; j < order.size(); ++j)
            if (!taken[j] && SameRow(rects[order[i]], rects[order[j]])) {
                row.push_back(order[j]);
                taken[j] = true;
            }
        std::stable_sort(row.begin(), row.end(), [&](size_t a, size_t b) { return rects[a].left < rects[b].left; });
        result.insert(result.end(), row.begin(), row.end());
    }
    return result;
}

std::vector<size_t> ReadingOrderByControl(const std::vector<tagPIXELRECT>& rects, const std::vector<size_t>& block)
{
    // The controls in the order they first appear, each with its entries and
    // the box around them.
    std::vector<size_t> ids;
    std::vector<std::vector<size_t>> members;
    std::vector<tagPIXELRECT> bounds;
    for (size_t i = 0; i < rects.size(); ++i) {
        const size_t id = i < block.size() ? block[i] : static_cast<size_t>(-1) - i;
        const auto at = std::find(ids.begin(), ids.end(), id);
        const tagPIXELRECT& r = rects[i];
        if (at == ids.end()) {
            ids.push_back(id);
            members.push_back({i});
            bounds.push_back(r);
            continue;
        }
        const size_t c = static_cast<size_t>(at - ids.begin());
        members[c].push_back(i);
        tagPIXELRECT& b = bounds[c];
        b = {std::min(b.left, r.left), std::min(b.top, r.top), std::max(b.right, r.right),
             std::max(b.bottom, r.bottom)};
    }
    std::vector<size_t> result;
    for (size_t c : ReadingOrder(bounds)) {
        std::vector<tagPIXELRECT> own;
        for (size_t i : members[c])
            own.push_back(rects[i]);
        for (size_t k : ReadingOrder(own))
            result.push_back(members[c][k]);
    }
    return result;
}

int StepInCycle(int count, int current, bool backwards)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return backwards ? count - 1 : 0;
    return backwards ? (current + count - 1) % count : (current + 1) % count;
}

int StepPage(int index, bool backwards)
{
    return StepInCycle(kPageCount, index, backwards);
}
