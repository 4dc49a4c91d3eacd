// The bitmap menu's item list, row geometry, cascade placement and the
// packing of the choice messages.
#include <gtest/gtest.h>

#include <string>

#include "skin/BmpMenu.h"

namespace {

TEST(BmpMenuItemList, ItemsAreAddedInOrderWithTheirSubItems)
{
    CBmpMenuItemList list;
    EXPECT_TRUE(list.AppendItem(L"one", 1));
    EXPECT_TRUE(list.AppendItem(L"two", 2));
    EXPECT_TRUE(list.AppendSubItem(1, L"two-a", 21));
    EXPECT_TRUE(list.AppendSubItem(1, L"two-b", 22));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_STREQ(list[0].szText, L"one");
    EXPECT_EQ(list[0].bHasSubItems, 0);
    EXPECT_TRUE(list[0].SubItems.empty());
    EXPECT_EQ(list[1].bHasSubItems, 1);
    EXPECT_EQ(list[1].bSubMenuOpen, 0);
    ASSERT_EQ(list[1].SubItems.size(), 2u);
    EXPECT_STREQ(list[1].SubItems[1].szText, L"two-b");
    EXPECT_EQ(list[1].SubItems[1].nID, 22);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(BmpMenuItemList, TextIsCutToTheRecordAndNullIsEmpty)
{
    CBmpMenuItemList list;
    std::wstring longText(400, L'x');
    ASSERT_TRUE(list.AppendItem(longText.c_str(), 1));
    ASSERT_TRUE(list.AppendItem(nullptr, 2));
    ASSERT_TRUE(list.AppendSubItem(0, longText.c_str(), 3));
    EXPECT_EQ(std::wstring(list[0].szText), std::wstring(BMPMENU_TEXT_LENGTH - 1, L'x'));
    EXPECT_EQ(std::wstring(list[0].SubItems[0].szText).size(), static_cast<size_t>(BMPMENU_TEXT_LENGTH - 1));
    EXPECT_STREQ(list[1].szText, L"");
}

TEST(BmpMenuItemList, RefusesItemsBeyondTwentyAndSubItemsOfNoItem)
{
    CBmpMenuItemList list;
    EXPECT_FALSE(list.AppendSubItem(0, L"orphan", 1)); // no items at all
    for (int i = 0; i < BMPMENU_MAX_ITEMS; ++i)
        ASSERT_TRUE(list.AppendItem(L"item", i));
    EXPECT_FALSE(list.AppendItem(L"21st", 99));
    EXPECT_EQ(list.Count(), BMPMENU_MAX_ITEMS);

    for (int index : {-1, BMPMENU_MAX_ITEMS, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(list.AppendSubItem(index, L"orphan", 1));
    }
    for (int j = 0; j < BMPMENU_MAX_ITEMS; ++j)
        ASSERT_TRUE(list.AppendSubItem(4, L"sub", j));
    EXPECT_FALSE(list.AppendSubItem(4, L"21st sub", 99));
    EXPECT_EQ(list[4].SubItems.size(), static_cast<size_t>(BMPMENU_MAX_ITEMS));
    // The refusal leaves every other record as it was.
    for (int i = 0; i < BMPMENU_MAX_ITEMS; ++i)
        EXPECT_EQ(list[i].bHasSubItems, i == 4 ? 1 : 0);
}

struct RowCase {
    int index, count, width, height;
    RECT expected;
};

TEST(BmpMenuGeometry, RowsAreEqualSlicesWithAPixelFreeAboveAndBelow)
{
    const RowCase cases[] = {
        {0, 4, 80, 100, {0, 1, 80, 24}},  {2, 4, 80, 100, {0, 51, 80, 74}},
        {3, 4, 80, 100, {0, 76, 80, 99}}, {2, 3, 50, 100, {0, 67, 50, 98}}, // 33-pixel rows, the last pixel left over
        {0, 1, 50, 40, {0, 1, 50, 39}},   {19, 20, 50, 10, {0, 1, 50, 1}},  // rows too low: empty, not inverted
        {0, 0, 50, 100, {0, 0, 50, 0}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count << " on " << c.height);
        RECT rc = BmpMenuItemRect(c.index, c.count, c.width, c.height);
        EXPECT_EQ(rc.left, c.expected.left);
        EXPECT_EQ(rc.top, c.expected.top);
        EXPECT_EQ(rc.right, c.expected.right);
        EXPECT_EQ(rc.bottom, c.expected.bottom);
    }
}

TEST(BmpMenuGeometry, CascadeRowsAreThirteenHighEveryFifteen)
{
    RECT r0 = BmpSubMenuItemRect(0, 60);
    RECT r3 = BmpSubMenuItemRect(3, 60);
    EXPECT_EQ(r0.top, 1);
    EXPECT_EQ(r0.bottom, 14);
    EXPECT_EQ(r3.top, 46);
    EXPECT_EQ(r3.bottom, 59);
    EXPECT_EQ(r3.right, 60);
    EXPECT_EQ(BmpSubMenuHeight(3), 46);
}

TEST(BmpMenuGeometry, ACascadeTakesItsMenusRowHeightWhenItsSheetHoldsIt)
{
    // The 26-pixel rows of a menu over a sheet of six such rows.
    const RECT r2 = BmpSubMenuItemRect(2, 200, 26);
    EXPECT_EQ(r2.top, 53);
    EXPECT_EQ(r2.bottom, 77);
    EXPECT_EQ(BmpSubMenuHeight(6, 26), 157);
    struct Case {
        int rowHeight, count, sheetHeight, pitch;
    } cases[] = {
        {26, 6, 156, 26}, // the sheet reaches the last row's bottom
        {26, 6, 155, 15}, // one pixel short
        {26, 3, 157, 26}, // fewer items than the sheet has rows
        {26, 6, 91, 15},  // an older sheet of 15-pixel rows
        {26, 7, 157, 15}, // more items than the sheet can show
        {12, 3, 157, 15}, // a menu lower than the fixed rows
        {26, 0, 157, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BmpCascadePitch(c.rowHeight, c.count, c.sheetHeight), c.pitch)
            << c.rowHeight << " " << c.count << " " << c.sheetHeight;
}

struct CascadeCase {
    const char* name;
    int menuX, subWidth, screenWidth;
    int expectedX;
};

TEST(BmpMenuGeometry, CascadeFlipsLeftWhenItsRightEdgeWouldPassTheScreen)
{
    const CascadeCase cases[] = {
        {"room on the right", 100, 60, 1024, 180},
        {"exactly fits", 884, 60, 1024, 964},
        {"one pixel too wide", 885, 60, 1024, 825},
        {"far past the edge", 1000, 60, 1024, 940},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        POINT pt = BmpCascadePosition(POINT{c.menuX, 50}, 80, 25, 2, c.subWidth, c.screenWidth);
        EXPECT_EQ(pt.x, c.expectedX);
        EXPECT_EQ(pt.y, 100);
    }
}

TEST(BmpMenuMessages, IndexesAndLowSixteenBitsOfBothIdsArePacked)
{
    EXPECT_EQ(BmpMenuSelectWParam(2, 0), static_cast<WPARAM>(0x00020000));
    EXPECT_EQ(BmpMenuSelectWParam(1, 3), static_cast<WPARAM>(0x00010003));
    EXPECT_EQ(static_cast<DWORD>(BmpMenuSelectLParam(0x12345, 0)), 0x23450000u);
    EXPECT_EQ(static_cast<DWORD>(BmpMenuSelectLParam(22, 0x10042)), 0x00160042u);
    EXPECT_EQ(static_cast<DWORD>(BmpMenuSelectLParam(-1, -1)), 0xFFFFFFFFu);
    EXPECT_EQ(WM_BMPMENU_SUBSELECT, 0x500u);
    EXPECT_EQ(WM_BMPMENU_SELECT, 0x501u);
}

} // namespace
