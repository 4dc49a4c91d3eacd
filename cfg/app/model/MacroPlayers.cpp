// The keys that play a macro, and the model's operation that follows a
// renamed macro with them.
#include "app/model/MacroPlayers.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

#include "app/model/EditModel.h"
#include "model/ModelConstants.h"

bool PlaysMacro(const tagMACROKEY& key, const std::wstring& name)
{
    if (key.ButtonFunc != kButtonFuncMacro || name.empty() || name.size() >= static_cast<size_t>(kMacroNameLength))
        return false;
    size_t i = 0;
    for (; i < name.size(); ++i) {
        if (std::towlower(key.MacroName[i]) != std::towlower(name[i]))
            return false;
    }
    return key.MacroName[i] == L'\0';
}

std::vector<tagMACROPLAYER> MacroPlayers(const tagCONFIGDATA& cfg, const std::wstring& name)
{
    std::vector<tagMACROPLAYER> players;
    for (int g = 0; g < kGroupCount; ++g)
        for (int k = 0; k < kMacroKeyCount; ++k)
            if (PlaysMacro(cfg.Group[g].MacroKey[k], name))
                players.push_back({g, k});
    return players;
}

namespace {

constexpr size_t kPlayersNamed = 3;

} // namespace

std::wstring JoinWithAnd(const std::vector<std::wstring>& parts)
{
    std::wstring text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? L" and " : L", ";
        text += parts[i];
    }
    return text;
}

std::wstring MacroPlayersText(const std::vector<tagMACROPLAYER>& players, const std::wstring& profileWord)
{
    if (players.empty())
        return std::wstring();
    // The question shows one line: beyond a few keys they are counted, with
    // the profiles they are in.
    if (players.size() > kPlayersNamed) {
        std::vector<std::wstring> profiles;
        for (int g = 0; g < kGroupCount; ++g)
            if (std::any_of(players.begin(), players.end(), [g](const tagMACROPLAYER& p) { return p.Group == g; }))
                profiles.push_back(profileWord + L" " + std::to_wstring(g + 1));
        return std::to_wstring(players.size()) + L" keys play it (" + JoinWithAnd(profiles) + L").";
    }
    // One phrase per profile, its keys first: "G1 and G4 in Profile 1".
    std::vector<std::wstring> phrases;
    for (int g = 0; g < kGroupCount; ++g) {
        std::vector<std::wstring> keys;
        for (const tagMACROPLAYER& p : players)
            if (p.Group == g)
                keys.push_back(L"G" + std::to_wstring(p.Key + 1));
        if (!keys.empty())
            phrases.push_back(JoinWithAnd(keys) + L" in " + profileWord + L" " + std::to_wstring(g + 1));
    }
    return JoinWithAnd(phrases) + (players.size() == 1 ? L" plays it." : L" play it.");
}

int EditModel::RenameMacroKeys(const std::wstring& from, const std::wstring& to)
{
    if (to.empty() || to.size() >= static_cast<size_t>(kMacroNameLength))
        return 0;
    // Each operation has a number of its own, so two renames in a row are
    // two actions even when nothing else came between them.
    m_operationId = ++m_lastOperation == 0 ? ++m_lastOperation : m_lastOperation;
    int changed = 0;
    for (const tagMACROPLAYER& p : MacroPlayers(m_working, from)) {
        tagMACROKEY key = m_working.Group[p.Group].MacroKey[p.Key];
        std::fill(std::begin(key.MacroName), std::end(key.MacroName), L'\0');
        to.copy(key.MacroName, kMacroNameLength - 1);
        if (Perform({EditKind::MacroKey, p.Group, p.Key, key}) == EditOutcome::Changed)
            ++changed;
    }
    m_operationId = 0;
    return changed;
}
