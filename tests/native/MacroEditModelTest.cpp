// The macro editor's model: pairing, the line commands at the buffer's
// limits, the delay commands, the releases added before a save, and undo.
#include "input/MacroEditModel.h"

#include <gtest/gtest.h>

#include "MacroEventMakers.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kA = 20; // "A"
constexpr uint8_t kB = 21;
constexpr uint8_t kC = 22;

tagMACROEVENT MP(uint8_t code)
{
    return {0x00, code};
}
tagMACROEVENT MR(uint8_t code)
{
    return {0x80, code};
}

tagMACROBUFFER Buffer(const std::vector<tagMACROEVENT>& events, int count = -1)
{
    tagMACROBUFFER b;
    ClearMacroBuffer(b);
    for (size_t i = 0; i < events.size() && i < kMacroEventCapacity; ++i)
        b.MacroEvents[i] = events[i];
    b.MacroEventCount = count < 0 ? static_cast<int>(events.size()) : count;
    return b;
}

std::vector<tagMACROEVENT> Events(const tagMACROBUFFER& b)
{
    return std::vector<tagMACROEVENT>(b.MacroEvents, b.MacroEvents + std::clamp(b.MacroEventCount, 0, 80));
}

bool Same(const std::vector<tagMACROEVENT>& a, const std::vector<tagMACROEVENT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].State != b[i].State || a[i].Code != b[i].Code)
            return false;
    }
    return true;
}

// No key of the macro is left down at its end, in the driver host's reading.
bool NoKeyLeftDown(const tagMACROBUFFER& b)
{
    std::vector<int> down(256, 0);
    for (int i = 0; i < b.MacroEventCount; ++i) {
        const tagMACROEVENT& e = b.MacroEvents[i];
        if (e.Code == 0 || e.Code == kDelayCode)
            continue;
        down[e.Code] = IsPressEvent(e) ? 1 : 0;
    }
    return std::all_of(down.begin(), down.end(), [](int d) { return d == 0; });
}

// Free entries must stay zero: the reload stops at the first one.
bool TailIsFree(const tagMACROBUFFER& b)
{
    for (int i = b.MacroEventCount; i < kMacroEventCapacity; ++i) {
        if (b.MacroEvents[i].State != 0 || b.MacroEvents[i].Code != 0)
            return false;
    }
    return true;
}

using M = MacroLineMark;

TEST(MacroEditModel, PairsEachReleaseWithTheLatestOpenPressOfItsKey)
{
    struct Case {
        const char* what;
        std::vector<tagMACROEVENT> events;
        std::vector<int> partner;
        std::vector<M> marks;
    } cases[] = {
        {"tap", {P(kA), D(2), R(kA)}, {2, -1, 0}, {M::Paired, M::Delay, M::Paired}},
        {"crossed", {P(kA), P(kB), R(kA), R(kB)}, {2, 3, 0, 1}, {M::Paired, M::Paired, M::Paired, M::Paired}},
        {"pressed twice", {P(kA), P(kA), R(kA)}, {-1, 2, 1}, {M::UnmatchedPress, M::Paired, M::Paired}},
        {"release first", {R(kA), P(kA)}, {-1, -1}, {M::UnmatchedRelease, M::UnmatchedPress}},
        {"mouse click", {MP(kKeyCodeMouseLeft), MR(kKeyCodeMouseLeft)}, {1, 0}, {M::Paired, M::Paired}},
        {"other key's release", {P(kA), R(kB)}, {-1, -1}, {M::UnmatchedPress, M::UnmatchedRelease}},
    };
    for (const Case& c : cases) {
        tagMACROBUFFER b = Buffer(c.events);
        MacroEditModel model(b);
        EXPECT_EQ(PairEvents(b.MacroEvents, b.MacroEventCount), c.partner) << c.what;
        for (int i = 0; i < model.Count(); ++i)
            EXPECT_EQ(model.Mark(i), c.marks[i]) << c.what << " line " << i;
    }
}

TEST(MacroEditModel, LinesShowPressReleaseAndTheMarks)
{
    tagMACROBUFFER b = Buffer({P(kA), D(3), MP(kKeyCodeMouseLeft), MR(kKeyCodeMouseLeft), P(kB), R(kC)});
    MacroEditModel model(b);
    EXPECT_EQ(model.LineText(1), L"150 MS");
    EXPECT_EQ(model.LineItemData(1), kListItemDelay);
    // A mouse press reads as a press here, whatever bit 0 of its State says.
    EXPECT_EQ(model.LineItemData(2), kListItemPressed);
    EXPECT_EQ(model.LineItemData(3), kListItemReleased);
    EXPECT_NE(model.LineText(0).find(L"no release"), std::wstring::npos);
    EXPECT_NE(model.LineText(5).find(L"no press"), std::wstring::npos);
    EXPECT_EQ(model.LineText(2).find(L"no "), std::wstring::npos);
    EXPECT_TRUE(model.HasUnmatchedPress());
    EXPECT_TRUE(model.HasUnmatchedRelease());
    EXPECT_EQ(model.LineText(6), L"");
    EXPECT_EQ(model.LineText(-1), L"");
}

TEST(MacroEditModel, DeleteKeepsPairsWhole)
{
    struct Case {
        const char* what;
        std::vector<tagMACROEVENT> events;
        int index;
        std::vector<tagMACROEVENT> after;
    } cases[] = {
        {"press takes its release", {P(kA), D(1), P(kB), R(kA), R(kB)}, 0, {D(1), P(kB), R(kB)}},
        {"release takes its press", {P(kA), D(1), P(kB), R(kA), R(kB)}, 3, {D(1), P(kB), R(kB)}},
        {"a delay goes alone", {P(kA), D(1), R(kA)}, 1, {P(kA), R(kA)}},
        {"the last line frees its entry", {P(kA), R(kA), D(3)}, 2, {P(kA), R(kA)}},
        {"an unmatched press alone", {P(kA), P(kB), R(kB)}, 0, {P(kB), R(kB)}},
        {"an unmatched release alone", {R(kA), P(kB), R(kB)}, 0, {P(kB), R(kB)}},
        {"mouse click", {MP(kKeyCodeMouseRight), MR(kKeyCodeMouseRight)}, 1, {}},
    };
    for (const Case& c : cases) {
        tagMACROBUFFER b = Buffer(c.events);
        MacroEditModel model(b);
        EXPECT_EQ(model.DeleteLine(c.index), MacroEditResult::Ok) << c.what;
        EXPECT_TRUE(Same(Events(b), c.after)) << c.what;
        EXPECT_TRUE(TailIsFree(b)) << c.what;
    }
}

TEST(MacroEditModel, DeletingAKeyMergesTheDelaysAroundItSoTheLengthStays)
{
    struct Case {
        const char* what;
        std::vector<tagMACROEVENT> events;
        int index;
        std::vector<tagMACROEVENT> after;
    } cases[] = {
        {"by its press", {P(kA), D(2), P(kB), D(1), R(kB), D(3), R(kA)}, 2, {P(kA), D(6), R(kA)}},
        {"by its release", {P(kA), D(2), P(kB), D(1), R(kB), D(3), R(kA)}, 4, {P(kA), D(6), R(kA)}},
        {"a leading key", {P(kB), D(2), R(kB), D(1), P(kA), R(kA)}, 0, {D(3), P(kA), R(kA)}},
        {"an unmatched press", {D(1), P(kB), D(2), P(kA), R(kA)}, 1, {D(3), P(kA), R(kA)}},
        {"the sum stops at the longest line", {P(kA), D(100), P(kB), R(kB), D(100), R(kA)}, 2, {P(kA), D(127), R(kA)}},
        {"a deleted delay merges nothing", {D(1), D(2), D(3)}, 1, {D(1), D(3)}},
    };
    for (const Case& c : cases) {
        tagMACROBUFFER b = Buffer(c.events);
        MacroEditModel model(b);
        const int lengthBefore = model.TotalLengthMs();
        ASSERT_EQ(model.DeleteLine(c.index), MacroEditResult::Ok) << c.what;
        EXPECT_TRUE(Same(Events(b), c.after)) << c.what;
        EXPECT_TRUE(TailIsFree(b)) << c.what;
        if (c.events[c.index].Code != kDelayCode && lengthBefore <= kDelayMaxMs)
            EXPECT_EQ(model.TotalLengthMs(), lengthBefore) << c.what;
        ASSERT_EQ(model.Undo(), MacroEditResult::Ok);
        EXPECT_TRUE(Same(Events(b), c.events)) << c.what << ": one step undoes the delete and the merge";
    }
}

TEST(MacroEditModel, CommandsRefuseIndexesOutsideTheMacroAndChangeNothing)
{
    const std::vector<tagMACROEVENT> events = {P(kA), D(1), R(kA)};
    for (int index : {-1, 3, 79, 80, 1000, -1000}) {
        tagMACROBUFFER b = Buffer(events);
        MacroEditModel model(b);
        EXPECT_EQ(model.DeleteLine(index), MacroEditResult::BadIndex) << index;
        EXPECT_EQ(model.ChangeKey(index, kB), MacroEditResult::BadIndex) << index;
        EXPECT_EQ(model.MoveUp(index), MacroEditResult::BadIndex) << index;
        EXPECT_EQ(model.MoveDown(index), MacroEditResult::BadIndex) << index;
        EXPECT_EQ(model.SetDelay(index, 100), MacroEditResult::BadIndex) << index;
        if (index != -1)
            EXPECT_EQ(model.InsertKeyPair(index, kB), MacroEditResult::BadIndex) << index;
        EXPECT_TRUE(Same(Events(b), events)) << index;
        EXPECT_FALSE(model.CanUndo()) << index;
    }
}

TEST(MacroEditModel, ChangeKeyChangesThePressAndItsRelease)
{
    tagMACROBUFFER b = Buffer({P(kA), D(1), P(kA), R(kA), R(kA)});
    MacroEditModel model(b);
    // The inner pair (2, 3) changes; the outer A stays.
    ASSERT_EQ(model.ChangeKey(3, kB), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), {P(kA), D(1), P(kB), R(kB), R(kA)}));

    // A mouse click becomes a key: its states take the key form, and back.
    tagMACROBUFFER m = Buffer({MP(kKeyCodeMouseLeft), MR(kKeyCodeMouseLeft)});
    MacroEditModel mouse(m);
    ASSERT_EQ(mouse.ChangeKey(0, kC), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(m), {P(kC), R(kC)}));
    ASSERT_EQ(mouse.ChangeKey(1, kKeyCodeMouseMiddle), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(m), {MP(kKeyCodeMouseMiddle), MR(kKeyCodeMouseMiddle)}));

    EXPECT_EQ(model.ChangeKey(1, kC), MacroEditResult::NotKeyLine);
    EXPECT_EQ(model.ChangeKey(0, 0), MacroEditResult::BadKeyCode);
    EXPECT_EQ(model.ChangeKey(0, kDelayCode), MacroEditResult::BadKeyCode);
}

TEST(MacroEditModel, MovesNeverTakeAPressPastItsOwnRelease)
{
    tagMACROBUFFER b = Buffer({P(kA), R(kA), D(2), P(kB), R(kB)});
    MacroEditModel model(b);
    EXPECT_EQ(model.MoveDown(0), MacroEditResult::PairOrder);
    EXPECT_EQ(model.MoveUp(1), MacroEditResult::PairOrder);
    EXPECT_EQ(model.MoveUp(0), MacroEditResult::AtEdge);
    EXPECT_EQ(model.MoveDown(4), MacroEditResult::AtEdge);
    EXPECT_TRUE(Same(Events(b), {P(kA), R(kA), D(2), P(kB), R(kB)}));

    ASSERT_EQ(model.MoveUp(2), MacroEditResult::Ok); // the delay
    EXPECT_TRUE(Same(Events(b), {P(kA), D(2), R(kA), P(kB), R(kB)}));
    ASSERT_EQ(model.MoveUp(3), MacroEditResult::Ok); // B's press before A's release
    EXPECT_TRUE(Same(Events(b), {P(kA), D(2), P(kB), R(kA), R(kB)}));
    ASSERT_EQ(model.MoveDown(3), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), {P(kA), D(2), P(kB), R(kB), R(kA)}));
    EXPECT_FALSE(model.HasUnmatchedPress());
}

TEST(MacroEditModel, InsertsAPairWithinBothLimits)
{
    // At the top of an empty macro, and after a line.
    tagMACROBUFFER b = Buffer({});
    MacroEditModel model(b);
    ASSERT_EQ(model.InsertKeyPair(-1, kA), MacroEditResult::Ok);
    ASSERT_EQ(model.InsertMouseClick(0, kKeyCodeMouseRight), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), {P(kA), MP(kKeyCodeMouseRight), MR(kKeyCodeMouseRight), R(kA)}));
    EXPECT_EQ(model.InsertMouseClick(0, kA), MacroEditResult::BadKeyCode);
    EXPECT_EQ(model.InsertKeyPair(0, 0), MacroEditResult::BadKeyCode);

    struct Case {
        int keys;
        int delays;
        MacroEditResult result;
    } cases[] = {
        {38, 0, MacroEditResult::Ok},  {39, 0, MacroEditResult::KeyEventLimit}, {40, 0, MacroEditResult::KeyEventLimit},
        {10, 68, MacroEditResult::Ok}, {10, 69, MacroEditResult::EntryLimit},   {10, 70, MacroEditResult::EntryLimit},
    };
    for (const Case& c : cases) {
        std::vector<tagMACROEVENT> events;
        for (int i = 0; i < c.keys; ++i)
            events.push_back(i % 2 ? R(kA) : P(kA));
        for (int i = 0; i < c.delays; ++i)
            events.push_back(D(1));
        // A click is a pair too: its press alone would leave the button held.
        for (bool click : {false, true}) {
            tagMACROBUFFER full = Buffer(events);
            MacroEditModel limited(full);
            const int count = full.MacroEventCount;
            const MacroEditResult r =
                click ? limited.InsertMouseClick(count - 1, kKeyCodeMouseLeft) : limited.InsertKeyPair(count - 1, kB);
            EXPECT_EQ(r, c.result) << c.keys << "+" << c.delays << (click ? " click" : " key");
            EXPECT_EQ(full.MacroEventCount, c.result == MacroEditResult::Ok ? count + 2 : count);
            EXPECT_LE(full.MacroEventCount, kMacroEventCapacity);
            EXPECT_TRUE(TailIsFree(full));
        }
    }
}

TEST(MacroEditModel, StoredDelaysAreFiftyMillisecondStepsUpTo6350)
{
    const int cases[][2] = {{-5, 0},    {0, 0},       {30, 0},      {49, 0},      {50, 50},
                            {125, 100}, {6349, 6300}, {6350, 6350}, {9000, 6350}, {60000, 6350}};
    for (const auto& c : cases)
        EXPECT_EQ(StoredDelayMs(c[0]), c[1]) << c[0];
}

TEST(MacroEditModel, DelayCommandsAndTheFiguresThePageShows)
{
    tagMACROBUFFER b = Buffer({P(kA), D(2), R(kA), D(127), P(kB), R(kB)});
    MacroEditModel model(b);
    EXPECT_EQ(model.TotalLengthMs(), 100 + 6350);
    EXPECT_EQ(model.KeyEventCountText(), L"4 / 40");

    EXPECT_EQ(model.SetDelay(0, 100), MacroEditResult::NotDelayLine);
    ASSERT_EQ(model.SetDelay(1, 125), MacroEditResult::Ok);
    EXPECT_EQ(b.MacroEvents[1].State, 2);
    ASSERT_EQ(model.SetAllDelays(9000), MacroEditResult::Ok);
    EXPECT_EQ(model.TotalLengthMs(), 2 * 6350);
    EXPECT_EQ(b.MacroEvents[0].State, kStatePressed); // key lines untouched
    ASSERT_EQ(model.RemoveAllDelays(), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), {P(kA), R(kA), P(kB), R(kB)}));
    EXPECT_TRUE(TailIsFree(b));
    EXPECT_EQ(model.TotalLengthMs(), 0);
    EXPECT_EQ(model.SetAllDelays(100), MacroEditResult::NotDelayLine);
    EXPECT_EQ(model.RemoveAllDelays(), MacroEditResult::NotDelayLine);
}

TEST(MacroEditModel, ScalingDelaysKeepsTheirProportionsInStoredSteps)
{
    struct Case {
        int percent;
        std::vector<uint8_t> units; // the delays D(1), D(3), D(100) after scaling
    } cases[] = {
        {100, {1, 3, 100}}, {200, {2, 6, 127}}, {150, {2, 5, 127}}, {50, {1, 2, 50}}, {1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        tagMACROBUFFER b = Buffer({P(kA), D(1), R(kA), D(3), P(kB), D(100), R(kB), D(0)});
        MacroEditModel model(b);
        ASSERT_EQ(model.ScaleAllDelays(c.percent), MacroEditResult::Ok) << c.percent;
        EXPECT_TRUE(Same(Events(b), {P(kA), D(c.units[0]), R(kA), D(c.units[1]), P(kB), D(c.units[2]), R(kB), D(0)}))
            << c.percent;
        ASSERT_EQ(model.Undo(), MacroEditResult::Ok);
        EXPECT_EQ(model.TotalLengthMs(), 104 * 50) << "one undo step takes the whole scaling back";
    }
    tagMACROBUFFER b = Buffer({P(kA), D(2), R(kA)});
    MacroEditModel model(b);
    for (int bad : {0, -100, 1001})
        EXPECT_EQ(model.ScaleAllDelays(bad), MacroEditResult::BadFactor) << bad;
    EXPECT_FALSE(model.CanUndo());
    tagMACROBUFFER none = Buffer({P(kA), R(kA)});
    MacroEditModel noDelays(none);
    EXPECT_EQ(noDelays.ScaleAllDelays(50), MacroEditResult::NotDelayLine);
}

TEST(MacroEditModel, MissingReleasesAreAddedAtTheEnd)
{
    tagMACROBUFFER b = Buffer({P(kA), P(kB), D(1), R(kA), R(kC), MP(kKeyCodeMouseLeft)});
    MacroEditModel model(b);
    const tagRELEASEREPAIR repair = model.AddMissingReleases();
    EXPECT_EQ(repair.ReleasesAdded, 2);
    EXPECT_TRUE(
        Same(Events(b), {P(kA), P(kB), D(1), R(kA), R(kC), MP(kKeyCodeMouseLeft), R(kB), MR(kKeyCodeMouseLeft)}));
    EXPECT_FALSE(model.HasUnmatchedPress());
    EXPECT_TRUE(model.HasUnmatchedRelease()); // kept as it was
    EXPECT_EQ(model.AddMissingReleases().ReleasesAdded, 0);
}

TEST(MacroEditModel, AFullBufferMakesRoomForItsReleases)
{
    // 40 presses of distinct keys and 40 delays: delays go from the end.
    std::vector<tagMACROEVENT> events;
    for (int i = 0; i < 40; ++i) {
        events.push_back(P(static_cast<uint8_t>(10 + i)));
        events.push_back(D(1));
    }
    tagMACROBUFFER b = Buffer(events);
    tagRELEASEREPAIR repair = AddMissingReleasesTo(b.MacroEvents, b.MacroEventCount);
    EXPECT_EQ(repair.ReleasesAdded, 40);
    EXPECT_EQ(repair.DelaysRemoved, 40);
    EXPECT_EQ(b.MacroEventCount, 80);
    EXPECT_TRUE(NoKeyLeftDown(b));

    // 80 presses and nothing else: some presses give way.
    events.clear();
    for (int i = 0; i < 80; ++i)
        events.push_back(P(static_cast<uint8_t>(1 + i)));
    b = Buffer(events);
    repair = AddMissingReleasesTo(b.MacroEvents, b.MacroEventCount);
    EXPECT_EQ(repair.PressesRemoved, 40);
    EXPECT_EQ(repair.ReleasesAdded, 40);
    EXPECT_EQ(b.MacroEventCount, 80);
    EXPECT_TRUE(NoKeyLeftDown(b));
}

TEST(MacroEditModel, UndoRestoresEachEarlierStateUntilAnotherMacroIsLoaded)
{
    const std::vector<tagMACROEVENT> start = {P(kA), D(2), R(kA)};
    tagMACROBUFFER b = Buffer(start);
    MacroEditModel model(b);
    EXPECT_EQ(model.Undo(), MacroEditResult::NothingToUndo);
    ASSERT_EQ(model.SetAllDelays(500), MacroEditResult::Ok);
    ASSERT_EQ(model.InsertKeyPair(2, kB), MacroEditResult::Ok);
    EXPECT_EQ(model.MoveDown(0), MacroEditResult::Ok);
    EXPECT_EQ(model.MoveUp(0), MacroEditResult::AtEdge); // refused: nothing to undo for it
    ASSERT_EQ(model.Undo(), MacroEditResult::Ok);
    ASSERT_EQ(model.Undo(), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), {P(kA), D(10), R(kA)}));
    ASSERT_EQ(model.Undo(), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), start));
    EXPECT_FALSE(model.CanUndo());

    ASSERT_EQ(model.DeleteLine(0), MacroEditResult::Ok);
    EXPECT_TRUE(model.CanUndo());
    model.Reload();
    EXPECT_FALSE(model.CanUndo());

    // The oldest states give way beyond the levels kept.
    model.InsertKeyPair(-1, kC);
    for (int i = 0; i < kMacroUndoLevels + 5; ++i)
        ASSERT_EQ(model.SetAllDelays(50 * (i % 100)), MacroEditResult::Ok);
    int undone = 0;
    while (model.Undo() == MacroEditResult::Ok)
        ++undone;
    EXPECT_EQ(undone, kMacroUndoLevels);
    EXPECT_GE(kMacroUndoLevels, 100);
}

TEST(MacroEditModel, RedoMakesEachUndoneEditAgainUntilANewEdit)
{
    const std::vector<tagMACROEVENT> start = {P(kA), D(2), R(kA)};
    tagMACROBUFFER b = Buffer(start);
    MacroEditModel model(b);
    EXPECT_EQ(model.Redo(), MacroEditResult::NothingToRedo);
    ASSERT_EQ(model.SetAllDelays(500), MacroEditResult::Ok);
    ASSERT_EQ(model.InsertKeyPair(2, kB), MacroEditResult::Ok);
    const std::vector<tagMACROEVENT> last = Events(b);
    model.Undo();
    model.Undo();
    EXPECT_TRUE(Same(Events(b), start));
    ASSERT_EQ(model.Redo(), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), {P(kA), D(10), R(kA)}));
    ASSERT_EQ(model.Redo(), MacroEditResult::Ok);
    EXPECT_TRUE(Same(Events(b), last));
    EXPECT_FALSE(model.CanRedo());

    model.Undo();
    EXPECT_TRUE(model.CanRedo());
    ASSERT_EQ(model.DeleteLine(0), MacroEditResult::Ok);
    EXPECT_FALSE(model.CanRedo()) << "a new edit forgets what was undone";
    model.Undo();
    EXPECT_TRUE(model.CanRedo());
    model.Reload();
    EXPECT_FALSE(model.CanRedo());
}

TEST(MacroEditModel, AHandEditedBufferLoadsAndStaysEditable)
{
    // Count beyond the block, 45 key events, and a free entry inside.
    std::vector<tagMACROEVENT> events;
    for (int i = 0; i < 45; ++i)
        events.push_back(i % 2 ? R(kA) : P(kA));
    tagMACROBUFFER b = Buffer(events, 5000);
    MacroEditModel model(b);
    EXPECT_EQ(model.Count(), 45);
    EXPECT_EQ(b.MacroEventCount, 45);
    EXPECT_EQ(model.KeyEventCountText(), L"45 / 40");
    EXPECT_EQ(model.InsertKeyPair(0, kB), MacroEditResult::KeyEventLimit);
    EXPECT_EQ(model.DeleteLine(44), MacroEditResult::Ok);
    EXPECT_EQ(model.Count(), 44);

    tagMACROBUFFER holed = Buffer({P(kA), R(kA), {0, 0}, P(kB)}, 4);
    MacroEditModel cut(holed);
    EXPECT_EQ(cut.Count(), 2);

    tagMACROBUFFER negative = Buffer({P(kA)});
    negative.MacroEventCount = -7;
    MacroEditModel none(negative);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.DeleteLine(0), MacroEditResult::BadIndex);
}

} // namespace
