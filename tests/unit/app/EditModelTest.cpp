#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"
#include "model/ModelConstants.h"

namespace {

// A model loaded from the initial values alone: every field at its factory
// value, the working copy equal to the saved copy.
EditModel FactoryModel()
{
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    EditModel model;
    model.Load(loaded);
    return model;
}

} // namespace

TEST(EditModelLoad, WorkingIsTheSanitisedLoadedCopyAndEqualsSaved)
{
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    loaded.Group[1].Key[5] = 42;
    EditModel model;
    model.Load(loaded);
    EXPECT_EQ(model.Loaded().Profile, -1) << "the loaded copy keeps what was read";
    EXPECT_EQ(model.Working().Profile, 0);
    EXPECT_EQ(model.Working().Group[1].Key[5], 42);
    EXPECT_EQ(std::memcmp(&model.Working(), &model.Saved(), sizeof(tagCONFIGDATA)), 0);
    EXPECT_FALSE(model.HasUnapplied());
    EXPECT_EQ(model.PagesWithUnapplied(), 0u);
}

TEST(EditModelGroup, AProfileOutsideTheGroupsReadsAsGroupZeroEverywhere)
{
    EditModel model = FactoryModel();
    for (int profile : {-1, 3, 7, 1000000}) {
        model.SelectGroup(profile);
        EXPECT_EQ(model.Working().Profile, profile) << "stored as given";
        EXPECT_EQ(model.GroupIndex(), 0) << profile;
        EXPECT_EQ(&model.Group(), &model.Working().Group[0]) << profile;
    }
    model.SelectGroup(2);
    EXPECT_EQ(model.GroupIndex(), 2);
    EXPECT_EQ(&model.Group(), &model.Working().Group[2]);
}

TEST(EditModelDifferences, EachEditIsReportedForItsGroupAndPage)
{
    struct Case {
        const char* what;
        void (*edit)(EditModel&);
        int group; // -1: the header
        int flags;
        unsigned pages;
    } const cases[] = {
        {"key of group 1",
         [](EditModel& m) {
             m.Perform({EditKind::Key, 1, 3, int32_t{30}});
         },
         1, CFGCHG_KEYTABLE, 0},
        {"key of the current group", [](EditModel& m) { m.SetKey(3, 30); }, 0, CFGCHG_KEYTABLE, PageBit(PAGE_MAIN)},
        {"programmable key", [](EditModel& m) { m.SetMacroKey(2, WithFunction(m.Group().MacroKey[2], 5)); }, 0,
         CFGCHG_MACROKEYS, PageBit(PAGE_MAIN)},
        {"lighting colour", [](EditModel& m) { m.SetLedColor(m.Group().LedColor ^ 1); }, 0, CFGCHG_LIGHTING,
         PageBit(PAGE_COLOR)},
        {"stage intensity", [](EditModel& m) { m.SetStageIntensity(m.Group().LEDState[m.Group().LedStage] % 4 + 1); },
         0, CFGCHG_LIGHTING, PageBit(PAGE_COLOR)},
        {"program link of group 2", [](EditModel& m) { m.SetProgramLink(2, L"game.exe"); }, 2, CFGCHG_APP, 0},
        {"import",
         [](EditModel& m) {
             tagGROUPCONFIG g = m.Group();
             g.Key[9] = 5;
             m.ImportGroup(g);
         },
         0, CFGCHG_KEYTABLE, PageBit(PAGE_MAIN)},
        {"Windows key of group 2", [](EditModel& m) { m.ToggleWinKey(2); }, 2, CFGCHG_WINKEY, 0},
        {"on-screen display", [](EditModel& m) { m.ToggleOsd(); }, -1, CFGCHG_OSD, PageBit(PAGE_ADVANCE)},
        {"current group", [](EditModel& m) { m.SelectGroup(1); }, -1, CFGCHG_PROFILE, PageBit(PAGE_ADVANCE)},
    };
    for (const Case& c : cases) {
        EditModel model = FactoryModel();
        c.edit(model);
        const tagEDITDIFF diff = model.Differences();
        EXPECT_TRUE(diff.Any()) << c.what;
        EXPECT_TRUE(model.HasUnapplied()) << c.what;
        EXPECT_EQ(diff.Header, c.group < 0 ? c.flags : 0) << c.what;
        for (int g = 0; g < kGroupCount; ++g) {
            EXPECT_EQ(diff.Group[g], g == c.group ? c.flags : 0) << c.what << ", group " << g;
            EXPECT_EQ(model.GroupDiffers(g), g == c.group) << c.what << ", group " << g;
        }
        EXPECT_EQ(model.PagesWithUnapplied(), c.pages) << c.what;
    }
}

TEST(EditModelDifferences, UndoingAnEditLeavesNothingUnapplied)
{
    EditModel model = FactoryModel();
    model.ToggleWinKey(1);
    model.ToggleWinKey(1);
    tagMACROKEY key = model.Group().MacroKey[0];
    key.KeyInfo[0] = 9; // only a macro record's content
    model.SetMacroKey(0, key);
    key.KeyInfo[0] = 0;
    model.SetMacroKey(0, key);
    EXPECT_FALSE(model.HasUnapplied());
    EXPECT_FALSE(model.GroupDiffers(-1));
    EXPECT_FALSE(model.GroupDiffers(kGroupCount));
}

TEST(EditModelDifferences, SavingTheWorkingCopyClearsThem)
{
    EditModel model = FactoryModel();
    model.SetKey(10, 44);
    model.Perform({EditKind::LedColor, 2, 0, int32_t{1}});
    const unsigned savedRevision = model.SavedRevision();
    model.Save([](const tagCONFIGDATA& working, tagCONFIGDATA& saved) { saved = working; });
    EXPECT_FALSE(model.HasUnapplied());
    EXPECT_EQ(model.PagesWithUnapplied(), 0u);
    EXPECT_NE(model.SavedRevision(), savedRevision);
}

TEST(KeyFunctionMenu, TheTableIsTheMenuInItsOrder)
{
    const int ids[] = {15, 14, 16, 17, 18, 0};
    const int firsts[] = {1, 3, 9};
    const int lasts[] = {2, 8, 13};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(kKeyFunctionMenu[i].Id, ids[i]) << i;
        EXPECT_EQ(kKeyFunctionMenu[i].HasCascade(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(kKeyFunctionMenu[i].FirstSub, firsts[i]);
            EXPECT_EQ(kKeyFunctionMenu[i].LastSub, lasts[i]);
        }
    }
}

TEST(KeyFunctionMenu, EveryChoiceTurnsIntoItsAction)
{
    struct Case {
        int top, sub;
        KeyFunctionKind kind;
        int code;
    } const cases[] = {
        {15, 1, KeyFunctionKind::BuiltIn, 1},
        {15, 2, KeyFunctionKind::BuiltIn, 2},
        {14, 3, KeyFunctionKind::BuiltIn, 3},
        {14, 8, KeyFunctionKind::BuiltIn, 8},
        {16, 13, KeyFunctionKind::BuiltIn, 13},
        {17, 0, KeyFunctionKind::Macro, kButtonFuncMacro},
        {18, 0, KeyFunctionKind::Program, 18},
        {0, 0, KeyFunctionKind::BuiltIn, 0},
        // A top-level id without a cascade is stored as it stands, its sub
        // ignored.
        {5, 9, KeyFunctionKind::BuiltIn, 5},
    };
    for (const Case& c : cases) {
        const tagKEYFUNCTIONACTION a = KeyFunctionForChoice(c.top, c.sub);
        EXPECT_EQ(a.Kind, c.kind) << c.top << "/" << c.sub;
        EXPECT_EQ(a.Code, c.code) << c.top << "/" << c.sub;
        const tagKEYFUNCTIONACTION p =
            KeyFunctionForMenuParam(static_cast<uint32_t>(c.top) << 16 | static_cast<uint32_t>(c.sub));
        EXPECT_EQ(p.Kind, a.Kind);
        EXPECT_EQ(p.Code, a.Code);
    }
}

TEST(ProfileKeys, EachPositionHasItsFixedMode)
{
    EXPECT_EQ(ProfileKeyMode(74), 3);
    EXPECT_EQ(ProfileKeyMode(91), 2);
    EXPECT_EQ(ProfileKeyMode(93), 1);
    for (int position : {0, 70, 73, 75, 92, 159, -1})
        EXPECT_EQ(ProfileKeyMode(position), 0) << position;
}

TEST(Lighting, OnlyAValidStageAndValueAreStored)
{
    EditModel model = FactoryModel();
    const tagGROUPCONFIG& g = model.Group();
    tagGROUPCONFIG host = g;
    host.LedStage = 2;
    model.ReloadLighting(0, host);
    EXPECT_TRUE(model.SetStageIntensity(3));
    EXPECT_TRUE(model.SetStagePulsation(1));
    EXPECT_EQ(g.LEDState[2], 3);
    EXPECT_EQ(g.FlashState[2], 1);
    const tagGROUPCONFIG before = g;
    EXPECT_FALSE(model.SetStageIntensity(0));
    EXPECT_FALSE(model.SetStagePulsation(5));
    for (int stage : {-1, 5, 99}) {
        host.LedStage = stage;
        model.ReloadLighting(0, host); // only the driver host brings such a stage
        EXPECT_FALSE(IsValidStage(stage));
        EXPECT_FALSE(model.SetStageIntensity(2)) << stage;
        EXPECT_FALSE(model.SetStagePulsation(2)) << stage;
    }
    EXPECT_EQ(std::memcmp(g.LEDState, before.LEDState, sizeof g.LEDState), 0);
    EXPECT_EQ(std::memcmp(g.FlashState, before.FlashState, sizeof g.FlashState), 0);
    EXPECT_TRUE(IsValidStage(0));
    EXPECT_TRUE(IsValidStage(4));
}

TEST(Edits, OutOfRangeTargetsChangeNothing)
{
    EditModel model = FactoryModel();
    EXPECT_FALSE(model.ToggleWinKey(3));
    EXPECT_FALSE(model.ToggleWinKey(-1));
    EXPECT_FALSE(model.SetKey(kKeyCount, 1));
    EXPECT_FALSE(model.SetKey(-1, 1));
    EXPECT_FALSE(model.HasUnapplied());
}

TEST(Apply, TheMacroIsSavedOnlyFromTheMacroPageWithAName)
{
    EXPECT_TRUE(PlanApply(PAGE_MACRO, L"m").WriteMacro);
    EXPECT_FALSE(PlanApply(PAGE_MACRO, L"").WriteMacro);
    for (unsigned page : {PAGE_MAIN, PAGE_ADVANCE, PAGE_COLOR, 0u})
        EXPECT_FALSE(PlanApply(page, L"m").WriteMacro) << page;
}

TEST(PageSets, BitsAreDistinctAndOnlyForPages)
{
    EXPECT_EQ(PageBit(PAGE_MAIN) | PageBit(PAGE_MACRO) | PageBit(PAGE_ADVANCE) | PageBit(PAGE_COLOR), 0xFu);
    EXPECT_EQ(PageBit(0), 0u);
    EXPECT_EQ(PageBit(PAGE_COLOR + 1), 0u);
    EXPECT_EQ(PagesOfChanges(0), 0u);
}

TEST(DriverHostReload, TheHostsValuesReachBothCopiesAndOnlyTheUsersUnappliedFieldsStay)
{
    EditModel model = FactoryModel();
    // The user, on group 1: an unapplied intensity of stage 2 and colour.
    model.SelectGroup(1);
    model.Perform({EditKind::StageIntensity, 1, 1, int32_t{1}});
    model.SetLedColor(0x123456);
    model.SetKey(3, 77); // not a lighting field
    const tagGROUPCONFIG before = model.Working().Group[1];
    const int32_t savedKey = model.Saved().Group[1].Key[3];

    tagGROUPCONFIG host = model.Saved().Group[1];
    host.LedStage = 4;
    host.FlashState[0] = 3;
    host.LEDState[1] = 2;
    host.LedColor = 0x0000FF;
    host.Key[3] = 99; // only lighting fields are taken
    EXPECT_TRUE(model.ReloadLighting(1, host)) << "the user's colour and intensity were kept";

    const tagGROUPCONFIG& w = model.Working().Group[1];
    const tagGROUPCONFIG& s = model.Saved().Group[1];
    EXPECT_EQ(w.LedStage, 4);
    EXPECT_EQ(w.FlashState[0], 3);
    EXPECT_EQ(w.LEDState[1], before.LEDState[1]);
    EXPECT_EQ(w.LedColor, before.LedColor);
    EXPECT_EQ(w.Key[3], 77);
    EXPECT_EQ(s.LedStage, 4);
    EXPECT_EQ(s.LEDState[1], 2) << "the saved copy is what the file holds";
    EXPECT_EQ(s.LedColor, 0x0000FFu);
    EXPECT_EQ(s.Key[3], savedKey);
    // Only the user's own edits are left to apply.
    EXPECT_EQ(model.Differences().Group[1], CFGCHG_LIGHTING | CFGCHG_KEYTABLE);
    EXPECT_EQ(model.Differences().Group[0], 0);

    // A reload where the host agrees with the user's edit keeps nothing.
    host.LEDState[1] = 1;
    host.LedColor = 0x123456;
    EXPECT_FALSE(model.ReloadLighting(1, host));
    EXPECT_EQ(model.Differences().Group[1], CFGCHG_KEYTABLE);

    // A group the record does not have changes nothing.
    const tagCONFIGDATA working = model.Working();
    for (int group : {-1, 3})
        EXPECT_FALSE(model.ReloadLighting(group, host)) << group;
    EXPECT_EQ(std::memcmp(&working, &model.Working(), sizeof working), 0);
}

TEST(DriverHostReload, ANewProfileIsNoEditUnlessTheUserChoseAnotherOne)
{
    EditModel model = FactoryModel();
    EXPECT_FALSE(model.ReloadProfile(2));
    EXPECT_EQ(model.Working().Profile, 2);
    EXPECT_EQ(model.Saved().Profile, 2);
    EXPECT_FALSE(model.HasUnapplied());

    // Stored as read: the pages show group 0 for it.
    EXPECT_FALSE(model.ReloadProfile(9));
    EXPECT_EQ(model.Working().Profile, 9);
    EXPECT_EQ(model.GroupIndex(), 0);

    model.SelectGroup(1); // not applied
    EXPECT_TRUE(model.ReloadProfile(0));
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_EQ(model.Saved().Profile, 0);
    EXPECT_EQ(model.Differences().Header, CFGCHG_PROFILE);
    EXPECT_FALSE(model.ReloadProfile(1)) << "the host came round to the user's choice";
    EXPECT_FALSE(model.HasUnapplied());
}

namespace {

struct Step {
    tagEDIT Edit;
    tagEDIT Inverse;
};

} // namespace

TEST(EditOperations, EachChangeHandsBackTheEditThatTakesItBack)
{
    struct Case {
        const char* what;
        void (*edit)(EditModel&);
    } const cases[] = {
        {"key", [](EditModel& m) { m.SetKey(159, 7); }},
        {"programmable key", [](EditModel& m) { m.SetMacroKey(5, WithFunction(m.Group().MacroKey[5], 18)); }},
        {"program link", [](EditModel& m) { m.SetProgramLink(1, L"run.exe"); }},
        {"Windows key", [](EditModel& m) { m.ToggleWinKey(2); }},
        {"on-screen display", [](EditModel& m) { m.ToggleOsd(); }},
        {"current group", [](EditModel& m) { m.SelectGroup(2); }},
        {"colour", [](EditModel& m) { m.SetLedColor(0x00ABCDEF); }},
        {"pulsation", [](EditModel& m) { m.SetStagePulsation(m.Group().FlashState[m.Group().LedStage] % 4 + 1); }},
        {"restore defaults", [](EditModel& m) { m.RestoreDefaults(); }},
    };
    for (const Case& c : cases) {
        tagCONFIGDATA loaded;
        InitConfigData(loaded);
        loaded.Group[0].Key[3] = 12; // so that restoring the defaults changes something
        EditModel model;
        model.Load(loaded);
        const tagCONFIGDATA before = model.Working();
        std::vector<Step> steps;
        model.OnEdit([&](const tagEDIT& edit, const tagEDIT& inverse) { steps.push_back({edit, inverse}); });
        const unsigned revision = model.WorkingRevision();
        c.edit(model);
        ASSERT_EQ(steps.size(), 1u) << c.what << ": one step";
        EXPECT_NE(model.WorkingRevision(), revision) << c.what;
        EXPECT_TRUE(model.HasUnapplied()) << c.what;
        const tagCONFIGDATA after = model.Working();

        EXPECT_EQ(model.Perform(steps[0].Inverse), EditOutcome::Changed) << c.what;
        EXPECT_EQ(std::memcmp(&model.Working(), &before, sizeof before), 0) << c.what << ": taken back exactly";
        EXPECT_FALSE(model.HasUnapplied()) << c.what;
        EXPECT_EQ(model.PagesWithUnapplied(), 0u) << c.what;
        EXPECT_EQ(model.Perform(steps[0].Edit), EditOutcome::Changed) << c.what;
        EXPECT_EQ(std::memcmp(&model.Working(), &after, sizeof after), 0) << c.what << ": and done again";
    }
}

TEST(EditOperations, AnEditThatChangesNothingIsNoStepAndARefusedOneTouchesNothing)
{
    EditModel model = FactoryModel();
    int steps = 0;
    model.OnEdit([&](const tagEDIT&, const tagEDIT&) { ++steps; });
    const unsigned revision = model.WorkingRevision();
    const tagCONFIGDATA before = model.Working();
    struct Case {
        const char* what;
        tagEDIT edit;
        EditOutcome outcome;
    } const cases[] = {
        {"the value it holds", {EditKind::Key, 0, 3, before.Group[0].Key[3]}, EditOutcome::Unchanged},
        {"the same colour",
         {EditKind::LedColor, 1, 0, static_cast<int32_t>(before.Group[1].LedColor)},
         EditOutcome::Unchanged},
        {"a group past the end", {EditKind::WinKey, kGroupCount, 0, int32_t{1}}, EditOutcome::Refused},
        {"a negative group", {EditKind::Key, -1, 0, int32_t{1}}, EditOutcome::Refused},
        {"a key past the table", {EditKind::Key, 0, kKeyCount, int32_t{1}}, EditOutcome::Refused},
        {"a programmable key past the six",
         {EditKind::MacroKey, 0, kMacroKeyCount, before.Group[0].MacroKey[0]},
         EditOutcome::Refused},
        {"a stage past the five", {EditKind::StageIntensity, 0, kStageCount, int32_t{2}}, EditOutcome::Refused},
        {"a value of the wrong shape", {EditKind::Key, 0, 0, before.Group[0]}, EditOutcome::Refused},
        {"a whole group as a number", {EditKind::WholeGroup, 0, 0, int32_t{0}}, EditOutcome::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.Perform(c.edit), c.outcome) << c.what;
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(model.WorkingRevision(), revision);
    EXPECT_EQ(std::memcmp(&model.Working(), &before, sizeof before), 0);

    // A reload the working copy already agrees with moves only the saved
    // copy's revision.
    const unsigned saved = model.SavedRevision();
    EXPECT_FALSE(model.ReloadLighting(0, before.Group[0]));
    EXPECT_EQ(model.WorkingRevision(), revision);
    EXPECT_NE(model.SavedRevision(), saved);
    EXPECT_EQ(steps, 0) << "a reload is no edit of the user's";
}

TEST(EditOperations, ImportAndRestoreDefaultsReplaceOnlyTheCurrentGroup)
{
    EditModel model = FactoryModel();
    model.SetKey(1, 11); // group 0
    model.ToggleOsd();   // the header
    model.SelectGroup(1);
    tagGROUPCONFIG file = model.Group();
    file.Key[2] = 22;
    file.LedColor = 0x010203;
    model.ImportGroup(file);
    EXPECT_EQ(model.Differences().Group[1], CFGCHG_KEYTABLE | CFGCHG_LIGHTING);
    EXPECT_EQ(model.Working().Group[0].Key[1], 11);

    tagCONFIGDATA factory = model.Working();
    ResetGroupConfig(1, factory);
    model.RestoreDefaults();
    EXPECT_EQ(std::memcmp(&model.Working().Group[1], &factory.Group[1], sizeof factory.Group[1]), 0);
    EXPECT_EQ(model.Working().Group[0].Key[1], 11);
    EXPECT_EQ(model.Differences().Group[0], CFGCHG_KEYTABLE);
    EXPECT_EQ(model.Differences().Header, CFGCHG_OSD | CFGCHG_PROFILE);
}

TEST(EditOperations, ReconvertingMacroKeysIsOneEditPerChangedKeyAndTakesNothingElse)
{
    EditModel model = FactoryModel();
    std::vector<std::pair<int, int>> changed; // group, key
    model.OnEdit([&](const tagEDIT& edit, const tagEDIT&) {
        EXPECT_EQ(edit.Kind, EditKind::MacroKey);
        changed.push_back({edit.Group, edit.Index});
    });
    model.ReconvertMacroKeys([](tagCONFIGDATA& cfg) {
        cfg.Group[0].MacroKey[4].KeyNumber = 3;
        cfg.Group[2].MacroKey[0].KeyInfo[0] = 9;
        cfg.Group[1].Key[0] = 5;
        cfg.OSDEnabled = !cfg.OSDEnabled;
    });
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 4}, {2, 0}}));
    EXPECT_EQ(model.Differences().Group[0], CFGCHG_MACROKEYS);
    EXPECT_EQ(model.Differences().Group[1], 0);
    EXPECT_EQ(model.Differences().Header, 0);
}
