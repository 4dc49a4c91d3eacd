// Item strings of the skin files. Built for Windows and for the native
// sanitizer build alike.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "skin/SkinItem.h"

namespace {

struct ItemCase {
    const wchar_t* value;
    const wchar_t* name;
    SKINRECT rect;
    const wchar_t* caption;
    bool checked;
};

TEST(ParseSkinItem, FieldsOfTheItemString)
{
    const ItemCase cases[] = {
        {L"a,1,2,3,4,Hello,TRUE", L"a", {1, 2, 4, 6}, L"Hello", true},
        {L"a,1,2,3,4,Hello,FALSE", L"a", {1, 2, 4, 6}, L"Hello", false},
        // "TRUE" anywhere after the first comma checks the item.
        {L"a,1,2,3,4,TRUE COLOR,FALSE", L"a", {1, 2, 4, 6}, L"TRUE COLOR", true},
        {L"a,1,2,3,4,Hello,true", L"a", {1, 2, 4, 6}, L"Hello", false},
        // The caption is always the second-to-last field.
        {L"a,1,2,3,4,x,y,FALSE", L"a", {1, 2, 4, 6}, L"y", false},
        {L"a,1,2,3,4,Hello", L"a", {1, 2, 4, 6}, L"4", false},
        {L"a,1,2,3,4", L"a", {1, 2, 4, 6}, L"3", false},
        {L"a,1,2,3,4,,FALSE", L"a", {1, 2, 4, 6}, L"", false},
        // Leaving out the name shifts every field.
        {L"5,6,7,8", L"5", {6, 7, 14, 7}, L"7", false},
        {L"abc", L"", {0, 0, 0, 0}, L"", false},
        {L"", L"", {0, 0, 0, 0}, L"", false},
        {L"Enter,500,200,60,40,,FALSE", L"Enter", {500, 200, 560, 240}, L"", false},
        {L"n,-5,-6,10,20,Cap,TRUE", L"n", {-5, -6, 5, 14}, L"Cap", true},
        // Blanks before a number are skipped; reading stops at the first
        // field that is not a number.
        {L"n, 3, 4,5,6,c,f", L"n", {3, 4, 8, 10}, L"c", false},
        {L"n,1,2,x,4,c,TRUE", L"n", {1, 2, 1, 2}, L"c", true},
        {L"n,1 ,2,3,4,c,f", L"n", {1, 0, 1, 0}, L"c", false},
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
        EXPECT_EQ(item.bChecked, c.checked ? 1 : 0);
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
    // Lengths on both sides of each field's last character.
    for (size_t length : {38, 39, 40, 60, 98, 99, 100, 150, 5000}) {
        SCOPED_TRACE(testing::Message() << length << " characters");
        std::wstring name(length, L'n');
        std::wstring caption(length, L'c');
        tagSKINITEM item;
        ParseSkinItem(name + L",1,2,3,4," + caption + L",TRUE", &item);
        EXPECT_EQ(std::wstring(item.szName), name.substr(0, SKIN_NAME_LENGTH - 1));
        EXPECT_EQ(std::wstring(item.szCaption), caption.substr(0, SKIN_CAPTION_LENGTH - 1));
        EXPECT_EQ(item.rcItem.right, 4);
        EXPECT_TRUE(item.bChecked);
    }
}

TEST(ParseSkinItem, HugeNumbersWrapInsteadOfOverflowing)
{
    // Numbers and sums past 32 bits keep their low 32 bits, as on the
    // platform the skins were made for.
    const struct {
        const wchar_t* value;
        SKINRECT rect;
    } cases[] = {
        {L"n,2147483647,0,1,0,c,f", {2147483647, 0, -2147483647 - 1, 0}},
        {L"n,-2147483648,0,-1,0,c,f", {-2147483647 - 1, 0, 2147483647, 0}},
        {L"n,4294967297,4294967295,0,1,c,f", {1, -1, 1, 0}},
        {L"n,99999999999999999999999999999,1,2,3", {-1610612737, 1, -1610612735, 4}},
        {L"n,-4294967296,00000000000000000007,0,0", {0, 7, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << testing::PrintToString(std::wstring(c.value)));
        tagSKINITEM item;
        ParseSkinItem(c.value, &item);
        EXPECT_EQ(item.rcItem.left, c.rect.left);
        EXPECT_EQ(item.rcItem.top, c.rect.top);
        EXPECT_EQ(item.rcItem.right, c.rect.right);
        EXPECT_EQ(item.rcItem.bottom, c.rect.bottom);
    }
}

TEST(ParseSkinItem, ThousandsOfCommasOrNone)
{
    tagSKINITEM item;
    ParseSkinItem(L"n,1,2,3,4" + std::wstring(5000, L',') + L"TRUE", &item);
    EXPECT_STREQ(item.szName, L"n");
    EXPECT_EQ(item.rcItem.right, 4);
    EXPECT_STREQ(item.szCaption, L"");
    EXPECT_TRUE(item.bChecked);

    // Without a comma there is no name and no caption, however long the text.
    ParseSkinItem(std::wstring(5000, L'7') + L"TRUE", &item);
    EXPECT_STREQ(item.szName, L"");
    EXPECT_STREQ(item.szCaption, L"");
    EXPECT_TRUE(item.bChecked);
}

} // namespace
