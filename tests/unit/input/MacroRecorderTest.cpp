#include "input/MacroRecorder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "model/DataFolder.h"
#include "input/KeyCodes.h"
#include "input/MacroFiles.h"
#include "RecorderFakes.h"
#include "TestSupport.h"

namespace {

constexpr uintptr_t kVkA = 0x41;
constexpr uintptr_t kVkB = 0x42;

class MacroRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRecorderHistory();
        SetDataFolder(tmp.Path());
        CreateDirectoryW(MacroFolder().c_str(), nullptr);
        ClearMacroBuffer(buffer);
    }

    // A key pressed and released `ms` later.
    void Tap(uintptr_t vk, uint32_t ms)
    {
        EXPECT_EQ(recorder.OnHookKey(vk, kHookKeyPressed), 1);
        ticks.now += ms;
        EXPECT_EQ(recorder.OnHookKey(vk, kHookKeyReleased), 1);
    }

    tagMACROEVENT At(int i) const { return buffer.MacroEvents[i]; }

    testsupport::TempFolder tmp;
    tagMACROBUFFER buffer;
    RecordingSink sink;
    FakeTicks ticks;
    MacroRecorder recorder{buffer, sink, ticks};
};

TEST_F(MacroRecorderTest, DelaysRoundDownToFiftyAndStopAtTheCap)
{
    struct Case {
        uint32_t elapsed;
        const wchar_t* line; // nullptr: no delay entry
        uint8_t units;
    } cases[] = {
        {0, nullptr, 0},         {49, nullptr, 0},        {50, L"50 MS", 1},       {120, L"100 MS", 2},
        {6349, L"6300 MS", 126}, {6350, L"6350 MS", 127}, {9000, L"6350 MS", 127}, {0x7FFFFFFF, L"6350 MS", 127},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(recorder.Start(L"m", true));
        Tap(kVkA, c.elapsed);
        std::vector<tagSINKLINE> want = {{L"A", kListItemPressed}};
        if (c.line)
            want.push_back({c.line, kListItemDelay});
        want.push_back({L"A", kListItemReleased});
        EXPECT_EQ(sink.lines, want) << c.elapsed;
        ASSERT_EQ(buffer.MacroEventCount, static_cast<int>(want.size())) << c.elapsed;
        EXPECT_EQ(At(0).State, 1);
        EXPECT_EQ(At(0).Code, 20);
        if (c.line) {
            EXPECT_EQ(At(1).State, c.units) << c.elapsed;
            EXPECT_EQ(At(1).Code, kDelayCode);
        }
        EXPECT_EQ(At(buffer.MacroEventCount - 1).State, 0);
        EXPECT_EQ(sink.selected, buffer.MacroEventCount - 1);
        ticks.now += 1000;
    }
}

TEST_F(MacroRecorderTest, FirstEventHasNoDelayAndDelaysCanBeOff)
{
    // The clock carries over from an earlier recording, long ago.
    ASSERT_TRUE(recorder.Start(L"m", true));
    Tap(kVkB, 0);
    ticks.now += 60000;
    ASSERT_TRUE(recorder.Start(L"m", true));
    ticks.now += 500;
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    ASSERT_EQ(buffer.MacroEventCount, 1);
    EXPECT_EQ(At(0).Code, 20);

    ASSERT_TRUE(recorder.Start(L"m", false));
    Tap(kVkB, 3000);
    ticks.now += 3000;
    Tap(kVkA, 3000);
    EXPECT_EQ(buffer.MacroEventCount, 4);
    EXPECT_EQ(CountKeyEvents(buffer.MacroEvents, buffer.MacroEventCount), 4);
}

TEST_F(MacroRecorderTest, AFixedDelayIsEveryDelayOfTheRecording)
{
    // Typed values are stored in the driver form's steps; 0 turns it off.
    for (bool recordDelays : {true, false}) {
        recorder.SetFixedDelay(120);
        ASSERT_TRUE(recorder.Start(L"m", recordDelays));
        Tap(kVkA, 0);
        ticks.now += 3000;
        Tap(kVkB, 10);
        const std::vector<tagSINKLINE> want = {{L"A", kListItemPressed},  {L"100 MS", kListItemDelay},
                                               {L"A", kListItemReleased}, {L"100 MS", kListItemDelay},
                                               {L"B", kListItemPressed},  {L"100 MS", kListItemDelay},
                                               {L"B", kListItemReleased}};
        EXPECT_EQ(sink.lines, want) << recordDelays;
        EXPECT_EQ(At(3).State, 2);
    }
    recorder.SetFixedDelay(0);
    ASSERT_TRUE(recorder.Start(L"m", true));
    Tap(kVkA, 500);
    ASSERT_EQ(buffer.MacroEventCount, 3);
    EXPECT_EQ(At(1).State, 10) << "without a fixed delay the measured one is back";
}

TEST_F(MacroRecorderTest, MouseButtonsAreRecordedInTheEditingFormWithTheirDelays)
{
    EXPECT_EQ(recorder.OnHookMouse(kVkLeftButton, kHookKeyPressed), 0) << "not recording";
    ASSERT_TRUE(recorder.Start(L"m", true));
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    struct Step {
        uintptr_t button;
        intptr_t flags;
        int recorded;
    } steps[] = {{kVkLeftButton, kHookKeyPressed, 1},
                 {kVkLeftButton, kHookKeyReleased, 1},
                 {kVkRightButton, kHookKeyPressed, 1},
                 {kVkRightButton, kHookKeyReleased, 1},
                 {kVkMiddleButton, kHookKeyPressed, 1},
                 {kVkMiddleButton, kHookKeyReleased, 1},
                 {0x05, kHookKeyPressed, 0},
                 {kVkLeftButton, 0x7, 0}};
    for (const Step& s : steps) {
        ticks.now += 100;
        EXPECT_EQ(recorder.OnHookMouse(s.button, s.flags), s.recorded) << s.button << " " << s.flags;
    }
    // The key still repeating is no new press: the buttons left its history.
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 0);
    const uint8_t want[][2] = {{1, 20},   {2, 0xFF},   {0x00, 240}, {2, 0xFF},   {0x80, 240}, {2, 0xFF},  {0x00, 241},
                               {2, 0xFF}, {0x80, 241}, {2, 0xFF},   {0x00, 242}, {2, 0xFF},   {0x80, 242}};
    ASSERT_EQ(buffer.MacroEventCount, 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(At(i).State, want[i][0]) << i;
        EXPECT_EQ(At(i).Code, want[i][1]) << i;
    }
    EXPECT_EQ(sink.lines[2], (tagSINKLINE{KeyCodeName(240), kListItemPressed}));
    EXPECT_EQ(sink.lines[4], (tagSINKLINE{KeyCodeName(240), kListItemReleased}));

    // They count toward the 40 key events.
    ASSERT_TRUE(recorder.Start(L"m", false));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(recorder.OnHookMouse(kVkLeftButton, kHookKeyPressed), 1);
        EXPECT_EQ(recorder.OnHookMouse(kVkLeftButton, kHookKeyReleased), 1);
    }
    EXPECT_EQ(recorder.OnHookMouse(kVkRightButton, kHookKeyPressed), 0);
    EXPECT_EQ(recorder.OnHookKey(kVkB, kHookKeyPressed), 0);
    EXPECT_EQ(buffer.MacroEventCount, 40);
}

TEST_F(MacroRecorderTest, AutoRepeatIsOnePressAndTheLastEventCarriesOver)
{
    ASSERT_TRUE(recorder.Start(L"m", false));
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 0);
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 0);
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyReleased), 1);
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1); // pressed again after the release
    EXPECT_EQ(buffer.MacroEventCount, 3);
    EXPECT_EQ(sink.lines.size(), 3u);

    // The next recording still knows the last event: a repeat of it is dropped.
    ASSERT_TRUE(recorder.Start(L"m", false));
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 0);
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyReleased), 1);
    EXPECT_EQ(RecorderHistory().LastWParam, static_cast<intptr_t>(kVkA));
    EXPECT_EQ(RecorderHistory().LastLParam, kHookKeyReleased);
}

TEST_F(MacroRecorderTest, FortyKeyEventsAtMostThenStopRefusesHeldKeys)
{
    ASSERT_TRUE(recorder.Start(L"held", true));
    // Forty presses of alternating keys (a repeat of the same event would be
    // dropped), each 100 ms apart: 40 key events and 39 delays.
    for (int i = 0; i < kMacroKeyEventLimit; ++i) {
        ASSERT_EQ(recorder.OnHookKey(i % 2 ? kVkB : kVkA, kHookKeyPressed), 1) << i;
        ticks.now += 100;
    }
    EXPECT_EQ(buffer.MacroEventCount, 79);
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyReleased), 0); // releases are dropped too
    EXPECT_EQ(recorder.OnHookKey(kVkB, kHookKeyReleased), 0);
    EXPECT_EQ(buffer.MacroEventCount, 79);
    EXPECT_EQ(sink.lines.size(), 79u);
    EXPECT_FALSE(NoKeysHeld(buffer.MacroEvents, buffer.MacroEventCount));

    EXPECT_EQ(recorder.Stop(), RecordStopResult::KeysHeld);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(MacroFileExists(L"held"));
    recorder.DiscardRecording();
    EXPECT_TRUE(sink.lines.empty());
    EXPECT_EQ(buffer.MacroEventCount, 0);
}

TEST_F(MacroRecorderTest, OtherFlagsAreIgnoredBeforeAnyDelayIsAdded)
{
    ASSERT_TRUE(recorder.Start(L"m", true));
    Tap(kVkA, 100);
    const int before = buffer.MacroEventCount;
    // A stream of odd flags, far more than the buffer holds, each after a
    // pause that would otherwise be recorded as a delay.
    for (int i = 0; i < 500; ++i) {
        ticks.now += 200;
        EXPECT_EQ(recorder.OnHookKey(i % 2 ? kVkA : kVkB, 2 + i % 0x70), 0);
    }
    EXPECT_EQ(buffer.MacroEventCount, before);
    EXPECT_EQ(sink.lines.size(), static_cast<size_t>(before));
}

TEST_F(MacroRecorderTest, EnterAndWindowsKeys)
{
    struct Case {
        uintptr_t vk;
        intptr_t flags;
        tagSINKLINE line;
        tagMACROEVENT event;
    } cases[] = {
        {0x0D, kHookKeyExtendedPressed, {L"Num Enter", kListItemPressed}, {1, 116}},
        {0x0D, kHookKeyExtendedReleased, {L"Num Enter", kListItemReleased}, {0, 116}},
        {0x0D, kHookKeyPressed, {L"Enter", kListItemPressed}, {1, 86}},
        {0x0D, kHookKeyReleased, {L"Enter", kListItemReleased}, {0, 86}},
        {0x5B, kHookKeyExtendedPressed, {L"Left Windows", kListItemPressed}, {1, 156}},
        {0x5B, kHookKeyExtendedReleased, {L"Left Windows", kListItemReleased}, {0, 156}},
        {0x5C, kHookKeyExtendedPressed, {L"Right Windows", kListItemPressed}, {1, 156}},
        {0x5C, kHookKeyExtendedReleased, {L"Right Windows", kListItemReleased}, {0, 156}},
    };
    ASSERT_TRUE(recorder.Start(L"m", false));
    std::vector<tagSINKLINE> want;
    for (const Case& c : cases) {
        ASSERT_EQ(recorder.OnHookKey(c.vk, c.flags), 1);
        want.push_back(c.line);
        const tagMACROEVENT& e = At(buffer.MacroEventCount - 1);
        EXPECT_EQ(e.State, c.event.State) << std::hex << c.vk << " " << c.flags;
        EXPECT_EQ(e.Code, c.event.Code) << std::hex << c.vk << " " << c.flags;
    }
    // A key without a code would be stored as a free entry and cut the macro
    // there on reload: it is left out and counted.
    EXPECT_EQ(recorder.OnHookKey(0xB0, kHookKeyPressed), 0);
    EXPECT_EQ(recorder.DroppedKeyCount(), 1);
    EXPECT_EQ(buffer.MacroEventCount, 8);
    EXPECT_EQ(sink.lines, want);

    // Reloaded, both Windows keys read "Win".
    RebuildEventList(buffer, sink);
    EXPECT_EQ(buffer.MacroEventCount, 8);
    EXPECT_EQ(sink.lines[4], (tagSINKLINE{L"Win", kListItemPressed}));
    EXPECT_EQ(sink.lines[7], (tagSINKLINE{L"Win", kListItemReleased}));
}

TEST_F(MacroRecorderTest, StartNeedsAUsableNameAndIdleIgnoresKeys)
{
    EXPECT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 0);
    buffer.MacroEvents[0] = {1, 20};
    buffer.MacroEventCount = 1;
    sink.lines.push_back({L"A", kListItemPressed});
    for (const wchar_t* name : {L"", L"..\\x", L"C:x", L"nul"}) {
        EXPECT_FALSE(recorder.Start(name, true)) << name;
        EXPECT_FALSE(recorder.IsRecording());
        EXPECT_EQ(buffer.MacroEventCount, 1);
        EXPECT_EQ(sink.lines.size(), 1u);
    }
}

TEST_F(MacroRecorderTest, StopSavesACompleteRecording)
{
    ASSERT_TRUE(recorder.Start(L"saved", true));
    Tap(kVkA, 150);
    EXPECT_EQ(recorder.Stop(), RecordStopResult::Saved);
    EXPECT_EQ(recorder.OnHookKey(kVkB, kHookKeyPressed), 0);

    tagMACROKEY key = {};
    EXPECT_EQ(ConvertMacroToKeyInfo(L"saved", key), 3);
    EXPECT_EQ(key.KeyInfo[0], 0x03);
    EXPECT_EQ(key.KeyInfo[1], 0x04);
    EXPECT_EQ(key.KeyInfo[2], 0x80);
    EXPECT_EQ(key.KeyInfo[3], 0x04);
    ASSERT_EQ(MacroList().size(), 1u);
    EXPECT_EQ(MacroList()[0], L"saved");

    recorder.Reset();
    EXPECT_EQ(buffer.MacroEventCount, 0);
    EXPECT_TRUE(sink.lines.empty());
}

TEST(NoKeysHeld, SumsPressesAgainstReleases)
{
    struct Case {
        std::vector<tagMACROEVENT> events;
        bool none;
    } cases[] = {
        {{}, true},
        {{{1, 20}}, false},
        {{{1, 20}, {3, 0xFF}, {0, 20}}, true},
        {{{1, 20}, {1, 131}, {0, 20}}, false},
        {{{0x00, 240}, {0x80, 240}}, true}, // mouse events both count as releases
        {{{0, 20}, {1, 20}}, true},
        {{{127, 0xFF}, {127, 0xFF}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoKeysHeld(c.events.data(), static_cast<int>(c.events.size())), c.none) << c.events.size();
}

} // namespace
