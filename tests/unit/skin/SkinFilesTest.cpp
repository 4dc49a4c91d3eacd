// Where skin files and images are looked for, and reading items from them.
#include <gtest/gtest.h>

#include <cstring>

#include "model/DataFolder.h"
#include "skin/SkinFiles.h"
#include "SkinFixtures.h"

namespace {

TEST(SkinFiles, PathsLieInTheSkinsFolderOfTheProgram)
{
    std::wstring previous = GetProgramFolder();
    SetProgramFolder(L"C:\\Program Files\\Strixon");
    EXPECT_EQ(GetSkinFolder(), L"C:\\Program Files\\Strixon\\skins\\");
    EXPECT_EQ(GetSkinIniPath(SKIN_WARN), L"C:\\Program Files\\Strixon\\skins\\skin_warn.ini");
    EXPECT_EQ(GetSkinImagePath(L"sub\\menu_n.png"), L"C:\\Program Files\\Strixon\\skins\\sub\\menu_n.png");
    EXPECT_EQ(GetSkinImagePath(L""), GetSkinFolder());
    SetProgramFolder(previous);
}

TEST(SkinFiles, ItemsAndTextsAreReadByNumber)
{
    skintest::SkinFolder folder;
    folder.WriteText(L"skin_x.ini", "[BUTTONPOS]\r\n7=ok,1,2,3,4,OK,TRUE\r\n[WARNSTRING]\r\n5=Clear the list?\r\n");
    std::wstring ini = GetSkinIniPath(L"skin_x");
    tagSKINITEM item = ReadSkinItem(ini, SKIN_SECTION_BUTTONPOS, 7);
    EXPECT_STREQ(item.szName, L"ok");
    EXPECT_EQ(item.rcItem.right, 4);
    EXPECT_TRUE(item.bChecked);
    EXPECT_EQ(ReadSkinText(ini, SKIN_SECTION_WARNSTRING, 5), L"Clear the list?");
    EXPECT_EQ(ReadSkinText(ini, SKIN_SECTION_WARNSTRING, 1), L"");
    EXPECT_EQ(ReadSkinText(ini, SKIN_SECTION_BUTTONSTRING, 1, L"Profile"), L"Profile");

    tagSKINITEM zero = {};
    for (const std::wstring& file : {ini, GetSkinIniPath(L"missing")}) {
        tagSKINITEM missing = ReadSkinItem(file, SKIN_SECTION_BUTTONPOS, 8);
        EXPECT_EQ(std::memcmp(&missing, &zero, sizeof zero), 0);
    }
}

} // namespace
