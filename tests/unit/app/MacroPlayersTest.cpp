#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "model/ConfigRecord.h"
#include "model/ModelConstants.h"
#include "app/model/EditHistory.h"
#include "app/model/EditModel.h"
#include "app/model/MacroPlayers.h"

namespace {

void PlayMacro(tagCONFIGDATA& cfg, int group, int key, const wchar_t* name)
{
    tagMACROKEY& k = cfg.Group[group].MacroKey[key];
    k.ButtonFunc = kButtonFuncMacro;
    k.KeyNumber = 4;
    k.KeyInfo[0] = 0x1E;
    std::memset(k.MacroName, 0, sizeof k.MacroName);
    std::wcscpy(k.MacroName, name);
}

// G1 and G4 of profile 1 and G3 of profile 2 play "Jump" (G4 spelt
// otherwise), G2 of profile 1 plays "Jumping", and G6 of profile 3 is a
// built-in function that still carries the name from before.
tagCONFIGDATA Record()
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    PlayMacro(cfg, 0, 0, L"Jump");
    PlayMacro(cfg, 0, 3, L"JUMP");
    PlayMacro(cfg, 1, 2, L"Jump");
    PlayMacro(cfg, 0, 1, L"Jumping");
    PlayMacro(cfg, 2, 5, L"Jump");
    cfg.Group[2].MacroKey[5].ButtonFunc = 3;
    return cfg;
}

} // namespace

TEST(MacroPlayers, NamesTheKeysThatPlayTheMacroInEveryProfile)
{
    const tagCONFIGDATA cfg = Record();
    EXPECT_EQ(MacroPlayersText(MacroPlayers(cfg, L"jump"), L"Profile"),
              L"G1 and G4 in Profile 1 and G3 in Profile 2 play it.");
    EXPECT_EQ(MacroPlayersText(MacroPlayers(cfg, L"Jumping"), L"Profil"), L"G2 in Profil 1 plays it.");
    EXPECT_EQ(MacroPlayersText(MacroPlayers(cfg, L"Jum"), L"Profile"), L"") << "a prefix is another macro";
    EXPECT_TRUE(MacroPlayers(cfg, L"").empty());
    EXPECT_EQ(MacroPlayersText({{0, 0}, {0, 1}, {0, 2}}, L"P"), L"G1, G2 and G3 in P 1 play it.");
    EXPECT_EQ(MacroPlayersText({{0, 0}, {0, 1}, {0, 2}, {2, 5}}, L"P"), L"4 keys play it (P 1 and P 3).")
        << "one line holds no more names";
}

TEST(EditModelRenameMacroKeys, EveryKeyThatPlaysTheMacroFollowsAsOneUndoableStep)
{
    EditModel model;
    model.Load(Record());
    EditHistory history(model);
    const tagCONFIGDATA before = model.Working();

    EXPECT_EQ(model.RenameMacroKeys(L"Jump", L"Leap"), 3);

    const tagCONFIGDATA& w = model.Working();
    for (auto [g, k] : {std::pair{0, 0}, {0, 3}, {1, 2}}) {
        const tagMACROKEY& key = w.Group[g].MacroKey[k];
        EXPECT_STREQ(key.MacroName, L"Leap") << g << "/" << k;
        EXPECT_EQ(key.KeyNumber, 4) << "the macro itself is the same";
        EXPECT_EQ(key.KeyInfo[0], 0x1E);
    }
    EXPECT_STREQ(w.Group[0].MacroKey[1].MacroName, L"Jumping");
    EXPECT_STREQ(w.Group[2].MacroKey[5].MacroName, L"Jump") << "a key that plays no macro keeps its field";
    EXPECT_TRUE(model.GroupDiffers(0) && model.GroupDiffers(1) && !model.GroupDiffers(2));
    ASSERT_EQ(history.UndoCount(), 1u);

    const tagEDITSTEP undone = history.Undo();
    EXPECT_EQ(undone.Edits.size(), 3u) << "one record per key";
    EXPECT_EQ(std::memcmp(&model.Working(), &before, sizeof before), 0);
    EXPECT_FALSE(model.HasUnapplied());
    history.Redo();
    EXPECT_STREQ(model.Working().Group[1].MacroKey[2].MacroName, L"Leap");
}

TEST(EditModelRenameMacroKeys, TwoRenamesAreTwoStepsAndANameNoKeyHoldsChangesNothing)
{
    EditModel model;
    model.Load(Record());
    EditHistory history(model);
    model.RenameMacroKeys(L"Jump", L"Leap");
    model.RenameMacroKeys(L"Leap", L"Hop");
    EXPECT_EQ(history.UndoCount(), 2u);
    history.Undo();
    EXPECT_STREQ(model.Working().Group[0].MacroKey[0].MacroName, L"Leap");

    const unsigned revision = model.WorkingRevision();
    EXPECT_EQ(model.RenameMacroKeys(L"Nobody", L"Hop"), 0);
    EXPECT_EQ(model.RenameMacroKeys(L"Leap", L""), 0);
    EXPECT_EQ(model.RenameMacroKeys(L"Leap", std::wstring(kMacroNameLength, L'x')), 0) << "no room in the key";
    EXPECT_EQ(model.WorkingRevision(), revision);
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(model.Operation(), 0u) << "no operation is left open";
}
