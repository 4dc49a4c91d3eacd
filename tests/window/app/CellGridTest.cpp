// The key page's grid as a user and an assistive tool meet it: its looks on
// the screen under real mouse messages, what counts as a click, the shaped
// Enter key's outline, Space and a tool's default action, and the keys as
// the accessible children of the grid.
#include <gtest/gtest.h>

#include <functional>

#include "skin/CellGrid.h"
#include "DialogFixtures.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "inputdlg/DlgWithOneButton.h"
#include "skin/SkinMask.h"

namespace apptest {

namespace {

using dlgtest::DialogObject;
using dlgtest::PostClick;
using dlgtest::ScriptDialogs;

constexpr COLORREF kOverSheet = RGB(90, 90, 90);
constexpr COLORREF kDownSheet = RGB(200, 0, 0);
constexpr COLORREF kEnterNormal = RGB(0, 0, 255);
constexpr COLORREF kEnterOver = RGB(0, 255, 0);
constexpr COLORREF kKeyColour = RGB(255, 0, 255);

POINT Centre(const RECT& rc)
{
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT ToScreen(HWND window, POINT pt)
{
    ClientToScreen(window, &pt);
    return pt;
}

// Dialogs that showed while NoDialogFrom ran; each is cancelled at once.
int g_unexpectedDialogs = 0;

BOOL CALLBACK CancelShownDialog(HWND hwnd, LPARAM)
{
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    if (auto* dialog = DialogObject<CDlgWithOneButton>(hwnd)) {
        ++g_unexpectedDialogs;
        PostClick(hwnd, dialog->CancelButton().Hwnd());
    }
    return TRUE;
}

void CALLBACK CancelDialogsTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CancelShownDialog, 0);
}

// Runs body and says whether it opened no single-key dialog: one that does
// open is cancelled from inside its modal loop, so the test goes on.
bool NoDialogFrom(const std::function<void()>& body)
{
    g_unexpectedDialogs = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, CancelDialogsTimer);
    body();
    KillTimer(nullptr, timer);
    return g_unexpectedDialogs == 0;
}

class CellGridTest : public KeyFlowTest {
protected:
    HWND Grid() const { return K().Keys[0].Grid(); }
    // A mouse message at a point of the grid's client area.
    void Mouse(UINT msg, POINT pt, WPARAM keys = 0)
    {
        SendMessageW(Grid(), msg, keys, MAKELPARAM(pt.x, pt.y));
        testsupport::PumpPending();
    }
    void Mouse(UINT msg, const KeyHandle& key, WPARAM keys = 0) { Mouse(msg, key.Point(), keys); }
    COLORREF Shows(POINT client, COLORREF expected) { return WaitForPixel(client.x, client.y, expected); }
    // Runs body, which must open the single-key dialog exactly once, and
    // captures vk in it.
    void CaptureIn(const std::function<void()>& body, UINT vk)
    {
        ScriptDialogs(body, {[&](HWND hwnd) {
                          auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dialog, nullptr);
                          PostMessageW(hwnd, WM_USER + 10, vk, 0);
                          PostClick(hwnd, dialog->OkButton().Hwnd());
                      }});
    }
    // Enter key pictures of the fixture's size, in their three colours,
    // with the key colour where outside(x, y).
    void WriteEnterKey(int width, int height, const std::function<bool(int, int)>& outside)
    {
        const COLORREF colours[] = {kEnterNormal, kEnterOver, RGB(255, 0, 0)};
        const wchar_t* files[] = {L"enter_n.bmp", L"enter_o.bmp", L"enter_d.bmp"};
        for (int i = 0; i < 3; ++i)
            WriteBmp(program.File(std::wstring(L"skins\\") + files[i]), width, height,
                     [&](int x, int y) { return outside(x, y) ? kKeyColour : colours[i]; });
    }
};

} // namespace

TEST_F(CellGridTest, KeysLightUnderThePointerAndShowThePressOnlyWhileHeldOverThem)
{
    Open();
    const KeyHandle k0 = K().Keys[0];
    const KeyHandle k1 = K().Keys[1];
    const struct {
        const char* What;
        std::function<void()> Act;
        COLORREF Key0, Key1;
    } steps[] = {
        {"at rest", [] {}, kMainSheet, kMainSheet},
        {"pointer over key 0", [&] { Mouse(WM_MOUSEMOVE, k0); }, kOverSheet, kMainSheet},
        {"pointer on to key 1", [&] { Mouse(WM_MOUSEMOVE, k1); }, kMainSheet, kOverSheet},
        {"pointer between the keys",
         [&] {
             Mouse(WM_MOUSEMOVE, POINT{31, 1});
         },
         kMainSheet, kMainSheet},
        {"pressed on key 0",
         [&] {
             Mouse(WM_MOUSEMOVE, k0);
             Mouse(WM_LBUTTONDOWN, k0, MK_LBUTTON);
         },
         kDownSheet, kMainSheet},
        {"held over key 1", [&] { Mouse(WM_MOUSEMOVE, k1, MK_LBUTTON); }, kMainSheet, kMainSheet},
        {"held back over key 0", [&] { Mouse(WM_MOUSEMOVE, k0, MK_LBUTTON); }, kDownSheet, kMainSheet},
    };
    for (const auto& s : steps) {
        s.Act();
        EXPECT_EQ(Shows(Centre(KeyRect(0)), s.Key0), s.Key0) << s.What;
        EXPECT_EQ(Shows(Centre(KeyRect(1)), s.Key1), s.Key1) << s.What;
    }
    EXPECT_NE(K().Keys[0].State() & STATE_SYSTEM_PRESSED, 0) << "tools see the press too";
    // Released over key 1: no click. Pressed and released on key 1: one.
    EXPECT_TRUE(NoDialogFrom([&] {
        Mouse(WM_MOUSEMOVE, k1, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, k1);
    })) << "a release elsewhere is no click";
    CaptureIn(
        [&] {
            Mouse(WM_LBUTTONDOWN, k1, MK_LBUTTON);
            Mouse(WM_LBUTTONUP, k1);
        },
        'A');
    EXPECT_EQ(model.Working().Group[0].Key[1], KeyCodeFromVirtualKey('A'));
    EXPECT_EQ(model.Working().Group[0].Key[0], 0);
    EXPECT_TRUE(K().Keys[1].GetCheck());
    EXPECT_FALSE(K().Keys[0].GetCheck());
    Mouse(WM_MOUSEMOVE, POINT{31, 1});
    // A remapped key's face carries its legend's plate; its rim, outside the
    // plate, shows the down look.
    const RECT checked = KeyRect(1);
    EXPECT_EQ(Shows(POINT{checked.left + 1, checked.top + 1}, kDownSheet), kDownSheet) << "a checked key shows down";
    EXPECT_EQ(Shows(Centre(KeyRect(0)), kMainSheet), kMainSheet);
}

TEST_F(CellGridTest, TheEnterKeyIsDrawnAndHitOnlyInsideItsOutline)
{
    // The top-left 10 x 10 corner of its pictures is the key colour, and so
    // is a 3 x 3 block inside the key, which becomes a hole.
    WriteEnterKey(kEnterSize.cx, kEnterSize.cy,
                  [](int x, int y) { return (x < 10 && y < 10) || (x >= 14 && x < 17 && y >= 4 && y < 7); });
    Open();
    const POINT hole = {kEnterCorner.x + 4, kEnterCorner.y + 4};
    const POINT inner = {kEnterCorner.x + 15, kEnterCorner.y + 5};
    const POINT body = {kEnterCorner.x + 20, kEnterCorner.y + 14};
    EXPECT_EQ(Shows(hole, kMainSheet), kMainSheet) << "the background shows through the cut corner";
    EXPECT_EQ(Shows(inner, kMainSheet), kMainSheet) << "and through the hole inside the key";
    EXPECT_EQ(Shows(body, kEnterNormal), kEnterNormal);
    EXPECT_EQ(WindowFromPoint(ToScreen(Hwnd(), hole)), Hwnd()) << "the mouse goes through to the window";
    EXPECT_EQ(WindowFromPoint(ToScreen(Hwnd(), inner)), Hwnd());
    EXPECT_EQ(WindowFromPoint(ToScreen(Hwnd(), body)), Grid());
    const AccessibleOf grid(Grid());
    EXPECT_EQ(grid.HitTest(ToScreen(Hwnd(), hole)), CHILDID_SELF);
    EXPECT_EQ(grid.HitTest(ToScreen(Hwnd(), inner)), CHILDID_SELF);
    EXPECT_EQ(grid.HitTest(ToScreen(Hwnd(), body)), K().EnterKey.Child());

    POINT inGrid = body;
    MapWindowPoints(Hwnd(), Grid(), &inGrid, 1);
    Mouse(WM_MOUSEMOVE, inGrid);
    EXPECT_EQ(Shows(body, kEnterOver), kEnterOver);
    EXPECT_EQ(Shows(hole, kMainSheet), kMainSheet);
    CaptureIn([&] { K().EnterKey.Click(); }, 'B');
    EXPECT_EQ(model.Working().Group[0].Key[70], KeyCodeFromVirtualKey('B'));
}

TEST_F(CellGridTest, OnlyAPressAndAReleaseOnTheSameKeyClickIt)
{
    Open();
    const KeyHandle k0 = K().Keys[0];
    const KeyHandle k1 = K().Keys[1];
    const POINT between = {31, 1};
    const struct {
        const char* What;
        std::function<void()> Act;
    } noClicks[] = {
        {"a release without its press, as the second of a double-click whose window has closed",
         [&] { Mouse(WM_LBUTTONUP, k0); }},
        {"a press between the keys released on one",
         [&] {
             Mouse(WM_LBUTTONDOWN, between, MK_LBUTTON);
             Mouse(WM_LBUTTONUP, k0);
         }},
        {"a press on one key released on another",
         [&] {
             Mouse(WM_LBUTTONDOWN, k0, MK_LBUTTON);
             Mouse(WM_LBUTTONUP, k1);
         }},
        {"a press whose capture another window took",
         [&] {
             Mouse(WM_LBUTTONDOWN, k0, MK_LBUTTON);
             SetCapture(Hwnd());
             ReleaseCapture();
             Mouse(WM_LBUTTONUP, k0);
         }},
    };
    for (const auto& c : noClicks) {
        EXPECT_TRUE(NoDialogFrom(c.Act)) << c.What;
        EXPECT_EQ(K().Keys[0].State() & STATE_SYSTEM_PRESSED, 0) << c.What;
    }
    EXPECT_EQ(model.Working().Group[0].Key[0], 0);
    EXPECT_EQ(model.Working().Group[0].Key[1], 0);
}

TEST_F(CellGridTest, SpaceClicksOnlyAfterItsOwnPressAndAClickShowsNoFocusMark)
{
    Open();
    const auto* grid = dynamic_cast<const CCellGrid*>(CWindow::FromHandle(Grid()));
    ASSERT_NE(grid, nullptr);
    SendMessageW(Grid(), WM_FOCUSSTOP_SELECT, 5, 0);
    SetFocus(Grid());
    ASSERT_EQ(GetFocus(), Grid());
    EXPECT_TRUE(NoDialogFrom([&] { SendMessageW(Grid(), WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001)); }))
        << "a release without its press";
    EXPECT_TRUE(NoDialogFrom([&] {
        SendMessageW(Grid(), WM_KEYDOWN, VK_SPACE, 1);
        EXPECT_NE(K().Keys[5].State() & STATE_SYSTEM_PRESSED, 0);
        SetFocus(Hwnd());
        SendMessageW(Grid(), WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
    })) << "the focus leaving between press and release cancels the press";
    EXPECT_EQ(K().Keys[5].State() & STATE_SYSTEM_PRESSED, 0);
    EXPECT_EQ(model.Working().Group[0].Key[5], 0);

    // The focus a mouse press gives shows no mark; a press released off its
    // key clicks nothing.
    EXPECT_TRUE(NoDialogFrom([&] {
        Mouse(WM_LBUTTONDOWN, K().Keys[3], MK_LBUTTON);
        EXPECT_EQ(GetFocus(), Grid());
        EXPECT_FALSE(grid->HasFocusMark());
        EXPECT_EQ(grid->FocusedKey(), 3);
        Mouse(WM_LBUTTONUP, POINT{31, 1});
    }));
    EXPECT_FALSE(grid->HasFocusMark());
}

TEST_F(CellGridTest, AHostileEnterPictureGetsAnOutlineWithinTheCap)
{
    WriteEnterKey(400, 300, [](int x, int y) { return (x + y) % 2 == 0; });
    Open();
    const auto* grid = dynamic_cast<const CCellGrid*>(CWindow::FromHandle(Grid()));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->ShapedOutline(), nullptr);
    const DWORD bytes = GetRegionData(grid->ShapedOutline(), 0, nullptr);
    std::vector<char> data(bytes);
    ASSERT_NE(GetRegionData(grid->ShapedOutline(), bytes, reinterpret_cast<RGNDATA*>(data.data())), 0u);
    const DWORD rects = reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount;
    EXPECT_GT(rects, 0u);
    EXPECT_LE(rects, MASK_OUTLINE_MAX_RECTS);
}

TEST_F(CellGridTest, SpaceClicksTheFocusedKeyAndAToolsDefaultActionClicksItsKey)
{
    Open();
    CaptureIn(
        [&] {
            SendMessageW(Grid(), WM_FOCUSSTOP_SELECT, 5, 0);
            SetFocus(Grid());
            SendMessageW(Grid(), WM_KEYDOWN, VK_SPACE, 1);
            SendMessageW(Grid(), WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
        },
        'A');
    EXPECT_EQ(model.Working().Group[0].Key[5], KeyCodeFromVirtualKey('A'));
    EXPECT_EQ(K().Keys[5].AccessibleName(), L"ESC: A");

    const AccessibleOf grid(Grid());
    EXPECT_EQ(grid.DefaultAction(K().Keys[7].Child()), L"Press");
    CaptureIn(
        [&] {
            EXPECT_EQ(grid.DoDefaultAction(K().Keys[7].Child()), S_OK);
            testsupport::PumpPending();
        },
        'B');
    EXPECT_EQ(model.Working().Group[0].Key[7], KeyCodeFromVirtualKey('B'));
    EXPECT_TRUE(K().Keys[7].GetCheck());
}

TEST_F(CellGridTest, KeysAreTheGridsAccessibleChildrenWithRolePlaceStateAndNavigation)
{
    Open();
    const AccessibleOf grid(Grid());
    ASSERT_TRUE(grid.Found());
    EXPECT_EQ(grid.ChildCount(), 160);
    const KeyHandle k0 = K().Keys[0];
    EXPECT_EQ(grid.Role(k0.Child()), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(grid.Name(K().EnterKey.Child()), L"Enter: Func0");
    RECT expected = KeyRect(0);
    MapWindowPoints(Hwnd(), nullptr, reinterpret_cast<POINT*>(&expected), 2);
    const RECT location = grid.Location(k0.Child());
    EXPECT_TRUE(EqualRect(&expected, &location));
    EXPECT_EQ(grid.HitTest(Centre(expected)), k0.Child());
    EXPECT_EQ(grid.Navigate(NAVDIR_FIRSTCHILD, CHILDID_SELF), 1);
    EXPECT_EQ(grid.Navigate(NAVDIR_LASTCHILD, CHILDID_SELF), 160);
    EXPECT_EQ(grid.Navigate(NAVDIR_NEXT, 1), 2);
    EXPECT_EQ(grid.Navigate(NAVDIR_PREVIOUS, 1), 0);
    EXPECT_EQ(grid.NameResult(161), E_INVALIDARG);

    EXPECT_EQ(grid.State(k0.Child()) & (STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED), 0);
    Mouse(WM_MOUSEMOVE, k0);
    EXPECT_NE(grid.State(k0.Child()) & STATE_SYSTEM_HOTTRACKED, 0);
    SendMessageW(Grid(), WM_FOCUSSTOP_SELECT, 0, 0);
    SetFocus(Grid());
    EXPECT_NE(grid.State(k0.Child()) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(grid.Focus(), k0.Child());
    Mouse(WM_MOUSEMOVE, POINT{-1, -1});
    EXPECT_EQ(grid.State(k0.Child()) & STATE_SYSTEM_HOTTRACKED, 0) << "the light leaves with the pointer";
}

} // namespace apptest
