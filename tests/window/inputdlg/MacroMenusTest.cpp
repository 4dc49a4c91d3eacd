// The macro-name and delay pop-ups: size and place, scrolling beyond six
// rows, and the message a choice posts to the owner.
#include <gtest/gtest.h>

#include "model/DataFolder.h"
#include "DialogFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "inputdlg/MacroMenus.h"
#include "TestSupport.h"

#include <vector>

using namespace dlgtest;

namespace {

class MacroMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr,
                                nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(owner); }

    void MakeMacros(int count)
    {
        tagMACROBUFFER empty;
        ClearMacroBuffer(empty);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(WriteMacroFile(L"m" + std::to_wstring(i), empty), MacroFileResult::Ok);
        ASSERT_TRUE(ScanMacroList());
        ASSERT_EQ(MacroList().size(), static_cast<size_t>(count));
    }

    // Clicks a row of the pop-up's list, as the mouse does.
    static void ClickRow(CPopupList& menu, int row)
    {
        LPARAM at = MAKELPARAM(10, row * POPUP_ROW_HEIGHT + POPUP_ROW_HEIGHT / 2);
        SendMessageW(menu.List().Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(menu.List().Hwnd(), WM_LBUTTONUP, 0, at);
    }

    // The one message of this kind waiting for the owner.
    bool TakePosted(UINT message, MSG* msg) { return PeekMessageW(msg, owner, message, message, PM_REMOVE) != FALSE; }

    DialogSkins skins;
    MacroData data;
    HWND owner = nullptr;
};

RECT WindowRectOf(HWND hwnd)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    return r;
}

TEST_F(MacroMenusTest, NameListShowsSixRowsAndScrollsBeyond)
{
    MakeMacros(8);
    CMacroNameMenu menu;
    ASSERT_TRUE(menu.Open(owner, POINT{40, 50}, false));
    const RECT r = WindowRectOf(menu.Hwnd());
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right - r.left, 90); // button_menu_n.jpg
    EXPECT_EQ(r.bottom - r.top, 6 * 20 + 2);
    HWND list = menu.List().Hwnd();
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 8);
    SendMessageW(list, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 2);

    ClickRow(menu, 3); // the sixth name, two rows scrolled away
    MSG msg;
    ASSERT_TRUE(TakePosted(WM_MACRONAME_SELECT, &msg));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(msg.lParam, 0);
    EXPECT_FALSE(TakePosted(WM_MACRONAME_SELECT, &msg));
}

TEST_F(MacroMenusTest, NameListFitsFewRowsWideFormAndRefusesAnEmptyList)
{
    CMacroNameMenu menu;
    EXPECT_FALSE(menu.Open(owner, POINT{0, 0}, false));
    EXPECT_FALSE(menu.IsOpen());

    MakeMacros(2);
    ASSERT_TRUE(menu.Open(owner, POINT{10, 10}, true));
    const RECT r = WindowRectOf(menu.Hwnd());
    EXPECT_EQ(r.right - r.left, 140); // button_menu_n2.jpg
    EXPECT_EQ(r.bottom - r.top, 2 * 20 + 2);
    wchar_t text[32] = {};
    SendMessageW(menu.List().Hwnd(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), MacroList()[1]);
    menu.Close();
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(MacroMenusTest, DelayMenuReportsCommandAndEntry)
{
    struct Case {
        int row;
        WPARAM command;
    } cases[] = {{0, MACROEDIT_DELAY}, {1, MACROEDIT_DELETE}};
    for (const Case& c : cases) {
        CMacroEditMenu menu;
        ASSERT_TRUE(menu.Open(owner, POINT{5, 5}, 7));
        EXPECT_EQ(SendMessageW(menu.List().Hwnd(), LB_GETCOUNT, 0, 0), 2);
        const RECT r = WindowRectOf(menu.Hwnd());
        EXPECT_EQ(r.bottom - r.top, 2 * 20 + 2);
        ClickRow(menu, c.row);
        MSG msg;
        ASSERT_TRUE(TakePosted(WM_MACROEDIT_SELECT, &msg));
        EXPECT_EQ(msg.wParam, c.command);
        EXPECT_EQ(msg.lParam, 7);
    }
}

// A key or mouse line and a delay line get their own four commands; each row
// posts its command with the entry it was opened for.
TEST_F(MacroMenusTest, LineMenuOffersTheCommandsOfItsLine)
{
    struct Case {
        bool delay;
        std::vector<std::wstring> rows;
        std::vector<WPARAM> commands;
    } cases[] = {
        {false,
         {MACROEDIT_TEXT_DELETE, MACROEDIT_TEXT_CHANGE_KEY, MACROEDIT_TEXT_MOVE_UP, MACROEDIT_TEXT_MOVE_DOWN},
         {MACROEDIT_DELETE, MACROEDIT_CHANGE_KEY, MACROEDIT_MOVE_UP, MACROEDIT_MOVE_DOWN}},
        {true,
         {MACROEDIT_TEXT_DELAY, MACROEDIT_TEXT_DELETE, MACROEDIT_TEXT_MOVE_UP, MACROEDIT_TEXT_MOVE_DOWN},
         {MACROEDIT_DELAY, MACROEDIT_DELETE, MACROEDIT_MOVE_UP, MACROEDIT_MOVE_DOWN}},
    };
    for (const Case& c : cases) {
        for (size_t row = 0; row < c.rows.size(); ++row) {
            CMacroEditMenu menu;
            ASSERT_TRUE(menu.OpenForLine(owner, POINT{5, 5}, 11, c.delay));
            HWND list = menu.List().Hwnd();
            ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 4);
            wchar_t text[32] = {};
            SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
            EXPECT_EQ(std::wstring(text), c.rows[row]);
            EXPECT_EQ(WindowRectOf(menu.Hwnd()).bottom - WindowRectOf(menu.Hwnd()).top, 4 * 20 + 2);
            ClickRow(menu, static_cast<int>(row));
            MSG msg;
            ASSERT_TRUE(TakePosted(WM_MACROEDIT_SELECT, &msg)) << c.delay << " row " << row;
            EXPECT_EQ(msg.wParam, c.commands[row]) << c.delay << " row " << row;
            EXPECT_EQ(msg.lParam, 11);
        }
    }
    // All five commands are distinct, so the owner can tell them apart.
    const WPARAM all[] = {MACROEDIT_DELAY, MACROEDIT_DELETE, MACROEDIT_CHANGE_KEY, MACROEDIT_MOVE_UP,
                          MACROEDIT_MOVE_DOWN};
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j)
            EXPECT_NE(all[i], all[j]);
}

// The line commands open over the black event list: they are framed, and
// their ground is lighter than the list's; the macro-name list keeps its
// skin picture.
TEST_F(MacroMenusTest, TheLineCommandsStandApartFromTheBlackListBeneath)
{
    CMacroEditMenu menu;
    ASSERT_TRUE(menu.OpenForLine(owner, POINT{20, 20}, 0, false));
    UpdateWindow(menu.Hwnd());
    UpdateWindow(menu.List().Hwnd());
    const RECT rc = WindowRectOf(menu.Hwnd());
    auto pixel = [](int x, int y) {
        HDC screen = GetDC(nullptr);
        const COLORREF c = GetPixel(screen, x, y);
        ReleaseDC(nullptr, screen);
        return c;
    };
    const int lastRowMid = rc.bottom - 1 - POPUP_ROW_HEIGHT / 2;
    EXPECT_TRUE(testsupport::PumpUntil([&] { return pixel(rc.left, lastRowMid) == POPUP_FRAME; }, 2000))
        << "the frame, beside the last row";
    EXPECT_EQ(pixel(rc.left + 10, rc.bottom - 1), POPUP_FRAME) << "the frame below the last row";
    EXPECT_EQ(pixel(rc.right - 3, lastRowMid), POPUP_FRAMED_BACK) << "the ground, right of the last row's text";
}

// A list draws only its Main picture: nothing else of the skin is held while
// it is open.
TEST_F(MacroMenusTest, PopUpsHoldOnlyTheirMainPicture)
{
    MakeMacros(1);
    CMacroNameMenu names;
    ASSERT_TRUE(names.Open(owner, POINT{0, 0}, false));
    EXPECT_FALSE(names.HoldsUnusedSheets());
    CMacroEditMenu edit;
    ASSERT_TRUE(edit.OpenForLine(owner, POINT{0, 0}, 0, false));
    EXPECT_FALSE(edit.HoldsUnusedSheets());
}

} // namespace
