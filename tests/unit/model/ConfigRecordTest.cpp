#include "model/ConfigRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

namespace {

// A record as the reader leaves it for an empty file, before sanitising.
tagCONFIGDATA Initialised()
{
    tagCONFIGDATA c;
    InitConfigData(c);
    return c;
}

tagCONFIGDATA Clean()
{
    tagCONFIGDATA c = Initialised();
    SanitizeConfigData(c, c);
    return c;
}

} // namespace

TEST(ConfigRecord, InitialValuesAreNotSetMarkers)
{
    tagCONFIGDATA c;
    memset(&c, 0x5A, sizeof c);
    InitConfigData(c);
    EXPECT_EQ(c.Profile, -1);
    EXPECT_EQ(c.TrayEnabled, -1);
    EXPECT_EQ(c.OSDEnabled, -1);
    for (const tagGROUPCONFIG& g : c.Group) {
        EXPECT_EQ(g.LedStage, -1);
        EXPECT_EQ(g.LEDState[4], -1);
        EXPECT_EQ(g.FlashState[0], -1);
        EXPECT_EQ(g.LedColor, 0xFFFFFFFFu);
        EXPECT_EQ(g.WinKey, -1);
        EXPECT_EQ(g.App[0], 0);
        EXPECT_EQ(g.Key[0], -1);
        EXPECT_EQ(g.Key[159], -1);
        for (const tagMACROKEY& m : g.MacroKey) {
            EXPECT_EQ(m.ButtonFunc, 0xFF);
            EXPECT_EQ(m.AdvFunc, 0xFF);
            EXPECT_EQ(m.KeyNumber, 0xFF);
            EXPECT_EQ(m.KeyInfo[159], 0);
            EXPECT_EQ(m.MacroName[49], 0);
            EXPECT_EQ(m.Path[259], 0);
            EXPECT_EQ(reinterpret_cast<const unsigned char*>(&m)[163], 0) << "pad byte";
        }
    }
}

TEST(ConfigRecord, SanitisedEmptyRecordHoldsTheFactoryValues)
{
    tagCONFIGDATA c = Clean();
    EXPECT_EQ(c.Profile, 0);
    EXPECT_EQ(c.TrayEnabled, 1);
    EXPECT_EQ(c.OSDEnabled, 1);
    const int32_t led[5] = {1, 2, 3, 4, 4}, flash[5] = {1, 1, 1, 1, 4};
    for (const tagGROUPCONFIG& g : c.Group) {
        EXPECT_EQ(g.LedStage, 3);
        EXPECT_EQ(g.WinKey, 0);
        EXPECT_EQ(memcmp(g.LEDState, led, sizeof led), 0);
        EXPECT_EQ(memcmp(g.FlashState, flash, sizeof flash), 0);
        EXPECT_EQ(g.LedColor, 0xFFFFFFFFu) << "colour passes unchanged";
        for (int32_t k : g.Key)
            EXPECT_EQ(k, 0);
        EXPECT_EQ(g.MacroKey[5].ButtonFunc, 0);
        EXPECT_EQ(g.MacroKey[5].AdvFunc, 0xFF);
        EXPECT_EQ(g.MacroKey[5].KeyNumber, 0xFF);
    }
}

TEST(ConfigRecord, SanitiseReplacesEachOutOfRangeValue)
{
    using Field = std::function<int32_t&(tagCONFIGDATA&)>;
    struct Case {
        const char* what;
        Field field;
        int32_t in, out;
    };
    const Case cases[] = {
        {"Profile -1", [](tagCONFIGDATA& c) -> int32_t& { return c.Profile; }, -1, 0},
        {"Profile 3", [](tagCONFIGDATA& c) -> int32_t& { return c.Profile; }, 3, 0},
        {"Profile 2", [](tagCONFIGDATA& c) -> int32_t& { return c.Profile; }, 2, 2},
        {"TrayEnabled 2", [](tagCONFIGDATA& c) -> int32_t& { return c.TrayEnabled; }, 2, 1},
        {"TrayEnabled 0", [](tagCONFIGDATA& c) -> int32_t& { return c.TrayEnabled; }, 0, 0},
        {"OSDEnabled -1", [](tagCONFIGDATA& c) -> int32_t& { return c.OSDEnabled; }, -1, 1},
        {"WinKey 7", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[1].WinKey; }, 7, 0},
        {"WinKey 1", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[2].WinKey; }, 1, 1},
        {"LedStage -1", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].LedStage; }, -1, 3},
        {"LedStage 4", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].LedStage; }, 4, 4},
        {"LedStage 5", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[2].LedStage; }, 5, 3},
        {"LEDState1 0", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].LEDState[0]; }, 0, 1},
        {"LEDState2 5", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].LEDState[1]; }, 5, 2},
        {"LEDState5 0", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[1].LEDState[4]; }, 0, 4},
        {"LEDState3 4", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[1].LEDState[2]; }, 4, 4},
        {"FlashState4 5", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[2].FlashState[3]; }, 5, 1},
        {"FlashState5 5", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[2].FlashState[4]; }, 5, 4},
        {"FlashState1 INT_MIN", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].FlashState[0]; }, INT_MIN, 1},
        {"Key 255", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].Key[4]; }, 255, 255},
        {"Key 256", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[0].Key[4]; }, 256, 0},
        {"Key -1", [](tagCONFIGDATA& c) -> int32_t& { return c.Group[1].Key[159]; }, -1, 0},
    };
    for (const Case& k : cases) {
        tagCONFIGDATA src = Initialised();
        k.field(src) = k.in;
        tagCONFIGDATA dst;
        memset(&dst, 0x33, sizeof dst);
        EXPECT_EQ(SanitizeConfigData(src, dst), 1);
        EXPECT_EQ(k.field(dst), k.out) << k.what;
        EXPECT_EQ(k.field(src), k.in) << k.what << ": source untouched";
    }
}

TEST(ConfigRecord, SanitiseTouchesOnlyButtonFuncOfTheKeyRecords)
{
    struct Case {
        uint8_t in, out;
    } cases[] = {{20, 20}, {21, 0}, {0xFF, 0}, {17, 17}, {0, 0}};
    for (const Case& k : cases) {
        tagCONFIGDATA c = Initialised();
        tagMACROKEY& m = c.Group[2].MacroKey[3];
        m.ButtonFunc = k.in;
        m.KeyInfo[0] = 0xEE;
        SetStringField(m.MacroName, L"name");
        SanitizeConfigData(c, c);
        EXPECT_EQ(m.ButtonFunc, k.out) << int(k.in);
        EXPECT_EQ(m.AdvFunc, 0xFF);
        EXPECT_EQ(m.KeyNumber, 0xFF);
        EXPECT_EQ(m.KeyInfo[0], 0xEE);
        EXPECT_EQ(GetStringField(m.MacroName), L"name");
    }
}

TEST(ConfigRecord, ChangeFlagsCompareTheHeaderAndTheCurrentGroupOnly)
{
    using Edit = std::function<void(tagCONFIGDATA&)>;
    struct Case {
        const char* what;
        Edit edit;
        int flags;
    };
    const Case cases[] = {
        {"nothing", [](tagCONFIGDATA&) {}, 0},
        {"TrayEnabled", [](tagCONFIGDATA& c) { c.TrayEnabled = 0; }, CFGCHG_TRAY},
        {"OSDEnabled", [](tagCONFIGDATA& c) { c.OSDEnabled = 0; }, CFGCHG_OSD},
        {"Profile 0 -> 1, same groups", [](tagCONFIGDATA& c) { c.Profile = 1; }, CFGCHG_PROFILE},
        {"WinKey", [](tagCONFIGDATA& c) { c.Group[0].WinKey = 1; }, CFGCHG_WINKEY},
        {"LedStage", [](tagCONFIGDATA& c) { c.Group[0].LedStage = 0; }, CFGCHG_LIGHTING},
        {"LEDState5", [](tagCONFIGDATA& c) { c.Group[0].LEDState[4] = 1; }, CFGCHG_LIGHTING},
        {"FlashState1", [](tagCONFIGDATA& c) { c.Group[0].FlashState[0] = 2; }, CFGCHG_LIGHTING},
        {"LedColor", [](tagCONFIGDATA& c) { c.Group[0].LedColor = 0x00FF00; }, CFGCHG_LIGHTING},
        {"App past its terminator", [](tagCONFIGDATA& c) { c.Group[0].App[49] = L'x'; }, CFGCHG_APP},
        {"Key160", [](tagCONFIGDATA& c) { c.Group[0].Key[159] = 4; }, CFGCHG_KEYTABLE},
        {"AdvFunc", [](tagCONFIGDATA& c) { c.Group[0].MacroKey[0].AdvFunc = 1; }, CFGCHG_MACROKEYS},
        {"last KeyInfo byte", [](tagCONFIGDATA& c) { c.Group[0].MacroKey[5].KeyInfo[159] = 1; }, CFGCHG_MACROKEYS},
        {"Path past its terminator", [](tagCONFIGDATA& c) { c.Group[0].MacroKey[5].Path[259] = 1; }, CFGCHG_MACROKEYS},
        {"MacroName", [](tagCONFIGDATA& c) { c.Group[0].MacroKey[2].MacroName[0] = L'm'; }, CFGCHG_MACROKEYS},
        {"pad byte of a key record",
         [](tagCONFIGDATA& c) { reinterpret_cast<unsigned char*>(&c.Group[0].MacroKey[1])[163] = 0x77; }, 0},
        {"every field of GROUP2", [](tagCONFIGDATA& c) { memset(&c.Group[2], 0x42, sizeof c.Group[2]); }, 0},
        {"another group's WinKey", [](tagCONFIGDATA& c) { c.Group[1].WinKey = 1; }, 0},
        {"OSD and key table", [](tagCONFIGDATA& c) { c.OSDEnabled = 0, c.Group[0].Key[0] = 9; },
         CFGCHG_OSD | CFGCHG_KEYTABLE},
        // The compared group is the working copy's: after a switch the new
        // current group counts, in both records.
        {"switch to a group that differs",
         [](tagCONFIGDATA& c) { c.Profile = 1, c.Group[1].WinKey = 1, c.Group[0].LedColor = 5; },
         CFGCHG_PROFILE | CFGCHG_WINKEY},
        // A Profile outside 0..2 reads as group 0 instead of indexing past
        // the groups.
        {"Profile 7", [](tagCONFIGDATA& c) { c.Profile = 7, c.Group[0].Key[1] = 3; }, CFGCHG_PROFILE | CFGCHG_KEYTABLE},
        {"Profile -5", [](tagCONFIGDATA& c) { c.Profile = -5, c.Group[2].Key[1] = 3; }, CFGCHG_PROFILE},
    };
    for (const Case& k : cases) {
        tagCONFIGDATA saved = Clean();
        tagCONFIGDATA working = saved;
        k.edit(working);
        EXPECT_EQ(GetConfigChanges(saved, working), k.flags) << k.what;
    }
}

TEST(ConfigRecord, ResetGivesOneGroupItsFactoryValues)
{
    const uint32_t colours[3] = {16777215u, 255u, 16711680u};
    for (int g = 0; g < 3; ++g) {
        tagCONFIGDATA c = Clean();
        memset(c.Group, 0x42, sizeof c.Group);
        c.Profile = 2, c.TrayEnabled = 0, c.OSDEnabled = 0;
        const tagCONFIGDATA before = c;
        ResetGroupConfig(g, c);
        const tagGROUPCONFIG& r = c.Group[g];
        EXPECT_EQ(r.LedColor, colours[g]) << g;
        EXPECT_EQ(r.LedStage, 3);
        EXPECT_EQ(r.LEDState[0], 1);
        EXPECT_EQ(r.LEDState[4], 4);
        EXPECT_EQ(r.FlashState[3], 1);
        EXPECT_EQ(r.FlashState[4], 4);
        EXPECT_EQ(r.WinKey, 0);
        EXPECT_EQ(r.App[0], 0);
        EXPECT_EQ(r.App[49], 0);
        EXPECT_EQ(r.Key[0], 0);
        EXPECT_EQ(r.Key[159], 0);
        const tagMACROKEY zero = {};
        for (const tagMACROKEY& m : r.MacroKey)
            EXPECT_EQ(memcmp(&m, &zero, sizeof m), 0) << g;
        EXPECT_EQ(memcmp(&c, &before, offsetof(tagCONFIGDATA, Group)), 0) << "header";
        for (int o = 0; o < 3; ++o) {
            if (o != g) {
                EXPECT_EQ(memcmp(&c.Group[o], &before.Group[o], sizeof c.Group[o]), 0) << g << " " << o;
            }
        }
    }
}

TEST(ConfigRecord, SafeReadingsOfOutOfRangeSelectors)
{
    const struct {
        int32_t in;
        int group, stage;
    } cases[] = {{0, 0, 0}, {2, 2, 2}, {3, 0, 3}, {4, 0, 4}, {5, 0, 3}, {-1, 0, 3}, {INT_MIN, 0, 3}, {INT_MAX, 0, 3}};
    for (const auto& k : cases) {
        EXPECT_EQ(SafeGroupIndex(k.in), k.group) << k.in;
        EXPECT_EQ(SafeStageIndex(k.in), k.stage) << k.in;
    }
    EXPECT_EQ(DefaultLedColor(1), 255u);
    EXPECT_EQ(DefaultLedColor(9), 16777215u);

    tagCONFIGDATA c = Clean();
    c.Profile = 1000;
    EXPECT_EQ(&CurrentGroup(c), &c.Group[0]);
    tagGROUPCONFIG& g = c.Group[0];
    for (int i = 0; i < 5; ++i)
        g.LEDState[i] = 10 + i, g.FlashState[i] = 20 + i;
    g.LedStage = 1;
    EXPECT_EQ(StageIntensity(g), 11);
    EXPECT_EQ(StagePulsation(g), 21);
    g.LedStage = 99;
    EXPECT_EQ(StageIntensity(g), 13);
    StagePulsation(g) = 2;
    EXPECT_EQ(g.FlashState[3], 2);
}

TEST(ConfigRecord, StringFieldsAreCutWithTheirTerminator)
{
    struct Case {
        std::wstring in, stored;
    } cases[] = {
        {L"", L""},
        {std::wstring(49, L'a'), std::wstring(49, L'a')},
        {std::wstring(50, L'b'), std::wstring(49, L'b')},
        {std::wstring(4095, L'c'), std::wstring(49, L'c')},
        // A surrogate pair across the cut goes whole.
        {std::wstring(48, L'd') + L"\xD83D\xDE00", std::wstring(48, L'd')},
        {std::wstring(47, L'e') + L"\xD83D\xDE00", std::wstring(47, L'e') + L"\xD83D\xDE00"},
    };
    for (const Case& k : cases) {
        wchar_t field[kMacroNameLength];
        wmemset(field, L'#', kMacroNameLength);
        SetStringField(field, k.in);
        EXPECT_EQ(GetStringField(field), k.stored) << k.in.size();
        for (size_t i = k.stored.size(); i < kMacroNameLength; ++i)
            EXPECT_EQ(field[i], 0) << "rest zero at " << i;
    }
    wchar_t path[kPathLength];
    SetStringField(path, std::wstring(300, L'p'));
    EXPECT_EQ(GetStringField(path).size(), 259u);

    wchar_t unterminated[4] = {L'a', L'b', L'c', L'd'};
    EXPECT_EQ(GetStringField(unterminated), L"abcd");
}
