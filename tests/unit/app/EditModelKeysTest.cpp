#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"

namespace {

// The current group has two remapped keys, a programmable key, a colour and
// a Windows-key lock of its own; the other groups have a remapped key each.
EditModel EditedModel()
{
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    loaded.Profile = 1;
    loaded.Group[1].Key[5] = 30;
    loaded.Group[1].Key[74] = 2;
    loaded.Group[1].MacroKey[0].ButtonFunc = 3;
    loaded.Group[1].LedColor = 0x123456;
    loaded.Group[1].WinKey = 1;
    loaded.Group[0].Key[5] = 31;
    loaded.Group[2].Key[9] = 32;
    EditModel model;
    model.Load(loaded);
    return model;
}

} // namespace

TEST(EditModelResetKeys, ClearsEveryKeyOfTheCurrentGroupOnlyAsOneUndoableStep)
{
    EditModel model = EditedModel();
    const tagCONFIGDATA before = model.Working();
    std::vector<tagEDIT> inverses;
    model.OnEdit([&](const tagEDIT&, const tagEDIT& inverse) { inverses.push_back(inverse); });

    model.ResetKeys();

    ASSERT_EQ(inverses.size(), 1u) << "one step for the whole table";
    const tagGROUPCONFIG& g = model.Working().Group[1];
    for (int p = 0; p < kKeyCount; ++p)
        EXPECT_EQ(g.Key[p], 0) << "key " << p;
    EXPECT_EQ(g.MacroKey[0].ButtonFunc, 3) << "programmable keys are not keys of the table";
    EXPECT_EQ(g.LedColor, 0x123456);
    EXPECT_EQ(g.WinKey, 1);
    EXPECT_EQ(model.Working().Group[0].Key[5], 31) << "other groups keep theirs";
    EXPECT_EQ(model.Working().Group[2].Key[9], 32);
    EXPECT_TRUE(model.GroupDiffers(1));

    // Its inverse brings back the whole table exactly, and nothing is left
    // unapplied.
    EXPECT_EQ(model.Perform(inverses[0]), EditOutcome::Changed);
    EXPECT_EQ(std::memcmp(&model.Working(), &before, sizeof before), 0);
    EXPECT_FALSE(model.HasUnapplied());
}

TEST(EditModelResetKeys, ATableWithNothingRemappedMakesNoStep)
{
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    EditModel model;
    model.Load(loaded);
    int steps = 0;
    model.OnEdit([&](const tagEDIT&, const tagEDIT&) { ++steps; });
    const unsigned revision = model.WorkingRevision();
    model.ResetKeys();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(model.WorkingRevision(), revision);
    EXPECT_FALSE(model.HasUnapplied());
}
