#include <gtest/gtest.h>

#include "model/ModelConstants.h"
#include "app/model/FeedbackText.h"
#include "model/ConfigRecord.h"
#include "input/KeyCodes.h"

TEST(FeedbackText, ApplyStatusSaysWhatReachedTheDiskAndTheKeyboard)
{
    EXPECT_EQ(ApplyStatusText(CFGCHG_MACROKEYS, false, true, L""), L"Saved \u2014 the keyboard has the new settings");
    EXPECT_EQ(ApplyStatusText(CFGCHG_MACROKEYS, false, false, L""),
              L"Saved \u2014 the keyboard service is not running; it reads the settings when it starts");
    // A failure claims nothing was saved, whatever else the result holds.
    EXPECT_EQ(ApplyStatusText(0, true, true, L"access denied"), L"Could not save: access denied");
    EXPECT_EQ(ApplyStatusText(CFGCHG_MACROKEYS, true, false, L"").rfind(L"Could not save: ", 0), 0u);
    EXPECT_EQ(ApplyStatusText(0, false, true, L"").find(L"Saved"), std::wstring::npos);
}

TEST(FeedbackText, AMacroSavedWithTheApplyIsNamedWhateverTheSettingsDid)
{
    const std::wstring macro = L"the macro \"Jump\"";
    EXPECT_EQ(ApplyStatusText(0, false, true, L"", macro),
              L"Saved the macro \"Jump\" \u2014 the other settings were already saved");
    EXPECT_EQ(ApplyStatusText(CFGCHG_MACROKEYS, false, true, L"", macro),
              L"Saved the macro \"Jump\" and the settings \u2014 the keyboard has them");
    EXPECT_NE(ApplyStatusText(CFGCHG_MACROKEYS, false, false, L"", macro).find(L"not running"), std::wstring::npos);
    // The settings failed, the macro did not: both are told.
    const std::wstring failed = ApplyStatusText(CFGCHG_MACROKEYS, true, true, L"access denied", macro);
    EXPECT_EQ(failed.rfind(L"Could not save: access denied", 0), 0u);
    EXPECT_NE(failed.find(macro + L" was saved"), std::wstring::npos);
}

TEST(FeedbackText, AKeptEditNamesBothProfiles)
{
    const std::wstring profile = KeptProfileText(L"Profile 2", L"Profile 3");
    EXPECT_NE(profile.find(L"switched to Profile 3"), std::wstring::npos);
    EXPECT_NE(profile.find(L"Profile 2 is kept"), std::wstring::npos);
    EXPECT_NE(KeptLightingText(L"Profile 1").find(L"lighting of Profile 1"), std::wstring::npos);
}

TEST(FeedbackText, ProfileTextsNameTheGroup)
{
    EXPECT_EQ(ProfileName(L"Profile", 1), L"Profile 2");
    EXPECT_EQ(ProfileName(L"", 0), L"Profile 1");
    EXPECT_EQ(RestoreQuestionText(L"Restore the factory settings of this profile?", L"Profile 3"),
              L"Restore the factory settings of Profile 3?");
    EXPECT_EQ(RestoreQuestionText(L"Reset?", L"Profile 1"), L"Reset? (Profile 1)");
    EXPECT_NE(RestoreQuestionText(L"", L"Profile 2").find(L"Profile 2"), std::wstring::npos);
    EXPECT_EQ(ExportStatusText(true, L"C:\\p\\a.ini", L"", L"Profile 2"), L"Exported Profile 2 to C:\\p\\a.ini");
    EXPECT_EQ(ExportStatusText(false, L"C:\\p\\a.ini", L"disk full", L"Profile 2"), L"Could not export: disk full");
    EXPECT_NE(ImportStatusText(L"C:\\p\\a.ini", L"Profile 1").find(L"C:\\p\\a.ini"), std::wstring::npos);
    EXPECT_NE(HelpMissingText(L"C:\\x\\Help\\g.html").find(L"C:\\x\\Help\\g.html"), std::wstring::npos);
}

TEST(FeedbackText, ProposedFileNameIsARealName)
{
    const struct {
        const wchar_t* Profile;
        const wchar_t* Name;
    } cases[] = {
        {L"Profile 2", L"Profile 2.ini"}, {L"A/B:C*?", L"A_B_C__.ini"}, {L"", L"Profile.ini"},
        {L"...", L"Profile.ini"},         {L"Game. ", L"Game.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedProfileFileName(c.Profile), c.Name) << c.Profile;
}

TEST(FrameKeys, ShortcutsAndTheKeysLeftToTheControls)
{
    constexpr unsigned kTab = 0x09, kEnter = 0x0D, kEsc = 0x1B, kSpace = 0x20, kF1 = 0x70;
    const struct {
        unsigned Vk;
        bool Ctrl, Shift, Alt;
        FrameKey Key;
    } cases[] = {
        {kTab, true, false, false, FrameKey::NextPage},    {kTab, true, true, false, FrameKey::PrevPage},
        {'1', true, false, false, FrameKey::Profile1},     {'3', true, false, false, FrameKey::Profile3},
        {'4', true, false, false, FrameKey::None},         {'1', false, false, false, FrameKey::None},
        {'S', true, false, false, FrameKey::Apply},        {'S', true, true, false, FrameKey::None},
        {'S', false, false, false, FrameKey::None},        {kF1, false, false, false, FrameKey::Help},
        {kTab, false, false, false, FrameKey::FocusNext},  {kTab, false, true, false, FrameKey::FocusPrev},
        {kSpace, false, false, false, FrameKey::Activate}, {kEsc, false, false, false, FrameKey::Escape},
        {kEsc, true, false, false, FrameKey::Escape},      {kEnter, false, false, false, FrameKey::Swallow},
        {kEnter, true, false, false, FrameKey::Swallow},   {kTab, false, false, true, FrameKey::None},
        {'1', true, false, true, FrameKey::None},          {'Z', true, false, false, FrameKey::Undo},
        {'Z', true, true, false, FrameKey::Redo},          {'Y', true, false, false, FrameKey::Redo},
        {'Z', false, false, false, FrameKey::None},        {'Z', true, false, true, FrameKey::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameKeyFor(c.Vk, c.Ctrl, c.Shift, c.Alt), c.Key)
            << c.Vk << " ctrl " << c.Ctrl << " shift " << c.Shift << " alt " << c.Alt;
}

TEST(FrameKeys, ReadingOrderGoesRowByRowLeftToRight)
{
    // Two rows; the second row's buttons differ a little in height and top,
    // and one tall control starts higher than its row's others.
    const std::vector<tagPIXELRECT> rects = {
        {300, 100, 360, 124}, // 0: row 2, right
        {10, 10, 60, 34},     // 1: row 1, left
        {100, 98, 160, 126},  // 2: row 2, middle (a little higher and taller)
        {200, 12, 260, 32},   // 3: row 1, right
        {10, 102, 60, 122},   // 4: row 2, left
        {10, 200, 60, 220},   // 5: row 3
    };
    EXPECT_EQ(ReadingOrder(rects), (std::vector<size_t>{1, 3, 4, 2, 0, 5}));
    EXPECT_TRUE(ReadingOrder({}).empty());
    // Empty rectangles on one line count as one row.
    EXPECT_EQ(ReadingOrder({{50, 5, 50, 5}, {10, 5, 10, 5}}), (std::vector<size_t>{1, 0}));
}

TEST(FrameKeys, AControlsEntriesAreWalkedTogetherRowByRowBesideItsNeighbours)
{
    // Grid 7 on the left (two rows of two), grid 8 on the right (a column of
    // three at the heights of its neighbour's rows), a lone box 9 between
    // them and a row 5 above that all share.
    const std::vector<tagPIXELRECT> rects = {
        {300, 100, 360, 120}, // 0: grid 8, top
        {10, 100, 50, 120},   // 1: grid 7, row 1 left
        {60, 130, 100, 150},  // 2: grid 7, row 2 right
        {300, 130, 360, 150}, // 3: grid 8, middle
        {10, 130, 50, 150},   // 4: grid 7, row 2 left
        {60, 100, 100, 120},  // 5: grid 7, row 1 right
        {150, 115, 200, 135}, // 6: box 9
        {300, 160, 360, 180}, // 7: grid 8, bottom
        {10, 10, 60, 30},     // 8: tab 5
    };
    const std::vector<size_t> controls = {8, 7, 7, 8, 7, 7, 9, 8, 5};
    EXPECT_EQ(ReadingOrderByControl(rects, controls), (std::vector<size_t>{8, 1, 5, 4, 2, 6, 0, 3, 7}));
    EXPECT_EQ(ReadingOrder(rects), (std::vector<size_t>{8, 1, 5, 0, 6, 4, 2, 3, 7})) << "the walk it replaces zig-zags";
    // Every entry its own control: the plain reading order.
    const std::vector<size_t> alone = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(ReadingOrderByControl(rects, alone), ReadingOrder(rects));
    EXPECT_TRUE(ReadingOrderByControl({}, {}).empty());
}

TEST(FrameKeys, StepsWrapAndStartFromEitherEnd)
{
    EXPECT_EQ(StepInCycle(3, 0, false), 1);
    EXPECT_EQ(StepInCycle(3, 2, false), 0);
    EXPECT_EQ(StepInCycle(3, 0, true), 2);
    EXPECT_EQ(StepInCycle(3, -1, false), 0);
    EXPECT_EQ(StepInCycle(3, -1, true), 2);
    EXPECT_EQ(StepInCycle(3, 7, false), 0);
    EXPECT_EQ(StepInCycle(0, 0, false), -1);
    EXPECT_EQ(StepPage(3, false), 0);
    EXPECT_EQ(StepPage(0, true), 3);
}

TEST(FeedbackText, AnUndoOrRedoNamesTheStepByItsFirstEdit)
{
    tagMACROKEY key{};
    const struct {
        tagEDIT Edit;
        const wchar_t* Text;
    } cases[] = {
        {{EditKind::Key, 0, 69, int32_t{KeyCodeFromVirtualKey('B')}}, L"Undone: F5 \u2192 B in Profile 1"},
        {{EditKind::Key, 2, 69, int32_t{0}}, L"Undone: F5 \u2192 Default in Profile 3"},
        {{EditKind::Key, 1, 74, int32_t{2}}, L"Undone: P3 \u2192 Profile 2 in Profile 2"},
        {{EditKind::MacroKey, 1, 0, key}, L"Undone: G1 in Profile 2"},
        {{EditKind::WinKey, 0, 0, int32_t{1}}, L"Undone: Windows key locked in Profile 1"},
        {{EditKind::Osd, 0, 0, int32_t{0}}, L"Undone: on-screen display off"},
        {{EditKind::Profile, 0, 0, int32_t{7}}, L"Undone: current profile Profile 1"},
        {{EditKind::LedColor, 2, 0, int32_t{0xFF}}, L"Undone: lighting colour in Profile 3"},
        {{EditKind::Key, 9, 200, int32_t{0}}, L"Undone: Key 201 \u2192 Default in Profile 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryStatusText(false, &c.Edit, L"Profile", L"Default"), c.Text);
    const tagEDIT osd{EditKind::Osd, 0, 0, int32_t{1}};
    EXPECT_EQ(HistoryStatusText(true, &osd, L"Profile", L"Default"), L"Redone: on-screen display on");
    EXPECT_EQ(HistoryStatusText(false, nullptr, L"Profile", L"Default"), L"Nothing to undo");
    EXPECT_EQ(HistoryStatusText(true, nullptr, L"Profile", L"Default"), L"Nothing to redo");
}

TEST(FeedbackText, TheCloseQuestionNamesWhatIsUnappliedProfileByProfile)
{
    tagCONFIGDATA saved;
    InitConfigData(saved);
    tagCONFIGDATA working = saved;
    EXPECT_EQ(UnappliedSummaryText(saved, working, L"Profile"), L"");
    EXPECT_EQ(UnappliedSummaryText(saved, working, L"Profile", L"Macro \"Jump\""), L"Macro \"Jump\"");
    for (int i : {3, 7, 90})
        working.Group[0].Key[i] = 40;
    working.Group[0].LedColor ^= 0xFF;
    EXPECT_EQ(UnappliedSummaryText(saved, working, L"Profile"), L"Profile 1: 3 keys \u00b7 Lighting");
    working.Group[2].Key[1] = 41;
    working.Group[2].MacroKey[4].ButtonFunc ^= 1;
    working.Group[2].WinKey = !working.Group[2].WinKey;
    working.Profile = 2;
    working.OSDEnabled = !working.OSDEnabled;
    EXPECT_EQ(UnappliedSummaryText(saved, working, L"Set", L"Macro \"Jump\""),
              L"Set 1: 3 keys \u00b7 Lighting; Set 3: 1 key \u00b7 1 programmable key \u00b7 Windows-key lock; "
              L"Current profile; On-screen display; Macro \"Jump\"");
}

TEST(FeedbackText, AVersionIsDescribedByWhatItWouldChange)
{
    tagCONFIGDATA now;
    InitConfigData(now);
    SanitizeConfigData(now, now);
    struct Case {
        void (*change)(tagCONFIGDATA&);
        const wchar_t* text;
    };
    const Case cases[] = {
        {[](tagCONFIGDATA&) {}, L"the same as now"},
        {[](tagCONFIGDATA& c) { c.Group[0].Key[1] = 5, c.Group[0].MacroKey[2].ButtonFunc = 17; },
         L"Profile 1: 1 key \u00b7 1 programmable key"},
        {[](tagCONFIGDATA& c) { c.Group[1].Key[0] = 9, c.Group[1].LedColor ^= 1, c.Group[1].WinKey ^= 1; },
         L"Profile 2: 1 key \u00b7 Windows-key lock \u00b7 Lighting"},
        {[](tagCONFIGDATA& c) { c.Group[2].App[0] = L'x', c.Group[0].FlashState[4] ^= 1; },
         L"Profile 1: Lighting; Profile 3: Program link"},
        {[](tagCONFIGDATA& c) { c.Profile = 1, c.OSDEnabled ^= 1; }, L"Current profile; On-screen display"},
    };
    for (const Case& c : cases) {
        tagCONFIGDATA other = now;
        c.change(other);
        EXPECT_EQ(DescribeDifferences(other, now), c.text);
    }
}

TEST(FeedbackText, TheQuestionBeforeReplacingAGroupSaysWhatWouldChange)
{
    tagCONFIGDATA now;
    InitConfigData(now);
    SanitizeConfigData(now, now);
    struct Case {
        int group;
        void (*change)(tagGROUPCONFIG&);
        const wchar_t* text;
    };
    const Case cases[] = {
        {1, [](tagGROUPCONFIG&) {}, L"Nothing changes: Profile 2 has these settings already"},
        {2, [](tagGROUPCONFIG& g) { g.Key[0] = 9, g.Key[7] = 9, g.MacroKey[5].ButtonFunc = 3; },
         L"Changes: 2 keys \u00b7 1 programmable key"},
        {0, [](tagGROUPCONFIG& g) { g.App[0] = L'x', g.WinKey ^= 1, g.LEDState[2] ^= 1; },
         L"Changes: Windows-key lock \u00b7 Program link \u00b7 Lighting"},
        // A group number outside 0..2 stands for group 0, as on every page.
        {7, [](tagGROUPCONFIG& g) { g.LedColor ^= 1; }, L"Changes: Lighting"},
    };
    for (const Case& c : cases) {
        tagGROUPCONFIG replacement = now.Group[c.group >= 0 && c.group < kGroupCount ? c.group : 0];
        c.change(replacement);
        EXPECT_EQ(GroupReplacementText(now, c.group, replacement, L"Profile"), c.text) << c.group;
    }
    EXPECT_EQ(ImportQuestionText(L"C:\\Profiles\\mine.ini", L"Profile 2"), L"Import mine.ini into Profile 2?");
}
