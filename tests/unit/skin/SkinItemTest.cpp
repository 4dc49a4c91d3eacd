// Item strings of the skin files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SkinItem.h"

namespace {

struct ItemCase {
    const wchar_t* value;
    const wchar_t* name;
    RECT rect;
    const wchar_t* caption;
    BOOL checked;
};

TEST(ParseSkinItem, FieldsOfTheItemString)
{
    const ItemCase cases[] = {
        {L"a,1,2,3,4,Hello,TRUE", L"a", {1, 2, 4, 6}, L"Hello", TRUE},
        {L"a,1,2,3,4,Hello,FALSE", L"a", {1, 2, 4, 6}, L"Hello", FALSE},
        // "TRUE" anywhere after the first comma checks the item.
        {L"a,1,2,3,4,TRUE COLOR,FALSE", L"a", {1, 2, 4, 6}, L"TRUE COLOR", TRUE},
        {L"a,1,2,3,4,Hello,true", L"a", {1, 2, 4, 6}, L"Hello", FALSE},
        // The caption is always the second-to-last field.
        {L"a,1,2,3,4,x,y,FALSE", L"a", {1, 2, 4, 6}, L"y", FALSE},
        {L"a,1,2,3,4,Hello", L"a", {1, 2, 4, 6}, L"4", FALSE},
        {L"a,1,2,3,4", L"a", {1, 2, 4, 6}, L"3", FALSE},
        {L"a,1,2,3,4,,FALSE", L"a", {1, 2, 4, 6}, L"", FALSE},
        // Leaving out the name shifts every field.
        {L"5,6,7,8", L"5", {6, 7, 14, 7}, L"7", FALSE},
        {L"abc", L"", {0, 0, 0, 0}, L"", FALSE},
        {L"", L"", {0, 0, 0, 0}, L"", FALSE},
        {L"Enter,500,200,60,40,,FALSE", L"Enter", {500, 200, 560, 240}, L"", FALSE},
        {L"n,-5,-6,10,20,Cap,TRUE", L"n", {-5, -6, 5, 14}, L"Cap", TRUE},
        // Blanks before a number are skipped; reading stops at the first
        // field that is not a number.
        {L"n, 3, 4,5,6,c,f", L"n", {3, 4, 8, 10}, L"c", FALSE},
        {L"n,1,2,x,4,c,TRUE", L"n", {1, 2, 1, 2}, L"c", TRUE},
        {L"n,1 ,2,3,4,c,f", L"n", {1, 0, 1, 0}, L"c", FALSE},
    };
    for (const auto& c : cases) {
        tagSKINITEM item;
        EXPECT_EQ(ParseSkinItem(c.value, &item), 1);
        SCOPED_TRACE(testing::Message() << "value " << testing::PrintToString(std::wstring(c.value)));
        EXPECT_STREQ(item.szName, c.name);
        EXPECT_EQ(item.rcItem.left, c.rect.left);
        EXPECT_EQ(item.rcItem.top, c.rect.top);
        EXPECT_EQ(item.rcItem.right, c.rect.right);
        EXPECT_EQ(item.rcItem.bottom, c.rect.bottom);
        EXPECT_STREQ(item.szCaption, c.caption);
        EXPECT_EQ(item.bChecked, c.checked);
    }
}

TEST(ParseSkinItem, ZeroFillsWhatWasThere)
{
    tagSKINITEM item;
    std::memset(&item, 0xCC, sizeof item);
    ParseSkinItem(L"abc", &item);
    tagSKINITEM zero = {};
    EXPECT_EQ(std::memcmp(&item, &zero, sizeof item), 0);
}

TEST(ParseSkinItem, OverlongNameAndCaptionAreCutToTheirFields)
{
    std::wstring name(60, L'n');
    std::wstring caption(150, L'c');
    tagSKINITEM item;
    ParseSkinItem(name + L",1,2,3,4," + caption + L",TRUE", &item);
    EXPECT_EQ(std::wstring(item.szName), std::wstring(39, L'n'));
    EXPECT_EQ(std::wstring(item.szCaption), std::wstring(99, L'c'));
    EXPECT_EQ(item.rcItem.right, 4);
    EXPECT_TRUE(item.bChecked);
}

TEST(ParseSkinItem, HugeNumbersWrapInsteadOfOverflowing)
{
    tagSKINITEM item;
    ParseSkinItem(L"n,2147483647,0,1,0,c,f", &item);
    EXPECT_EQ(item.rcItem.left, 2147483647);
    EXPECT_EQ(item.rcItem.right, -2147483647 - 1);
}

} // namespace
