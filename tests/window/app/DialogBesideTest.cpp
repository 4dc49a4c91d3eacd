// The dialogs and the menu that change one key open beside it, inside the
// screen, and say which key they change.
#include <gtest/gtest.h>

#include <string>

#include "DialogFixtures.h"
#include "inputdlg/InstantDlg.h"
#include "KeyFlowFixture.h"
#include "app/MainLogic.h"
#include "inputdlg/DlgWithOneButton.h"

namespace apptest {

namespace {

using dlgtest::DialogObject;
using dlgtest::ScriptDialogs;

RECT WindowRectOf(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

RECT WorkAreaOf(HWND hwnd)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// Where the key lies on screen, as its grid draws it.
RECT KeyOnScreen(const KeyHandle& key)
{
    RECT rc = {};
    const auto* grid = dynamic_cast<const CCellGrid*>(CWindow::FromHandle(key.Grid()));
    EXPECT_NE(grid, nullptr);
    if (grid)
        grid->KeyRect(key.Position(), &rc);
    MapWindowPoints(key.Grid(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

TEST_F(KeyFlowTest, KeyDialogsOpenBelowTheKeyOrAboveItInsideTheScreenAndNameTheKey)
{
    Open();
    const RECT work = WorkAreaOf(Hwnd());
    struct Case {
        const char* what;
        int position;
        bool nearBottom; // the window is moved so that the key sits at the work area's bottom
    } cases[] = {
        {"key 1", 0, false},      {"key 1, low", 0, true},    {"Enter", 70, false},
        {"Enter, low", 70, true}, {"profile key", 74, false}, {"profile key, low", 74, true},
    };
    for (const Case& c : cases) {
        const KeyHandle key = K().Keys[c.position];
        RECT frame = WindowRectOf(Hwnd());
        const int keyBottom = KeyOnScreen(key).bottom - frame.top;
        const int top = c.nearBottom ? work.bottom - keyBottom - 2 : work.top;
        SetWindowPos(Hwnd(), nullptr, work.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        testsupport::PumpPending();
        const RECT keyRect = KeyOnScreen(key);
        RECT dialogRect = {};
        std::wstring prompt;
        ScriptDialogs([&] { PressKey(c.position); }, {[&](HWND hwnd) {
                          dialogRect = WindowRectOf(hwnd);
                          if (auto* single = DialogObject<CDlgWithOneButton>(hwnd))
                              prompt = single->PromptButton().GetText();
                          PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                      }});
        RECT overlap = {};
        EXPECT_FALSE(IntersectRect(&overlap, &dialogRect, &keyRect)) << c.what;
        EXPECT_TRUE(Inside(dialogRect, work)) << c.what;
        if (c.nearBottom) {
            EXPECT_LE(dialogRect.bottom, keyRect.top) << c.what << ": above, with no room below";
        } else {
            EXPECT_GE(dialogRect.top, keyRect.bottom) << c.what << ": below";
        }
        EXPECT_EQ(dialogRect.left, keyRect.left) << c.what << ": lined up with the key";
        if (c.position != 74) {
            EXPECT_EQ(prompt, L"New key for " + KeyPositionName(c.position)) << c.what;
        }
    }
}

TEST_F(KeyFlowTest, FunctionMenuHangsFromItsLabelOrOpensAboveItAtTheScreensBottom)
{
    Open();
    const RECT work = WorkAreaOf(Hwnd());
    for (bool low : {false, true}) {
        const RECT frame = WindowRectOf(Hwnd());
        const int labelBottom = WindowRectOf(K().FunctionLabels[2].Hwnd()).bottom - frame.top;
        const int top = low ? work.bottom - labelBottom - 2 : work.top;
        SetWindowPos(Hwnd(), nullptr, work.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        testsupport::PumpPending();
        Click(K().FunctionLabels[2]);
        const CBmpMenu* menu = KeyMenu();
        ASSERT_NE(menu, nullptr);
        const RECT label = WindowRectOf(K().FunctionLabels[2].Hwnd());
        const RECT window = WindowRectOf(menu->Hwnd());
        EXPECT_EQ(window.left, label.left);
        EXPECT_EQ(low ? window.bottom : window.top, low ? label.top : label.bottom) << low;
        EXPECT_TRUE(Inside(window, work)) << low;
        Click(C().Tabs[0]); // any command closes it
    }
}

} // namespace apptest
