#include <gtest/gtest.h>

#include <cstring>

#include "model/ConfigRecord.h"
#include "app/model/EditHistory.h"
#include "app/model/EditModel.h"

namespace {

class EditHistoryTest : public ::testing::Test {
protected:
    EditHistoryTest()
    {
        tagCONFIGDATA loaded;
        InitConfigData(loaded);
        model.Load(loaded);
        factory = model.Working();
    }
    bool IsFactory() const { return std::memcmp(&model.Working(), &factory, sizeof factory) == 0; }

    EditModel model;
    EditHistory history{model};
    tagCONFIGDATA factory;
};

} // namespace

TEST_F(EditHistoryTest, UndoAndRedoWalkEveryKindOfEditAcrossProfiles)
{
    model.SetKey(10, 40);
    model.SelectGroup(1);
    model.SetKey(10, 41);
    model.ToggleWinKey(2);
    model.ToggleOsd();
    model.SetProgramLink(1, L"game.exe");
    model.SetStageIntensity(2);
    model.SetLedColor(0x123456);
    tagMACROKEY key = model.Group().MacroKey[3];
    key.ButtonFunc = 5;
    model.SetMacroKey(3, key);
    model.RestoreDefaults();
    const tagCONFIGDATA last = model.Working();
    EXPECT_EQ(history.UndoCount(), 10u);

    while (history.CanUndo())
        history.Undo();
    EXPECT_TRUE(IsFactory());
    EXPECT_FALSE(model.HasUnapplied());
    EXPECT_EQ(history.RedoCount(), 10u);

    // Step by step forwards: the first redo brings back the first edit alone.
    history.Redo();
    EXPECT_EQ(model.Working().Group[0].Key[10], 40);
    EXPECT_EQ(model.Working().Profile, factory.Profile);
    while (history.CanRedo())
        history.Redo();
    EXPECT_EQ(std::memcmp(&model.Working(), &last, sizeof last), 0);
}

TEST_F(EditHistoryTest, AStepIsDescribedByTheEditAsTheUserMadeIt)
{
    model.SetKey(4, 77);
    const tagEDITSTEP undone = history.Undo();
    ASSERT_EQ(undone.Edits.size(), 1u);
    EXPECT_EQ(undone.Edits[0].Kind, EditKind::Key);
    EXPECT_EQ(undone.Edits[0].Index, 4);
    EXPECT_EQ(std::get<int32_t>(undone.Edits[0].Value), 77);
    EXPECT_EQ(history.Redo().Edits.size(), 1u);
    EXPECT_TRUE(history.Undo().Edits.size() == 1 && history.Undo().Edits.empty()) << "nothing left to undo";
    EXPECT_TRUE(history.Redo().Edits.size() == 1 && history.Redo().Edits.empty()) << "nothing left to redo";
}

TEST_F(EditHistoryTest, UndoAfterAnApplyIsAnUnappliedEditAgain)
{
    model.SetKey(4, 77);
    model.Save([](const tagCONFIGDATA& working, tagCONFIGDATA& saved) { saved = working; });
    EXPECT_FALSE(model.HasUnapplied());
    history.Undo();
    EXPECT_EQ(model.Working().Group[0].Key[4], factory.Group[0].Key[4]);
    EXPECT_EQ(model.Differences().Group[0], CFGCHG_KEYTABLE);
    history.Redo();
    EXPECT_FALSE(model.HasUnapplied());
}

TEST_F(EditHistoryTest, ANewEditDropsWhatWasUndoneAndUnchangedEditsMakeNoStep)
{
    model.SetKey(1, 30);
    model.SetKey(2, 31);
    history.Undo();
    model.SetKey(3, 32);
    EXPECT_FALSE(history.CanRedo());
    model.SetKey(3, 32); // the key holds it already
    model.SetKey(-1, 5); // refused
    EXPECT_EQ(history.UndoCount(), 2u);
    history.Undo();
    history.Undo();
    EXPECT_TRUE(IsFactory());
}

TEST_F(EditHistoryTest, OnlyTheNewestStepsAreKept)
{
    EditModel small;
    small.Load(factory);
    EditHistory limited(small, 3);
    for (int i = 0; i < 5; ++i)
        small.SetKey(i, 20 + i);
    EXPECT_EQ(limited.UndoCount(), 3u);
    while (limited.CanUndo())
        limited.Undo();
    EXPECT_EQ(small.Working().Group[0].Key[1], 21) << "the two oldest steps were dropped";
    EXPECT_EQ(small.Working().Group[0].Key[2], factory.Group[0].Key[2]);
    EXPECT_GE(EditHistory::kDefaultLimit, 100u);
}

TEST_F(EditHistoryTest, AColourGestureIsOneStepAndOtherEditsInsideItAreTheirOwn)
{
    const uint32_t before = model.Group().LedColor;
    model.BeginGesture();
    for (uint32_t c = 1; c <= 20; ++c)
        model.SetLedColor(c * 0x010101u);
    model.EndGesture();
    EXPECT_EQ(history.UndoCount(), 1u);

    model.BeginGesture();
    model.SetLedColor(0xAA);
    model.ToggleOsd();       // not a colour: a step of its own
    model.SetLedColor(0xBB); // after it, a new colour step
    model.EndGesture();
    model.SetLedColor(0xCC); // outside any gesture
    EXPECT_EQ(history.UndoCount(), 5u);

    history.Undo();
    EXPECT_EQ(model.Group().LedColor, 0xBBu);
    history.Undo();
    history.Undo();
    history.Undo();
    EXPECT_EQ(model.Group().LedColor, 20 * 0x010101u);
    history.Undo();
    EXPECT_EQ(model.Group().LedColor, before);
    history.Redo();
    EXPECT_EQ(model.Group().LedColor, 20 * 0x010101u) << "redo makes the drag's last colour";
}

TEST_F(EditHistoryTest, AnExplicitStepHoldsEveryEditInsideItNestedOrNot)
{
    history.BeginStep();
    model.SetKey(1, 30);
    history.BeginStep();
    model.SetKey(2, 31);
    history.EndStep();
    model.ToggleOsd();
    history.EndStep();
    model.SetKey(5, 50);
    EXPECT_EQ(history.UndoCount(), 2u);
    history.Undo();
    const tagEDITSTEP step = history.Undo();
    EXPECT_EQ(step.Edits.size(), 3u);
    EXPECT_TRUE(IsFactory());
    history.Redo();
    EXPECT_EQ(model.Working().Group[0].Key[2], 31);
    EXPECT_NE(model.Working().OSDEnabled, factory.OSDEnabled);
}

TEST_F(EditHistoryTest, AMacroKeyReconversionIsNotAStep)
{
    model.SetKey(1, 30);
    model.ReconvertMacroKeys([](tagCONFIGDATA& cfg) { cfg.Group[0].MacroKey[2].KeyNumber = 3; });
    EXPECT_EQ(history.UndoCount(), 1u);
    history.Undo();
    EXPECT_EQ(model.Working().Group[0].MacroKey[2].KeyNumber, 3) << "the conversion stays";
    EXPECT_EQ(model.Working().Group[0].Key[1], factory.Group[0].Key[1]);
}

TEST_F(EditHistoryTest, WhatTheNextStepsAreChangesTheRevisionAndADragsColoursDoNot)
{
    EXPECT_EQ(history.NextUndo(), nullptr);
    EXPECT_EQ(history.NextRedo(), nullptr);
    unsigned seen = history.Revision();
    const auto changed = [&] {
        const bool moved = history.Revision() != seen;
        seen = history.Revision();
        return moved;
    };
    model.SetKey(4, 30);
    EXPECT_TRUE(changed());
    ASSERT_NE(history.NextUndo(), nullptr);
    EXPECT_EQ(history.NextUndo()->Edits.front().Kind, EditKind::Key);
    model.BeginGesture();
    model.SetLedColor(0x10);
    EXPECT_TRUE(changed()) << "the drag's step";
    model.SetLedColor(0x20);
    model.SetLedColor(0x30);
    EXPECT_FALSE(changed()) << "its later colours join it";
    model.EndGesture();
    EXPECT_EQ(history.NextUndo()->Edits.front().Kind, EditKind::LedColor);

    history.Undo();
    EXPECT_TRUE(changed());
    EXPECT_EQ(history.NextRedo()->Edits.front().Kind, EditKind::LedColor);
    EXPECT_EQ(history.NextUndo()->Edits.front().Kind, EditKind::Key);
    history.Redo();
    EXPECT_TRUE(changed());
    EXPECT_EQ(history.NextRedo(), nullptr);
    history.Undo();
    changed();
    // A new edit drops the step that could be made again, though nothing
    // else would show it.
    model.ToggleOsd();
    EXPECT_TRUE(changed());
    EXPECT_EQ(history.NextRedo(), nullptr);
    history.Undo();
    history.Undo();
    EXPECT_EQ(history.NextUndo(), nullptr);
    changed();
    history.Undo();
    EXPECT_FALSE(changed()) << "nothing to undo changes nothing";

    // At the limit, a new step replaces the oldest one: the count stays,
    // the step offered is new.
    EditModel small;
    small.Load(factory);
    EditHistory limited(small, 2);
    small.SetKey(0, 20);
    small.SetKey(1, 21);
    const unsigned full = limited.Revision();
    small.ToggleOsd();
    EXPECT_EQ(limited.UndoCount(), 2u);
    EXPECT_NE(limited.Revision(), full);
    EXPECT_EQ(limited.NextUndo()->Edits.front().Kind, EditKind::Osd);
}
