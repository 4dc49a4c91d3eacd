// Switches between pages already built, and the window's first paint: what
// shows on the screen after.
#include <gtest/gtest.h>

#include <map>

#include "MainWindowFixture.h"
#include "app/PageLayer.h"
#include "skin/CellGrid.h"

using namespace apptest;

namespace {

// The paints each window of this thread got, whether sent or taken from
// the queue.
std::map<HWND, int> g_paints;

LRESULT CALLBACK CountSentPaint(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_PAINT)
        ++g_paints[sent->hwnd];
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CountQueuedPaint(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* taken = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && taken->message == WM_PAINT)
        ++g_paints[taken->hwnd];
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// The window's first paint draws its skin buttons and key grid with it, the
// frame's own buttons in the frame's paint and the key page's controls in
// its page's: each shows the look it has at its place, and none of them but
// the one with the focus, which draws its focus mark, needs a paint of its
// own.
TEST_F(MainWindowTest, FirstPaintDrawsTheSkinButtonsWithTheWindow)
{
    g_paints.clear();
    HHOOK sent = SetWindowsHookExW(WH_CALLWNDPROC, CountSentPaint, nullptr, GetCurrentThreadId());
    HHOOK queued = SetWindowsHookExW(WH_GETMESSAGE, CountQueuedPaint, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(sent && queued);
    Open();
    UnhookWindowsHookEx(queued);
    UnhookWindowsHookEx(sent);

    EXPECT_GT(g_paints[Hwnd()], 0);
    int buttons = 0;
    int grids = 0;
    for (HWND child : FrameControls(Hwnd())) {
        CWindow* control = CWindow::FromHandle(child);
        if (!IsWindowVisible(child) || child == GetFocus() || !dynamic_cast<IParentPainted*>(control))
            continue;
        ++(dynamic_cast<CCellGrid*>(control) ? grids : buttons);
        EXPECT_EQ(g_paints[child], 0) << "control " << GetDlgCtrlID(child);
    }
    EXPECT_GT(buttons, 20) << "the frame's buttons and the key page's";
    EXPECT_EQ(grids, 1) << "the key page's keys";
    const COLORREF down = RGB(200, 0, 0);
    EXPECT_EQ(WaitForPixel(10 + 2, 31, down), down) << "the key page's tab, down";
    EXPECT_EQ(ScreenPixel(10 + 80 + 2, 31), kMainSheet) << "the macro page's tab, up";
    EXPECT_EQ(ScreenPixel(20, 440 + 2), kMainSheet) << "a frame button in its normal look";
    EXPECT_EQ(ScreenPixel(KeyRect(19).left + 2, KeyRect(19).top + 2), kMainSheet) << "the key page's background";
}

// A switch to a page already built repaints only what it changed: the tabs'
// new looks and the place of every control that came or went show on the
// screen, whichever way the switch goes.
TEST_F(MainWindowTest, SwitchingBetweenBuiltPagesShowsTheTabsAndPagesAsTheyAreNow)
{
    Open();
    const COLORREF up = kMainSheet;
    const COLORREF down = RGB(200, 0, 0);
    // Low in the tab: the window is cut away at its top-left corner.
    auto tabCorner = [](int tab) { return POINT{10 + 80 * tab + 2, 31}; };
    // A key of the key page's last column, where the macro page has nothing.
    const POINT key = {KeyRect(19).left + 2, KeyRect(19).top + 2};
    Click(C().Tabs[1]);
    Settle();
    for (int round = 0; round < 2; ++round) {
        Click(C().Tabs[0]);
        Settle();
        EXPECT_EQ(WaitForPixel(tabCorner(0).x, tabCorner(0).y, down), down) << round;
        EXPECT_EQ(WaitForPixel(tabCorner(1).x, tabCorner(1).y, up), up) << round;
        EXPECT_EQ(WaitForPixel(key.x, key.y, kMainSheet), kMainSheet) << round;

        Click(C().Tabs[1]);
        Settle();
        EXPECT_EQ(WaitForPixel(tabCorner(1).x, tabCorner(1).y, down), down) << round;
        EXPECT_EQ(WaitForPixel(tabCorner(0).x, tabCorner(0).y, up), up) << round;
        EXPECT_EQ(WaitForPixel(key.x, key.y, RGB(60, 0, 60)), RGB(60, 0, 60)) << round << ": the macro page's sheet";
        EXPECT_EQ(ScreenPixel(20, 440 + 2), up) << round << ": a frame button keeps its look";
    }
}

// The buttons a switch brings back are drawn in the window's own paint:
// each shows the look it has now, at its own place, and one whose look
// changes between the switch and the paint shows the new look.
TEST_F(MainWindowTest, ButtonsASwitchShowsTakeTheirLooksAtTheirPlaces)
{
    Open();
    const COLORREF down = RGB(200, 0, 0);
    const COLORREF sheet = RGB(0, 60, 0);
    auto corner = [&](const CWindow& button) {
        RECT rc = {};
        GetWindowRect(button.Hwnd(), &rc);
        MapWindowPoints(HWND_DESKTOP, Hwnd(), reinterpret_cast<POINT*>(&rc), 2);
        return POINT{rc.left + 2, rc.top + 2};
    };
    Click(C().Tabs[2]);
    if (!G().WinKeys[0].GetCheck())
        Click(G().WinKeys[0]);
    if (G().WinKeys[1].GetCheck())
        Click(G().WinKeys[1]);
    ASSERT_TRUE(G().WinKeys[0].GetCheck());
    const POINT lit = corner(G().WinKeys[0]);
    const POINT plain = corner(G().WinKeys[1]);

    Click(C().Tabs[0]);
    Settle();
    EXPECT_EQ(WaitForPixel(lit.x, lit.y, kMainSheet), kMainSheet) << "hidden with its page";
    Click(C().Tabs[2]);
    Settle();
    EXPECT_EQ(WaitForPixel(lit.x, lit.y, down), down);
    EXPECT_EQ(ScreenPixel(plain.x, plain.y), sheet);

    Click(C().Tabs[0]);
    Settle();
    // The switch and the toggle before anything paints.
    SendMessageW(C().Tabs[2].Hwnd(), BM_CLICK, 0, 0);
    SendMessageW(G().WinKeys[0].Hwnd(), BM_CLICK, 0, 0);
    SendMessageW(G().WinKeys[1].Hwnd(), BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(WaitForPixel(lit.x, lit.y, sheet), sheet);
    EXPECT_EQ(WaitForPixel(plain.x, plain.y, down), down);
}

// A switch that does not come from a click on a tab leaves the focus where
// it was: on a control of the page that went, it must not stay on a window
// no one sees, nor take the keys meant for the page shown.
TEST_F(MainWindowTest, TheFocusGoesWithThePageItWasOn)
{
    Open();
    Click(C().Tabs[1]);
    const HWND list = M().EventList.Hwnd();
    SetFocus(list);
    ASSERT_EQ(GetFocus(), list);
    const HWND keyTab = C().Tabs[0].Hwnd();
    SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(keyTab), BN_CLICKED), reinterpret_cast<LPARAM>(keyTab));
    Settle();
    ASSERT_TRUE(C().Tabs[0].GetCheck()) << "the key page is shown";
    EXPECT_FALSE(IsWindowVisible(list));
    const HWND focus = GetFocus();
    EXPECT_NE(focus, list);
    EXPECT_TRUE(focus == nullptr || IsWindowVisible(focus));
}

// A switch to a page already built draws the page's skin buttons, grids and
// timeline in the page window's one paint: none of them, focused or not
// among them, needs a paint of its own.
TEST_F(MainWindowTest, ASwitchDrawsThePagesControlsInOnePaint)
{
    Open();
    for (int tab : {1, 3, 0})
        Click(C().Tabs[tab]);
    Settle();
    for (int tab : {1, 3}) {
        g_paints.clear();
        HHOOK sent = SetWindowsHookExW(WH_CALLWNDPROC, CountSentPaint, nullptr, GetCurrentThreadId());
        HHOOK queued = SetWindowsHookExW(WH_GETMESSAGE, CountQueuedPaint, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(sent && queued);
        const HWND tabButton = C().Tabs[tab].Hwnd();
        // As a command that does not move the focus: the tab's own look is
        // the tab's to paint.
        SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(tabButton), BN_CLICKED),
                     reinterpret_cast<LPARAM>(tabButton));
        Settle();
        UnhookWindowsHookEx(queued);
        UnhookWindowsHookEx(sent);
        int drawn = 0;
        for (HWND child : FrameControls(Hwnd())) {
            if (GetParent(child) == Hwnd() || !IsWindowVisible(child) || child == GetFocus() ||
                !dynamic_cast<IParentPainted*>(CWindow::FromHandle(child)))
                continue;
            ++drawn;
            EXPECT_EQ(g_paints[child], 0) << "page " << tab << ", control " << GetDlgCtrlID(child);
        }
        EXPECT_GT(drawn, 0) << "page " << tab;
        Click(C().Tabs[0]);
        Settle();
    }
}
