// The main window from the keyboard: real key-down messages through the
// window's message filter, with the modifier state a user would hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"

#include "app/PageLayer.h"

#include "model/IniAccess.h"
#include "IniFixtures.h"

using namespace apptest;
using testsupport::PumpPending;

namespace {

class KeyboardTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        Hold(false, false);
        MainWindowTest::TearDown();
    }
    // The modifiers and the key itself held, as the thread's key state
    // shows them while a key-down is handled; nothing held for vk 0.
    static void Hold(bool ctrl, bool shift, WPARAM vk = 0)
    {
        BYTE keys[256] = {};
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        if (vk)
            keys[vk] = 0x80;
        SetKeyboardState(keys);
    }
    // A key pressed while focus is on target (the window when null); true
    // when the window used it up.
    bool Press(WPARAM vk, bool ctrl = false, bool shift = false, HWND target = nullptr)
    {
        Hold(ctrl, shift, vk);
        MSG msg = {target ? target : GetFocusOrWindow(), WM_KEYDOWN, vk, 0, 0, {}};
        const bool used = CWindow::PreTranslateChain(&msg);
        if (!used) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Hold(false, false);
        PumpPending();
        return used;
    }
    HWND GetFocusOrWindow() const
    {
        HWND focus = GetFocus();
        return focus && (focus == Hwnd() || IsChild(Hwnd(), focus)) ? focus : Hwnd();
    }
    // The control of the window that has the focus.
    HWND Focused() const { return FrameControlOf(Hwnd(), GetFocus()); }
};

} // namespace

TEST_F(KeyboardTest, CtrlTabWalksThePagesBothWaysAndCtrlDigitsPickTheProfile)
{
    Open();
    const unsigned forward[] = {PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR, PAGE_MAIN};
    for (unsigned page : forward) {
        EXPECT_TRUE(Press(VK_TAB, true));
        EXPECT_EQ(ShownPage(), page);
    }
    EXPECT_TRUE(Press(VK_TAB, true, true));
    EXPECT_EQ(ShownPage(), PAGE_COLOR);
    EXPECT_TRUE(C().Tabs[3].GetCheck()) << "the tab shows the page";
    for (int g : {2, 0, 1}) {
        EXPECT_TRUE(Press('1' + g, true));
        EXPECT_EQ(model.Working().Profile, g);
        EXPECT_TRUE(C().GroupButtons[g].GetCheck());
    }
    Press('4', true);
    EXPECT_EQ(model.Working().Profile, 1);
}

TEST_F(KeyboardTest, APageSwitchFromTheKeyboardFocusesTheNewPagesFirstControl)
{
    Open();
    SetFocus(K().FunctionLabels[0].Hwnd());
    // The first control in reading order of each page of the fixture skin.
    struct Case {
        bool back;
        unsigned page;
        std::function<HWND()> first;
    } cases[] = {
        {false, PAGE_MACRO, [&] { return M().Record.Hwnd(); }},
        {false, PAGE_ADVANCE, [&] { return G().WinKeys[0].Hwnd(); }},
        {false, PAGE_COLOR, [&] { return L().Intensity[3].Grid(); }},
        {false, PAGE_MAIN, [&] { return K().Keys[0].Grid(); }},
        {true, PAGE_COLOR, [&] { return L().Intensity[3].Grid(); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(VK_TAB, true, c.back));
        ASSERT_EQ(ShownPage(), c.page);
        EXPECT_EQ(Focused(), c.first()) << c.page;
        EXPECT_NE(Focused(), C().Ok.Hwnd()) << "a Space would apply and close";
    }
    EXPECT_EQ(AccessibleOf(L().Intensity[3].Grid()).Focus() - 1, L().Intensity[3].Position())
        << "the leftmost stage button";
    Press(VK_TAB, true);
    EXPECT_EQ(AccessibleOf(K().Keys[0].Grid()).Focus() - 1, 0) << "the first key";
}

TEST_F(KeyboardTest, CtrlSAppliesAndEnterAndEscapeStayWithoutEffect)
{
    RecordingHostLink host;
    Open(&host);
    Press('3', true);
    EXPECT_TRUE(Press('S', true));
    EXPECT_EQ(host.posts, 1);
    EXPECT_EQ(model.Saved().Profile, 2);
    EXPECT_FALSE(IsWindowEnabled(C().Apply.Hwnd()));
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        EXPECT_TRUE(Press(key));
        EXPECT_TRUE(Press(key, false, false, L().ColorEdits[0].Hwnd()));
    }
    EXPECT_NE(dlg->Hwnd(), nullptr);
    EXPECT_EQ(host.posts, 1);
    Press('3', true);
    Press('S');
    EXPECT_EQ(host.posts, 1) << "a plain S applies nothing";
}

TEST_F(KeyboardTest, EscapeClosesAnOpenPopUpAndNothingElse)
{
    Open();
    Click(K().FunctionLabels[2]);
    ASSERT_NE(KeyMenu(), nullptr);
    EXPECT_TRUE(Press(VK_ESCAPE));
    EXPECT_EQ(KeyMenu(), nullptr);
    EXPECT_EQ(KeyMenuLabel(), -1);
    EXPECT_TRUE(HoverLights());
    EXPECT_TRUE(Press(VK_ESCAPE));
    EXPECT_NE(dlg->Hwnd(), nullptr);
    EXPECT_EQ(ShownPage(), PAGE_MAIN);
}

TEST_F(KeyboardTest, EscapeWhereTheFocusIsInTheKeyFunctionMenuClosesItAndGivesTheLabelTheFocus)
{
    Open();
    Click(K().FunctionLabels[2]);
    const CBmpMenu* menu = KeyMenu();
    ASSERT_NE(menu, nullptr);
    const HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(GetAncestor(focus, GA_ROOT), menu->Hwnd()) << "the open menu has the focus";
    // Where a user's key goes: to the focused window, through the loop's
    // message filter.
    Hold(false, false, VK_ESCAPE);
    MSG msg = {focus, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    if (!CWindow::PreTranslateChain(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Hold(false, false);
    PumpPending();
    EXPECT_EQ(KeyMenu(), nullptr);
    EXPECT_EQ(KeyMenuLabel(), -1);
    EXPECT_EQ(Focused(), K().FunctionLabels[2].Hwnd());
    EXPECT_TRUE(HoverLights());
    EXPECT_NE(dlg->Hwnd(), nullptr);
}

TEST_F(KeyboardTest, TabVisitsTheShownControlsInReadingOrderAndShiftTabGoesBack)
{
    Open();
    Click(C().Tabs[3]); // the lighting page: stage buttons, edits, swatches
    const HWND swatches = L().Swatches[0].Grid();
    // A stop: the focused window and, in a grid, the focused key (-1
    // elsewhere).
    using Stop = std::pair<HWND, long>;
    auto isGrid = [](HWND hwnd) {
        wchar_t cls[64] = {};
        GetClassNameW(hwnd, cls, 64);
        return wcscmp(cls, kCellGridClass) == 0;
    };
    auto focusedStop = [&]() -> Stop {
        const HWND now = Focused();
        return {now, now && isGrid(now) ? AccessibleOf(now).Focus() - 1 : -1};
    };
    auto stopRect = [&](const Stop& stop) {
        if (stop.second >= 0)
            return KeyHandle(stop.first, static_cast<int>(stop.second)).Rect();
        RECT rc;
        GetWindowRect(stop.first, &rc);
        MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    std::vector<Stop> visited;
    Stop first = {nullptr, -1};
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Press(VK_TAB));
        const Stop now = focusedStop();
        ASSERT_NE(now.first, nullptr);
        if (now == first)
            break;
        if (!first.first)
            first = now;
        visited.push_back(now);
    }
    ASSERT_GT(visited.size(), 10u);
    // One round, from the top left control on: the walk wraps from the last
    // control to it.
    const auto start = std::find(visited.begin(), visited.end(), Stop{C().Tabs[0].Hwnd(), -1});
    ASSERT_NE(start, visited.end());
    std::rotate(visited.begin(), start, visited.end());
    const std::set<Stop> seen(visited.begin(), visited.end());
    EXPECT_EQ(seen.size(), visited.size()) << "each control once per round";
    for (HWND h : {L().ColorEdits[0].Hwnd(), L().ColorEdits[1].Hwnd(), L().ColorEdits[2].Hwnd(), C().Ok.Hwnd(),
                   C().Tabs[0].Hwnd(), C().GroupButtons[2].Hwnd()})
        EXPECT_EQ(seen.count({h, -1}), 1u) << "the colour boxes and the common controls take Tab";
    for (int j = 0; j < 48; ++j)
        EXPECT_EQ(seen.count({swatches, j}), 1u) << "every swatch takes Tab, " << j;
    for (int v = 0; v < 4; ++v)
        for (const KeyHandle& stage : {L().Intensity[static_cast<size_t>(v)], L().Pulsation[static_cast<size_t>(v)]})
            EXPECT_EQ(seen.count({stage.Grid(), stage.Position()}), 1u) << "every stage button takes Tab, " << v;
    for (HWND h : {K().Keys[0].Grid(), M().EventList.Hwnd(), C().TextLabel.Hwnd(), L().Labels[0].Grid()})
        EXPECT_EQ(seen.count({h, -1}), 0u) << "hidden pages and labels are passed by";
    // Reading order within each control: each stop of a grid lies below, or
    // on the same row to the right of, the one before it; and a grid is
    // walked to its end before Tab leaves it.
    std::set<HWND> left;
    for (size_t i = 1; i < visited.size(); ++i) {
        if (visited[i].first != visited[i - 1].first) {
            EXPECT_EQ(left.count(visited[i].first), 0u) << "stop " << i << " comes back to a control it left";
            left.insert(visited[i - 1].first);
            continue;
        }
        const RECT a = stopRect(visited[i - 1]);
        const RECT b = stopRect(visited[i]);
        const bool sameRow = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 0;
        EXPECT_TRUE(sameRow ? b.left > a.left : b.top >= a.top)
            << "stop " << i << ": (" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom << ") then ("
            << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
    }
    // The edits after red: green, then blue.
    SetFocus(L().ColorEdits[0].Hwnd());
    Press(VK_TAB);
    EXPECT_EQ(Focused(), L().ColorEdits[1].Hwnd());
    Press(VK_TAB);
    EXPECT_EQ(Focused(), L().ColorEdits[2].Hwnd());
    Press(VK_TAB, false, true);
    EXPECT_EQ(Focused(), L().ColorEdits[1].Hwnd());
    Press(VK_TAB, false, true);
    EXPECT_EQ(Focused(), L().ColorEdits[0].Hwnd());
}

TEST_F(KeyboardTest, TabStopsAtEveryKeyOfTheGridInReadingOrderWithAMarkAndLeavesAtItsEnds)
{
    Open();
    const HWND grid = K().Keys[0].Grid();
    SetFocus(C().Tabs[0].Hwnd());
    // The key the grid's focus is on after each Tab, while the grid has it.
    std::vector<long> keys;
    HWND after = nullptr;
    for (int i = 0; i < 400 && !after; ++i) {
        Press(VK_TAB);
        if (Focused() == grid)
            keys.push_back(AccessibleOf(grid).Focus() - 1);
        else if (!keys.empty())
            after = Focused();
    }
    ASSERT_EQ(keys.size(), 160u) << "159 keys and the Enter key, one stop each";
    EXPECT_EQ(std::set<long>(keys.begin(), keys.end()).size(), 160u);
    EXPECT_EQ(after, K().FunctionLabels[0].Hwnd()) << "the walk goes on to the labels below";
    for (size_t i = 1; i < keys.size(); ++i) {
        const RECT a = K().Keys[keys[i - 1]].Rect();
        const RECT b = K().Keys[keys[i]].Rect();
        const bool sameRow = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 0;
        EXPECT_TRUE(sameRow ? b.left > a.left : b.top >= a.top) << "stop " << keys[i];
    }
    EXPECT_EQ(keys.back(), 70) << "the Enter key lies below every row of the fixture";

    // Back into the grid at its last key, then a key back, with its mark.
    Press(VK_TAB, false, true);
    ASSERT_EQ(Focused(), grid);
    EXPECT_EQ(AccessibleOf(grid).Focus() - 1, keys[159]);
    Press(VK_TAB, false, true);
    EXPECT_EQ(AccessibleOf(grid).Focus() - 1, keys[158]) << "Shift+Tab steps back a key";
    const RECT key = K().Keys[keys[158]].Rect();
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] {
            for (int x = key.left + 2; x < key.left + 8; ++x)
                if (ScreenPixel(x, key.top + 2) != kMainSheet)
                    return true;
            return false;
        },
        2000))
        << "the focus mark";
    for (size_t i = 0; i < 158; ++i)
        Press(VK_TAB, false, true);
    ASSERT_EQ(AccessibleOf(grid).Focus() - 1, keys[0]);
    Press(VK_TAB, false, true);
    EXPECT_NE(Focused(), grid) << "Shift+Tab at the first key leaves the grid";
}

TEST_F(KeyboardTest, TabShowsTheFocusMarkAndSpaceActivatesTheFocusedControl)
{
    Open();
    SetFocus(C().Tabs[1].Hwnd());
    Press(VK_TAB); // a focus the keyboard moved
    ASSERT_EQ(Focused(), C().Tabs[2].Hwnd());
    EXPECT_TRUE(C().Tabs[2].HasFocusMark());
    Press(VK_SPACE); // the control's own: it reaches the focused button
    MSG up = {C().Tabs[2].Hwnd(), WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001), 0, {}};
    if (!CWindow::PreTranslateChain(&up)) {
        TranslateMessage(&up);
        DispatchMessageW(&up);
    }
    PumpPending();
    EXPECT_EQ(ShownPage(), PAGE_ADVANCE);
}

TEST_F(KeyboardTest, ShortcutsWaitWhileAMacroIsRecorded)
{
    Open();
    Click(C().Tabs[1]);
    Click(M().Record);
    const unsigned page = ShownPage();
    Press(VK_TAB, true);
    Press('2', true);
    EXPECT_EQ(ShownPage(), page);
    EXPECT_EQ(model.Working().Profile, 0);
    Click(M().Record);
}

TEST_F(KeyboardTest, TheFramesPictureButtonsAndTabsHaveNames)
{
    Open();
    const struct {
        const CBitmapBtn* Button;
        const wchar_t* Name;
    } cases[] = {
        {&C().Help, L"Help"}, {&C().Minimise, L"Minimise"}, {&C().Close, L"Close"}, {&C().Tabs[0], L"Tab9"},
        {&C().Ok, L"OK"},
    };
    for (const auto& c : cases) {
        wchar_t text[64] = {};
        GetWindowTextW(c.Button->Hwnd(), text, 64);
        EXPECT_STREQ(text, c.Name);
    }
}

TEST_F(KeyboardTest, AShortcutAClickAndAToolsDefaultActionRunTheSameCommandOnceWithThePopUpsClosed)
{
    RecordingHostLink host;
    Open(&host);
    const tagFRAMEFOUND c = C();
    const struct {
        const char* Name;
        WPARAM Key;
        const CBitmapBtn* Button;
        // Readies the window for the command; the check follows it.
        std::function<void(int round)> Before;
        std::function<void(int round)> Check;
    } cases[] = {
        {"apply", 'S', &c.Apply,
         [&](int round) {
             // A profile not applied yet, different every round.
             Click(c.GroupButtons[(round + 1) % 3]);
         },
         [&](int round) {
             EXPECT_EQ(host.posts, round + 1) << "applied once";
             EXPECT_EQ(model.Saved().Profile, (round + 1) % 3);
         }},
        {"group", '3', &c.GroupButtons[2], [&](int) { Click(c.GroupButtons[0]); },
         [&](int) {
             EXPECT_EQ(model.Working().Profile, 2);
             EXPECT_TRUE(c.GroupButtons[2].GetCheck());
             EXPECT_FALSE(c.GroupButtons[0].GetCheck());
         }},
        {"next page", VK_TAB, &c.Tabs[1], [&](int) {},
         [&](int) {
             EXPECT_EQ(ShownPage(), PAGE_MACRO);
             EXPECT_TRUE(c.Tabs[1].GetCheck());
             Click(c.Tabs[0]);
         }},
    };
    enum Way { Shortcut, ClickIt, DefaultAction, WayCount };
    for (const auto& t : cases) {
        for (int way = 0; way < WayCount; ++way) {
            SCOPED_TRACE(std::string(t.Name) + " way " + std::to_string(way));
            const int before = host.posts;
            t.Before(before);
            Click(K().FunctionLabels[2]);
            ASSERT_NE(KeyMenu(), nullptr);
            if (way == Shortcut) {
                EXPECT_TRUE(Press(t.Key, true));
            } else if (way == ClickIt) {
                Click(*t.Button);
            } else {
                const AccessibleOf tool(t.Button->Hwnd());
                EXPECT_EQ(tool.DoDefaultAction(CHILDID_SELF), S_OK);
                PumpPending();
            }
            EXPECT_EQ(KeyMenu(), nullptr) << "the pop-up closes";
            t.Check(before);
            // The window shows what the command changed.
            EXPECT_EQ(IsWindowEnabled(c.Apply.Hwnd()) != FALSE, model.HasUnapplied());
        }
    }
}

TEST_F(KeyboardTest, CtrlZUndoesEditsAcrossPagesAndProfilesAndCtrlYRedoesThemSayingWhat)
{
    testsupport::WriteIniText(program.Path() + L"skins\\skin_main.ini", L"TEXTPOS", L"2",
                              L"Status,10,466,780,12,,FALSE");
    RecordingHostLink host;
    Open(&host);
    const auto status = [&] { return C().StatusLine->GetText(); };
    const tagCONFIGDATA factory = model.Working();
    Press('2', true);
    Click(C().Tabs[2]);
    Click(G().WinKeys[1]);
    Click(C().Tabs[3]);
    // A drag over both halves of the picker, ending on the right: one step.
    const int y = (kPicker.top + kPicker.bottom) / 2;
    SendMessageW(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kPicker.left + 5, y));
    for (int x : {kPicker.right - 5, kPicker.left + 5, kPicker.right - 5})
        SendMessageW(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(kPicker.right - 5, y));
    ASSERT_EQ(model.Working().Group[1].LedColor, static_cast<uint32_t>(kPickerRight));
    ASSERT_TRUE(Press('S', true));
    ASSERT_FALSE(model.HasUnapplied());

    EXPECT_TRUE(Press('Z', true));
    EXPECT_EQ(model.Working().Group[1].LedColor, factory.Group[1].LedColor) << "the whole drag";
    EXPECT_EQ(status(), L"Undone: lighting colour in Profile 2");
    EXPECT_TRUE(IsWindowEnabled(C().Apply.Hwnd())) << "undone after an apply: unapplied again";
    Press('Z', true);
    EXPECT_EQ(model.Working().Group[1].WinKey, factory.Group[1].WinKey);
    Press('Z', true);
    EXPECT_EQ(model.Working().Profile, factory.Profile);
    EXPECT_TRUE(C().GroupButtons[0].GetCheck()) << "the window shows the profile undone to";
    EXPECT_EQ(status(), L"Undone: current profile Profile 2");
    Press('Z', true);
    EXPECT_EQ(status(), L"Nothing to undo");

    EXPECT_TRUE(Press('Y', true));
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_TRUE(C().GroupButtons[1].GetCheck());
    EXPECT_TRUE(Press('Z', true, true));
    EXPECT_NE(model.Working().Group[1].WinKey, factory.Group[1].WinKey);
    EXPECT_EQ(status(), L"Redone: Windows key " +
                            std::wstring(model.Working().Group[1].WinKey ? L"locked" : L"unlocked") + L" in Profile 2");
    EXPECT_EQ(host.posts, 1) << "undo and redo apply nothing";
}

TEST_F(KeyboardTest, ARunOfTypingInAColourBoxIsOneStepToUndo)
{
    Open();
    Click(C().Tabs[3]);
    const uint32_t before = model.Group().LedColor;
    const HWND red = L().ColorEdits[0].Hwnd();
    SetFocus(red);
    // The boxes are read while the page shows; each text is waited for.
    for (const wchar_t* text : {L"1", L"12", L"123"}) {
        SetWindowTextW(red, text);
        const uint32_t want = (before & 0xFFFF00u) | static_cast<uint32_t>(_wtoi(text));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return model.Group().LedColor == want; })) << text;
    }
    Press(VK_TAB);
    ASSERT_NE(GetFocus(), red);
    Press('Z', true);
    EXPECT_EQ(model.Group().LedColor, before) << "the whole run, at once";
    Press('Y', true);
    EXPECT_EQ(model.Group().LedColor & 0xFFu, 123u);
}
