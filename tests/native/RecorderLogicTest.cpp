// The recorder natively, with the host's clock and its in-memory macro
// writer: the limits of the 80-entry buffer, the delay arithmetic at the
// edges of the tick count, and what Stop hands to the writer.
#include "input/MacroRecorder.h"

#include <gtest/gtest.h>

#include "../unit/input/RecorderFakes.h"
#include "model/DataFolder.h"
#include "HostPlatform.h"
#include "input/KeyCodes.h"
#include "input/MacroFiles.h"

namespace {

constexpr uintptr_t kVkA = 0x41;
constexpr uintptr_t kVkB = 0x42;

class RecorderLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRecorderHistory();
        host::ClearSavedMacros();
        host::SetMacroWritesFail(false);
        ClearMacroBuffer(buffer);
    }
    void TearDown() override { host::SetMacroWritesFail(false); }

    tagMACROBUFFER buffer;
    RecordingSink sink;
    FakeTicks ticks;
    MacroRecorder recorder{buffer, sink, ticks};
};

TEST_F(RecorderLogicTest, DelaysAtTheEdgesOfTheTickCount)
{
    struct Case {
        uint32_t start;
        uint32_t elapsed;
        int units; // 0: no delay entry
    } cases[] = {
        {1000, 49, 0},
        {1000, 50, 1},
        {1000, 6349, 126},
        {1000, 6350, 127},
        {1000, 0x80000000u, 127},
        {0xFFFFFF00u, 0x200, 10}, // the count wraps after 49.7 days
        {0xFFFFFFFFu, 0xFFFFFFFFu, 127},
    };
    for (const Case& c : cases) {
        ticks.now = c.start;
        ASSERT_TRUE(recorder.Start(L"m", true));
        ClearLastEventTime();
        ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
        ticks.now = c.start + c.elapsed;
        ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyReleased), 1);
        ASSERT_EQ(buffer.MacroEventCount, c.units ? 3 : 2) << c.start << "+" << c.elapsed;
        if (c.units) {
            EXPECT_EQ(buffer.MacroEvents[1].Code, kDelayCode);
            EXPECT_EQ(buffer.MacroEvents[1].State, c.units) << c.start << "+" << c.elapsed;
        }
        EXPECT_EQ(sink.lines.size(), static_cast<size_t>(buffer.MacroEventCount));
    }
}

TEST_F(RecorderLogicTest, BufferNeverGrowsPastItsEnd)
{
    // Forty taps of alternating keys with delays would need 119 entries; the
    // key-event limit stops at 79, and a buffer that already claims to be
    // full (or claims nonsense) takes nothing.
    ASSERT_TRUE(recorder.Start(L"full", true));
    for (int i = 0; i < 60; ++i) {
        recorder.OnHookKey(i % 2 ? kVkB : kVkA, kHookKeyPressed);
        ticks.now += 100;
        recorder.OnHookKey(i % 2 ? kVkB : kVkA, kHookKeyReleased);
        ticks.now += 100;
    }
    EXPECT_LE(buffer.MacroEventCount, kMacroEventCapacity);
    EXPECT_EQ(CountKeyEvents(buffer.MacroEvents, buffer.MacroEventCount), kMacroKeyEventLimit);
    EXPECT_EQ(sink.lines.size(), static_cast<size_t>(buffer.MacroEventCount));

    for (int claimed : {kMacroEventCapacity, kMacroEventCapacity + 1, -1, INT32_MIN}) {
        ClearMacroBuffer(buffer);
        sink.lines.clear();
        buffer.MacroEventCount = claimed;
        recorder.OnHookKey(kVkA, kHookKeyPressed);
        ticks.now += 500;
        recorder.OnHookKey(kVkA, kHookKeyReleased);
        EXPECT_EQ(buffer.MacroEventCount, claimed);
        EXPECT_TRUE(sink.lines.empty()) << claimed;
    }
}

TEST_F(RecorderLogicTest, StopHandsTheRecordingToTheWriterOnlyWhenNoKeyIsHeld)
{
    ASSERT_TRUE(recorder.Start(L"held", false));
    ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    EXPECT_EQ(recorder.Stop(), RecordStopResult::KeysHeld);
    EXPECT_TRUE(host::SavedMacros().empty());

    ASSERT_TRUE(recorder.Start(L"tap", true));
    ASSERT_EQ(recorder.OnHookKey(kVkB, kHookKeyPressed), 1);
    ticks.now += 150;
    ASSERT_EQ(recorder.OnHookKey(kVkB, kHookKeyReleased), 1);
    EXPECT_EQ(recorder.Stop(), RecordStopResult::Saved);
    ASSERT_EQ(host::SavedMacros().count(L"tap"), 1u);
    const tagMACROBUFFER& saved = host::SavedMacros().at(L"tap");
    ASSERT_EQ(saved.MacroEventCount, 3);
    EXPECT_EQ(saved.MacroEvents[0].State, kStatePressed);
    EXPECT_EQ(saved.MacroEvents[0].Code, 47);
    EXPECT_EQ(saved.MacroEvents[1].State, 3);
    EXPECT_EQ(saved.MacroEvents[1].Code, kDelayCode);
    EXPECT_EQ(saved.MacroEvents[2].State, kStateReleased);
    EXPECT_EQ(saved.MacroEvents[3].Code, 0);

    host::SetMacroWritesFail(true);
    ASSERT_TRUE(recorder.Start(L"lost", false));
    EXPECT_EQ(recorder.Stop(), RecordStopResult::SaveFailed);
    EXPECT_FALSE(recorder.IsRecording());
}

TEST_F(RecorderLogicTest, NamesThatCouldNotBeSavedNeverStartARecording)
{
    for (const wchar_t* name : {L"", L"..", L"..\\up", L"a/b", L"C:x", L"NUL.txt", L"x?", L"end."}) {
        EXPECT_FALSE(recorder.Start(name, true)) << name;
        EXPECT_FALSE(recorder.IsRecording());
    }
    const std::wstring folder = GetDataFolder();
    SetDataFolder(L"C:\\" + std::wstring(240, L'd'));
    EXPECT_FALSE(recorder.Start(std::wstring(20, L'x'), true)) << "the path would not fit";
    SetDataFolder(folder);
    EXPECT_TRUE(recorder.Start(std::wstring(kMacroNameMaxLength, L'x'), true));
}

} // namespace

namespace {

class RecorderStopTest : public RecorderLogicTest {};

constexpr uintptr_t kVkF13 = 0x7C;
constexpr uintptr_t kVkOem102 = 0xE2;

TEST_F(RecorderStopTest, KeysWithoutAKeyCodeAreLeftOutAndCounted)
{
    ASSERT_EQ(KeyCodeFromVirtualKey(static_cast<int>(kVkF13)), 0);
    ASSERT_EQ(KeyCodeFromVirtualKey(static_cast<int>(kVkOem102)), 0);
    ASSERT_TRUE(recorder.Start(L"gaps", true));
    ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    ticks.now += 200;
    EXPECT_EQ(recorder.OnHookKey(kVkF13, kHookKeyPressed), 0);
    EXPECT_EQ(recorder.OnHookKey(kVkOem102, kHookKeyReleased), 0);
    ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyReleased), 1);
    EXPECT_EQ(recorder.DroppedKeyCount(), 2);
    // The delay runs from A's press: the dropped keys left no trace.
    ASSERT_EQ(buffer.MacroEventCount, 3);
    EXPECT_EQ(buffer.MacroEvents[1].Code, kDelayCode);
    EXPECT_EQ(buffer.MacroEvents[1].State, 4);
    for (int i = 0; i < buffer.MacroEventCount; ++i)
        EXPECT_NE(buffer.MacroEvents[i].Code, 0);
    EXPECT_EQ(sink.lines.size(), 3u);

    ASSERT_TRUE(recorder.Start(L"again", true));
    EXPECT_EQ(recorder.DroppedKeyCount(), 0);
}

TEST_F(RecorderStopTest, AStopWithKeysHeldCanAddTheReleasesAndSave)
{
    ASSERT_TRUE(recorder.Start(L"held", false));
    ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    ASSERT_EQ(recorder.OnHookKey(kVkB, kHookKeyPressed), 1);
    ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyReleased), 1);
    // Nothing to finish before a stop.
    EXPECT_EQ(recorder.AddMissingReleases(), RecordStopResult::KeysHeld);
    ASSERT_EQ(recorder.Stop(), RecordStopResult::KeysHeld);
    EXPECT_TRUE(host::SavedMacros().empty());

    ASSERT_EQ(recorder.AddMissingReleases(), RecordStopResult::Saved);
    EXPECT_EQ(recorder.LastRepair().ReleasesAdded, 1);
    ASSERT_EQ(host::SavedMacros().count(L"held"), 1u);
    const tagMACROBUFFER& saved = host::SavedMacros().at(L"held");
    ASSERT_EQ(saved.MacroEventCount, 4);
    EXPECT_EQ(saved.MacroEvents[3].State, kStateReleased);
    EXPECT_EQ(saved.MacroEvents[3].Code, saved.MacroEvents[1].Code);
    ASSERT_EQ(sink.lines.size(), 4u);
    EXPECT_EQ(sink.lines[3], (tagSINKLINE{sink.lines[1].Text, kListItemReleased}));
    EXPECT_EQ(sink.selected, 3);
    // Only once per stop.
    EXPECT_EQ(recorder.AddMissingReleases(), RecordStopResult::KeysHeld);
}

// A discard must leave nothing a later save could write over the file with.
TEST_F(RecorderStopTest, ADiscardBringsBackTheMacroTheRecordingReplaced)
{
    const tagMACROEVENT before[] = {{kStatePressed, 20}, {3, kDelayCode}, {kStateReleased, 20}};
    std::copy(std::begin(before), std::end(before), buffer.MacroEvents);
    buffer.MacroEventCount = 3;
    ASSERT_TRUE(recorder.Start(L"again", false));
    ASSERT_EQ(recorder.OnHookKey(kVkB, kHookKeyPressed), 1);
    ASSERT_EQ(recorder.Stop(), RecordStopResult::KeysHeld);
    recorder.DiscardRecording();
    ASSERT_EQ(buffer.MacroEventCount, 3);
    for (int i = 0; i < kMacroEventCapacity; ++i) {
        const tagMACROEVENT want = i < 3 ? before[i] : tagMACROEVENT{0, 0};
        EXPECT_EQ(buffer.MacroEvents[i].State, want.State) << i;
        EXPECT_EQ(buffer.MacroEvents[i].Code, want.Code) << i;
    }
    EXPECT_EQ(sink.lines, (std::vector<tagSINKLINE>{{KeyCodeName(20), kListItemPressed},
                                                    {L"150 MS", kListItemDelay},
                                                    {KeyCodeName(20), kListItemReleased}}));
    EXPECT_TRUE(host::SavedMacros().empty());
    // A deleted macro has nothing to come back.
    ASSERT_TRUE(recorder.Start(L"again", false));
    recorder.Reset();
    recorder.DiscardRecording();
    EXPECT_EQ(buffer.MacroEventCount, 0);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(RecorderStopTest, AddedReleasesThatCannotBeSavedSaySo)
{
    ASSERT_TRUE(recorder.Start(L"held", false));
    ASSERT_EQ(recorder.OnHookKey(kVkA, kHookKeyPressed), 1);
    ASSERT_EQ(recorder.Stop(), RecordStopResult::KeysHeld);
    host::SetMacroWritesFail(true);
    EXPECT_EQ(recorder.AddMissingReleases(), RecordStopResult::SaveFailed);
    EXPECT_EQ(buffer.MacroEventCount, 2); // the buffer keeps the repaired macro
}

} // namespace
