// Loading a whole record (a kept version, a whole set-up) into the working
// copy: one edit, sanitised, taken back whole by its inverse.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"

TEST(EditOperations, LoadingAWholeRecordIsOneEditThatItsInverseTakesBackWhole)
{
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    EditModel model;
    model.Load(loaded);
    int steps = 0;
    tagEDIT inverse;
    model.OnEdit([&](const tagEDIT&, const tagEDIT& undo) {
        ++steps;
        inverse = undo;
    });
    const tagCONFIGDATA before = model.Working();
    tagCONFIGDATA other = before;
    other.Profile = 2;
    other.OSDEnabled = !other.OSDEnabled;
    other.TrayEnabled = !other.TrayEnabled;
    other.Group[0].Key[3] = 65;
    other.Group[2].WinKey = !other.Group[2].WinKey;
    other.Group[1].LEDState[0] = 99; // out of range: the factory value instead

    model.LoadAll(other);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(model.Working().Profile, 2);
    EXPECT_EQ(model.Working().Group[0].Key[3], 65);
    EXPECT_EQ(model.Working().Group[2].WinKey, other.Group[2].WinKey);
    EXPECT_EQ(model.Working().Group[1].LEDState[0], before.Group[1].LEDState[0]);
    EXPECT_EQ(model.Working().TrayEnabled, before.TrayEnabled) << "no page edits the tray setting";
    EXPECT_TRUE(model.GroupDiffers(0));
    EXPECT_TRUE(model.GroupDiffers(2));
    EXPECT_FALSE(model.GroupDiffers(1));
    EXPECT_TRUE(model.HasUnapplied());

    ASSERT_EQ(model.Perform(inverse), EditOutcome::Changed);
    EXPECT_EQ(std::memcmp(&model.Working(), &before, sizeof before), 0);
    EXPECT_FALSE(model.HasUnapplied());
    // The same record again, and a record that is not there, are no step.
    model.LoadAll(before);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(model.Perform({EditKind::WholeRecord, 0, 0, std::shared_ptr<const tagCONFIGDATA>()}),
              EditOutcome::Refused);
}
