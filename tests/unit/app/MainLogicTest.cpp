#include <gtest/gtest.h>

#include <cstring>

#include "input/KeyCodes.h"
#include "app/MainLogic.h"
#include "model/ModelConstants.h"

TEST(SwatchTable, EntriesAreRgbInTheRecordsByteOrder)
{
    struct Case {
        int j;
        uint32_t color;
    } cases[] = {
        {0, 0x8080FF},  {5, 0xFB8000},  // 0,128,251: not 0,128,255
        {8, 0x0000FF},  {34, 0x044000}, // 0,64,4: not 0,64,0
        {40, 0x000000}, {47, 0xFFFFFF}, {28, 0xFF0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwatchColor(c.j), c.color) << "swatch " << c.j;
    EXPECT_EQ(SwatchColor(-1), 0u);
    EXPECT_EQ(SwatchColor(kSwatchCount), 0u);
}

TEST(SwatchGrid, EightColumnsOfTwentyTwoByTwenty)
{
    tagPIXELRECT first = SwatchRect(0);
    EXPECT_EQ(first.left, 68);
    EXPECT_EQ(first.top, 327);
    EXPECT_EQ(first.right, 90);
    EXPECT_EQ(first.bottom, 347);
    tagPIXELRECT nine = SwatchRect(9);
    EXPECT_EQ(nine.left, 94);
    EXPECT_EQ(nine.top, 349);
    EXPECT_EQ(nine.right, 116);
    EXPECT_EQ(nine.bottom, 369);
    tagPIXELRECT last = SwatchRect(47);
    EXPECT_EQ(last.left, 68 + 26 * 7);
    EXPECT_EQ(last.top, 327 + 22 * 5);
}

TEST(Pages, EveryPageControlGroupBelongsToOnePageAndUnknownIdsDrawTheKeyPage)
{
    int perPage[kPageCount] = {};
    for (PageControls c : kAllPageControls) {
        ASSERT_TRUE(IsPageId(PageOf(c)));
        ++perPage[PageIndex(PageOf(c))];
    }
    EXPECT_EQ(perPage[0], 4); // Enter key, key buttons, labels, pictures
    EXPECT_EQ(perPage[1], 3);
    EXPECT_EQ(perPage[2], 3);
    EXPECT_EQ(perPage[3], 4);
    EXPECT_EQ(PageIndex(PAGE_COLOR), 3);
    EXPECT_EQ(PageIndex(0), 0);
    EXPECT_EQ(PageIndex(PAGE_COLOR + 1), 0);
    EXPECT_FALSE(IsPageId(PAGE_MAIN - 1));
}

TEST(GroupRows, RowsAndProgramColumnsHitTest)
{
    struct Case {
        int x, y, row, program;
    } cases[] = {
        {58, 207, 0, -1},  {735, 229, 0, -1},  {300, 220, 0, 0},   {300, 230, -1, -1}, // gap between rows
        {270, 232, 1, 1},  {569, 254, 1, 1},   {570, 254, 1, -1},  {100, 270, 2, -1},
        {57, 220, -1, -1}, {736, 220, -1, -1}, {300, 280, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
        EXPECT_EQ(ProgramColumnAt(c.x, c.y), c.program) << c.x << "," << c.y;
    }
    EXPECT_EQ(GroupRowRect(2).bottom, 280);
    EXPECT_EQ(GroupNameRect(1).right, 270);
}

TEST(GroupRows, TextsOfNameAndProgramColumns)
{
    EXPECT_EQ(GroupRowName(L"Profile", 1), L"   Profile 2");
    EXPECT_EQ(GroupRowName(L"", 0), L"    1");
    tagGROUPCONFIG g{};
    EXPECT_EQ(GroupRowProgram(g), L"...");
    SetStringField(g.App, L"game.exe");
    EXPECT_EQ(GroupRowProgram(g), L"game.exe");
}

TEST(Paths, ProgramLabelAndFileName)
{
    EXPECT_EQ(ProgramLabel(L"C:\\Tools\\Run.exe"), L"Run");
    EXPECT_EQ(ProgramLabel(L"C:\\a.b\\noext"), L"noext");
    EXPECT_EQ(ProgramLabel(L""), L"");
    EXPECT_EQ(FileNameOfPath(L"C:\\Games\\game.exe"), L"game.exe");
    EXPECT_EQ(FileNameOfPath(L"game.exe"), L"game.exe");
}

TEST(FunctionLabels, ProgramMacroAndSkinTexts)
{
    auto skin = [](int n) { return L"text" + std::to_wstring(n); };
    tagMACROKEY key{};
    SetStringField(key.Path, L"C:\\Tools\\Run.exe");
    SetStringField(key.MacroName, L"combo");
    key.ButtonFunc = kButtonFuncProgram;
    EXPECT_EQ(FunctionLabelText(key, skin), L"Run");
    key.ButtonFunc = kButtonFuncMacro;
    EXPECT_EQ(FunctionLabelText(key, skin), L"combo");
    key.ButtonFunc = 5;
    EXPECT_EQ(FunctionLabelText(key, skin), L"text5");
    // A file may bring any byte; it is shown by its own number, never indexing a table.
    key.ButtonFunc = 0xFF;
    EXPECT_EQ(FunctionLabelText(key, skin), L"text255");
}

TEST(KeyTooltips, ProfileKeysShowTheProfileWordOthersTheKeyName)
{
    const int code = KeyCodeTable[10].Code;
    EXPECT_EQ(KeyTooltip(0, code, L"Profile"), KeyCodeName(code));
    EXPECT_FALSE(KeyTooltip(0, code, L"Profile").empty());
    for (int p : {74, 91, 93})
        EXPECT_EQ(KeyTooltip(p, 2, L"Profile"), L"Profile 2");
    EXPECT_EQ(KeyTooltip(74, 0, L"Profile"), L"");
    EXPECT_EQ(KeyTooltip(5, 0, L"Profile"), L"");
}

TEST(ColorEdits, DigitsUpTo255AndTheCorrection)
{
    struct Case {
        const wchar_t* text;
        int value;
        bool corrected;
    } cases[] = {
        {L"", 0, false},
        {L"0", 0, false},
        {L"128", 128, false},
        {L"255", 255, false},
        {L"256", 255, true},
        {L"300", 255, true},
        {L"999", 255, true},
        {L"x12", 0, false},
        {L"12x", 12, false},
        {L"007", 7, false},
        {L"99999999999999999999", 255, true},
    };
    for (const Case& c : cases) {
        tagCOLOREDIT e = ParseColorEdit(c.text);
        EXPECT_EQ(e.Value, c.value) << "'" << testing::PrintToString(std::wstring(c.text)) << "'";
        EXPECT_EQ(e.Corrected, c.corrected);
    }
}

TEST(ColorEdits, ComponentsRoundTrip)
{
    const uint32_t c = ColorFromComponents(1, 2, 3);
    EXPECT_EQ(c, 0x030201u);
    EXPECT_EQ(RedOf(c), 1);
    EXPECT_EQ(GreenOf(c), 2);
    EXPECT_EQ(BlueOf(c), 3);
}

TEST(Paths, HelpPageBesideTheProgram)
{
    EXPECT_EQ(HelpPagePath(L"C:\\Program Files\\Strixon\\StrixonCfg.exe"),
              L"C:\\Program Files\\Strixon\\Help\\UserInterfaceSetupGuide.html");
    EXPECT_EQ(HelpPagePath(L"StrixonCfg.exe"), L"\\Help\\UserInterfaceSetupGuide.html");
}

TEST(MainWindowSkin, UsableOnlyWhenAButtonThatClosesItLiesOnTheSheet)
{
    const tagPIXELRECT close = {858, 11, 888, 37};
    const tagPIXELRECT none = {0, 0, 0, 0};
    struct Case {
        int width, height;
        std::vector<tagPIXELRECT> closers;
        bool usable;
    } cases[] = {
        {900, 580, {none, none, close}, true},      {0, 0, {none, none, close}, false}, // no picture
        {1, 1, {none, none, close}, false},                                             // a single pixel
        {880, 580, {none, none, close}, false},     // the close button hangs off the edge
        {900, 580, {none, none, none}, false},      // nothing closes it
        {900, 580, {{-5, 0, 20, 20}}, false},       // above or left of the window
        {900, 580, {none, {10, 10, 60, 30}}, true}, // cancel alone will do
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUsableMainWindow(c.width, c.height, c.closers), c.usable) << c.width << " x " << c.height;
}
