// Where a list item's icon and text go, how it is filled and which colour
// its text takes, over the item data, modes, actions and states.
#include <gtest/gtest.h>

#include "skin/ListBoxEx.h"

namespace {

struct LayoutCase {
    ULONG_PTR data;
    BOOL noIndent;
    int iconWidth;
    bool drawIcon;
    int textX;
};

TEST(ListItemLayout, IconAndTextOffsetsFollowTheDataAndIndent)
{
    const LayoutCase cases[] = {
        {137, FALSE, 16, true, 32}, {136, TRUE, 16, true, 16}, {0, FALSE, 16, false, 8},   {0, TRUE, 16, false, 0},
        {1, FALSE, 16, false, 32},  {1, TRUE, 16, false, 16},  {137, FALSE, 24, true, 40}, {0, FALSE, 24, false, 8},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "data " << c.data << " noIndent " << c.noIndent << " icon " << c.iconWidth);
        tagLISTITEMLAYOUT layout = ListItemLayout(c.data, c.iconWidth, c.noIndent);
        EXPECT_EQ(layout.drawIcon, c.drawIcon);
        EXPECT_EQ(layout.textX, c.textX);
        EXPECT_EQ(layout.iconX, 5);
    }
}

struct FillCase {
    BOOL selectMode;
    UINT action;
    UINT state;
    bool pointerInside;
    ListItemFill fill;
};

TEST(ListItemFill, SelectionModeLightsTheSelectionHoverModeThePointer)
{
    const FillCase cases[] = {
        {TRUE, ODA_DRAWENTIRE, ODS_SELECTED, false, ListItemFill::Highlight},
        {TRUE, ODA_SELECT, ODS_SELECTED, false, ListItemFill::Highlight},
        {TRUE, ODA_SELECT, 0, false, ListItemFill::Background},
        {TRUE, ODA_DRAWENTIRE, 0, true, ListItemFill::None},
        {TRUE, ODA_FOCUS, ODS_FOCUS, false, ListItemFill::None},
        {FALSE, ODA_DRAWENTIRE, ODS_SELECTED, false, ListItemFill::Background},
        {FALSE, ODA_DRAWENTIRE, 0, true, ListItemFill::Highlight},
        {FALSE, ODA_SELECT, 0, false, ListItemFill::Background},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.selectMode << " action " << c.action << " state " << c.state
                                        << " inside " << c.pointerInside);
        EXPECT_EQ(ListItemFillFor(c.selectMode, c.action, c.state, c.pointerInside), c.fill);
    }
}

struct ColourCase {
    UINT action;
    UINT state;
    COLORREF expected;
};

TEST(ListItemTextColor, FocusedSelectionAndDisabledRules)
{
    const COLORREF text = 1, selected = 2, disabled = 3;
    const ColourCase cases[] = {
        {ODA_DRAWENTIRE, 0, text},
        {ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS, text},
        {ODA_FOCUS, ODS_SELECTED, text},
        {ODA_FOCUS, ODS_FOCUS, text},
        {ODA_FOCUS, ODS_SELECTED | ODS_FOCUS, selected},
        {ODA_FOCUS | ODA_SELECT, ODS_SELECTED | ODS_FOCUS, selected},
        {ODA_FOCUS, ODS_SELECTED | ODS_FOCUS | ODS_DISABLED, disabled},
        {ODA_DRAWENTIRE, ODS_DISABLED, disabled},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " state " << c.state);
        EXPECT_EQ(ListItemTextColor(c.action, c.state, text, selected, disabled), c.expected);
    }
}

} // namespace
