// The skinned push button: image and colour choice, hover, clicks, captions.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "skin/BitmapBtn.h"
#include "ControlProbe.h"
#include "SkinFixtures.h"
#include "skin/SkinImages.h"
#include "TestParent.h"

namespace {

using skintest::Canvas;

constexpr COLORREF kNormal = RGB(200, 0, 0);
constexpr COLORREF kOver = RGB(0, 200, 0);
constexpr COLORREF kDown = RGB(0, 0, 200);
constexpr COLORREF kDisabled = RGB(90, 90, 90);
constexpr COLORREF kBackground = RGB(1, 2, 3);
constexpr int kW = 100;
constexpr int kH = 30;

class BitmapBtn : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(m_parent.Hwnd(), nullptr);
        const std::pair<const wchar_t*, COLORREF> sheets[] = {
            {L"n.bmp", kNormal}, {L"o.bmp", kOver}, {L"d.bmp", kDown}, {L"x.bmp", kDisabled}};
        for (const auto& s : sheets)
            m_folder.WriteSolid(s.first, 200, 100, s.second);
        m_normal = LoadStateSheet(m_folder.File(L"n.bmp"));
        m_over = LoadStateSheet(m_folder.File(L"o.bmp"));
        m_down = LoadStateSheet(m_folder.File(L"d.bmp"));
        m_disabled = LoadStateSheet(m_folder.File(L"x.bmp"));
        ASSERT_TRUE(m_button.Create(m_parent.Hwnd(), RECT{10, 10, 10 + kW, 10 + kH}));
        m_button.SetImages(m_normal.get(), m_over.get(), m_down.get(), m_disabled.get(), 10, 10, kW, kH);
    }

    // Draws the button the way the platform asks for it, through its parent,
    // into a canvas; gives the image colour and the text colour it chose.
    std::pair<COLORREF, COLORREF> Draw(UINT itemState, Canvas& canvas)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = itemState;
        dis.hwndItem = m_button.Hwnd();
        dis.hDC = canvas.DC();
        dis.rcItem = RECT{0, 0, kW, kH};
        SetTextColor(canvas.DC(), kBackground);
        SendMessageW(m_parent.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        return {canvas.At(1, 1), GetTextColor(canvas.DC())};
    }
    std::pair<COLORREF, COLORREF> Draw(UINT itemState = 0)
    {
        Canvas canvas(kW, kH, kBackground);
        return Draw(itemState, canvas);
    }

    void Hover(bool on)
    {
        if (on) {
            SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        } else {
            // What the loss of activation does: the capture goes, then the
            // focus.
            ReleaseCapture();
            SendMessageW(m_button.Hwnd(), WM_KILLFOCUS, 0, 0);
        }
        ASSERT_EQ(m_button.IsHover() != FALSE, on);
    }

    // Columns of the canvas where something other than the image was drawn.
    static std::pair<int, int> InkColumns(const Canvas& canvas)
    {
        int left = -1, right = -1;
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y)
                if (canvas.At(x, y) != kNormal) {
                    if (left < 0)
                        left = x;
                    right = x;
                    break;
                }
        return {left, right};
    }

    // The start of one case of a table of clicks: the mode, unchecked, and
    // nothing heard yet.
    void StartClickCase(BOOL toggle)
    {
        m_parent.Reset();
        m_button.m_toggleMode = toggle;
        m_button.SetCheck(FALSE);
    }
    // The clicks the parent heard from the button: a toggle button's own
    // WM_COMMAND (code 0), or a push button's BN_CLICKED.
    int ClicksHeard(BOOL toggle) const
    {
        int clicks = 0;
        for (const auto& command : m_parent.m_commands)
            clicks += command.from == m_button.Hwnd() && HIWORD(command.wParam) == (toggle ? 0 : BN_CLICKED);
        return clicks;
    }

    skintest::SkinFolder m_folder;
    skintest::CTestParent& m_parent = skintest::SharedParent();
    UniqueGpBitmap m_normal, m_over, m_down, m_disabled;
    CBitmapBtn m_button;
};

struct LookCase {
    const char* name;
    BOOL blink, blinkLit, toggle, checked, hover;
    UINT itemState;
    COLORREF image;
    COLORREF text;
};

TEST_F(BitmapBtn, ChoosesImageAndTextColourByPrecedence)
{
    const COLORREF N = BUTTON_NORMAL_TEXT, L = BUTTON_LIT_TEXT, P = BUTTON_PRESSED_TEXT;
    const LookCase cases[] = {
        {"blink lit beats checked and hover", 1, 1, 0, 1, 1, ODS_SELECTED, kOver, L},
        {"blink unlit beats toggle, checked, pressed", 1, 0, 1, 1, 0, ODS_SELECTED, kNormal, N},
        {"toggle checked disabled", 0, 0, 1, 1, 0, ODS_DISABLED, kDisabled, N},
        {"toggle checked hover", 0, 0, 1, 1, 1, 0, kDown, L},
        {"toggle unchecked hover beats disabled", 0, 0, 1, 0, 1, ODS_DISABLED, kOver, L},
        {"toggle unchecked disabled", 0, 0, 1, 0, 0, ODS_DISABLED, kDisabled, N},
        {"toggle unchecked pressed ignores the press", 0, 0, 1, 0, 0, ODS_SELECTED, kNormal, N},
        {"push checked ignores hover", 0, 0, 0, 1, 1, 0, kDown, N},
        {"push pressed beats hover", 0, 0, 0, 0, 1, ODS_SELECTED, kDown, P},
        {"push hover", 0, 0, 0, 0, 1, 0, kOver, L},
        {"push disabled", 0, 0, 0, 0, 0, ODS_DISABLED, kDisabled, N},
        {"push normal", 0, 0, 0, 0, 0, 0, kNormal, N},
    };
    // An owner's disabled caption colour goes with the disabled picture and
    // nowhere else.
    const COLORREF kFaint = RGB(90, 91, 92);
    for (COLORREF disabledText : {COLORREF{CLR_INVALID}, kFaint}) {
        m_button.m_disabledTextColor = disabledText;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (disabledText == kFaint ? ", faint when disabled" : ""));
            m_button.m_blinkMode = c.blink;
            m_button.m_blinkLit = c.blinkLit;
            m_button.m_toggleMode = c.toggle;
            m_button.SetCheck(c.checked);
            Hover(c.hover != FALSE);
            auto [image, text] = Draw(c.itemState);
            EXPECT_EQ(image, c.image);
            EXPECT_EQ(text, c.image == kDisabled && disabledText != CLR_INVALID ? disabledText : c.text);
        }
    }
}

TEST_F(BitmapBtn, MissingImageDrawsNothingButTheCaption)
{
    m_button.SetImages(m_normal.get(), nullptr, nullptr, nullptr, 10, 10, kW, kH);
    Canvas canvas(kW, kH, kBackground);
    auto [image, text] = Draw(ODS_DISABLED, canvas);
    EXPECT_EQ(image, kBackground);
    EXPECT_EQ(text, BUTTON_NORMAL_TEXT);
}

TEST_F(BitmapBtn, ToggleClickReachesTheParentOnceAfterTheFlip)
{
    m_button.m_toggleMode = TRUE;
    std::vector<BOOL> seen;
    m_parent.m_onCommand = [&](HWND from) {
        if (from == m_button.Hwnd())
            seen.push_back(m_button.GetCheck());
    };
    for (int click = 0; click < 2; ++click) {
        SendMessageW(m_button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    testsupport::PumpPending();
    EXPECT_EQ(seen, (std::vector<BOOL>{TRUE, FALSE}));
    ASSERT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 2);
    EXPECT_EQ(m_parent.m_commands[0].wParam, MAKEWPARAM(0, 0));
}

TEST_F(BitmapBtn, PushClickIsThePlatformNotification)
{
    SendMessageW(m_button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    testsupport::PumpPending();
    ASSERT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 1);
    EXPECT_EQ(HIWORD(m_parent.m_commands[0].wParam), BN_CLICKED);
    EXPECT_EQ(LOWORD(m_parent.m_commands[0].wParam), 0);
    EXPECT_FALSE(m_button.GetCheck());
}

TEST_F(BitmapBtn, MouseMovesReachTheParentInScreenCoordinates)
{
    testsupport::PumpPending();
    m_parent.m_mouseMoves.clear();
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(3, 4));
    EXPECT_TRUE(m_button.IsHover());
    EXPECT_EQ(GetCapture(), m_button.Hwnd());
    testsupport::PumpPending();
    ASSERT_EQ(m_parent.m_mouseMoves.size(), 1u);
    POINT expected = {3, 4};
    ClientToScreen(m_button.Hwnd(), &expected);
    EXPECT_EQ(GET_X_LPARAM(m_parent.m_mouseMoves[0].lParam), expected.x);
    EXPECT_EQ(GET_Y_LPARAM(m_parent.m_mouseMoves[0].lParam), expected.y);
    EXPECT_EQ(m_parent.m_mouseMoves[0].wParam, static_cast<WPARAM>(MK_SHIFT));
    ReleaseCapture();
}

TEST_F(BitmapBtn, MovingOntoAnotherWindowPutsTheLightOut)
{
    Hover(true);
    // (-5, -5) of the button lies on the parent.
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_NE(GetCapture(), m_button.Hwnd());
    // With the left button held the capture stays until the release.
    Hover(true);
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -5));
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_EQ(GetCapture(), m_button.Hwnd());
    ReleaseCapture();
}

TEST_F(BitmapBtn, HintsShareTheWindowsOneTooltip)
{
    CBitmapBtn second, silent, withdrawn;
    ASSERT_TRUE(second.Create(m_parent.Hwnd(), RECT{120, 10, 160, 40}));
    ASSERT_TRUE(silent.Create(m_parent.Hwnd(), RECT{170, 10, 210, 40}));
    // A hint given before the button's window exists and taken back once it
    // does never had a tool.
    withdrawn.SetTooltipText(L"early");
    ASSERT_TRUE(withdrawn.Create(m_parent.Hwnd(), RECT{220, 10, 260, 40}));
    const int before = skintest::TooltipWindowCount();

    // Empty texts make no window and no tool.
    m_button.SetTooltipText(nullptr);
    m_button.SetTooltipText(L"");
    silent.SetTooltipText(L"");
    withdrawn.SetTooltipText(L"");
    EXPECT_EQ(skintest::TooltipWindowCount(), before);

    // Hints alone make no tooltip, nor do the mouse messages of buttons
    // without one: a window that is only shown pays for none.
    m_button.SetTooltipText(L"first");
    m_button.SetTooltipText(L"second hint");
    m_button.SetTooltipText(L"second hint");
    second.SetTooltipText(L"other");
    skintest::PreTranslateMouse(silent.Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    skintest::PreTranslateMouse(withdrawn.Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    EXPECT_TRUE(skintest::TooltipsOwnedBy(m_parent.Hwnd()).empty());
    EXPECT_EQ(skintest::TooltipWindowCount(), before);
    EXPECT_EQ(m_button.GetTooltipText(), L"second hint");

    // The first mouse message of a button with a hint makes the window's one
    // tooltip, with that button's tool; every other button's hint goes into
    // the same tooltip, at its own first mouse message or, the tooltip being
    // there, at once.
    skintest::PreTranslateMouse(m_button.Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    std::vector<HWND> tooltips = skintest::TooltipsOwnedBy(m_parent.Hwnd());
    ASSERT_EQ(tooltips.size(), 1u);
    HWND tooltip = tooltips[0];
    EXPECT_EQ(skintest::TooltipWindowCount(), before + 1);
    std::wstring text;
    ASSERT_TRUE(skintest::ToolOf(tooltip, m_button.Hwnd(), &text));
    EXPECT_EQ(text, L"second hint");
    EXPECT_FALSE(skintest::ToolOf(tooltip, second.Hwnd()));
    skintest::PreTranslateMouse(second.Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    ASSERT_TRUE(skintest::ToolOf(tooltip, second.Hwnd(), &text));
    EXPECT_EQ(text, L"other");
    silent.SetTooltipText(L"now");
    ASSERT_TRUE(skintest::ToolOf(tooltip, silent.Hwnd(), &text));
    EXPECT_EQ(text, L"now");
    silent.SetTooltipText(L"");
    EXPECT_FALSE(skintest::ToolOf(tooltip, withdrawn.Hwnd()));
    EXPECT_EQ(skintest::TooltipsOwnedBy(m_parent.Hwnd()).size(), 1u);

    // A later text reaches the tool; a button that goes takes its tool with
    // it.
    m_button.SetTooltipText(L"");
    ASSERT_TRUE(skintest::ToolOf(tooltip, m_button.Hwnd(), &text));
    EXPECT_EQ(text, L"");
    const int tools = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    HWND gone = second.Hwnd();
    second.DestroyWindow();
    EXPECT_FALSE(skintest::ToolOf(tooltip, gone));
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), tools - 1);

    // A hint given before the window exists gets its tool at the first
    // mouse message.
    CBitmapBtn early;
    early.SetTooltipText(L"early");
    ASSERT_TRUE(early.Create(m_parent.Hwnd(), RECT{220, 10, 260, 40}));
    EXPECT_FALSE(skintest::ToolOf(tooltip, early.Hwnd()));
    skintest::PreTranslateMouse(early.Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    ASSERT_TRUE(skintest::ToolOf(tooltip, early.Hwnd(), &text));
    EXPECT_EQ(text, L"early");
}

TEST_F(BitmapBtn, HintShowsUnderThePointer)
{
    m_button.SetTooltipText(L"shown hint");
    POINT inside = {20, 15};
    ClientToScreen(m_button.Hwnd(), &inside);
    SetCursorPos(inside.x, inside.y);
    skintest::PreTranslateMouse(m_button.Hwnd(), WM_MOUSEMOVE, POINT{20, 15});
    std::vector<HWND> tooltips = skintest::TooltipsOwnedBy(m_parent.Hwnd());
    ASSERT_EQ(tooltips.size(), 1u);
    HWND tooltip = tooltips[0];
    // Every further move would start its wait again.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return IsWindowVisible(tooltip) != FALSE; }, 5000));
    wchar_t text[64] = {};
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof ti;
    ti.lpszText = text;
    EXPECT_TRUE(SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(ti.hwnd, m_button.Hwnd());
    EXPECT_STREQ(text, L"shown hint");
    SetCursorPos(900, 700);
    SendMessageW(tooltip, TTM_POP, 0, 0);
}

// Where a press and its release land, and what the button does about it.
TEST_F(BitmapBtn, ActsOnlyOnAPressAndAReleaseBothOnIt)
{
    enum Step { PRESS, DOUBLE_PRESS, RELEASE_ON, RELEASE_OFF, LOSE_CAPTURE };
    struct {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"press and release on it", {PRESS, RELEASE_ON}, 1},
        {"a release without its press", {RELEASE_ON}, 0},
        {"the second release of a double-click made elsewhere", {RELEASE_ON, RELEASE_ON}, 0},
        {"press on it, release off it", {PRESS, RELEASE_OFF}, 0},
        {"press, then the capture goes elsewhere", {PRESS, LOSE_CAPTURE, RELEASE_ON}, 0},
        {"a double-click on it", {PRESS, RELEASE_ON, DOUBLE_PRESS, RELEASE_ON}, 2},
    };
    for (BOOL toggle : {TRUE, FALSE}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (toggle ? ", toggle" : ", push"));
            StartClickCase(toggle);
            for (Step step : c.steps) {
                switch (step) {
                case PRESS:
                    SendMessageW(m_button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
                    break;
                case DOUBLE_PRESS:
                    SendMessageW(m_button.Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
                    break;
                case RELEASE_ON:
                    SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                    break;
                case RELEASE_OFF:
                    SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(kW + 20, 5));
                    break;
                case LOSE_CAPTURE:
                    SetCapture(m_parent.Hwnd());
                    ReleaseCapture();
                    break;
                }
            }
            testsupport::PumpPending();
            const int clicks = ClicksHeard(toggle);
            // A push button's double-click is the platform's BN_DOUBLECLICKED
            // for its second press, not a click.
            EXPECT_EQ(clicks, toggle ? c.clicks : std::min(c.clicks, 1));
            if (toggle) {
                EXPECT_EQ(m_button.GetCheck(), c.clicks % 2 ? TRUE : FALSE);
            }
        }
    }
    ReleaseCapture();
}

TEST_F(BitmapBtn, SpaceClicksTheFocusedButton)
{
    enum Step { DOWN, UP, FOCUS_AWAY };
    struct {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"press and release of Space", {DOWN, UP}, 1},
        {"a held Space repeats its press, still one click", {DOWN, DOWN, DOWN, UP}, 1},
        {"a release without its press", {UP}, 0},
        {"the focus leaves before the release", {DOWN, FOCUS_AWAY, UP}, 0},
    };
    for (BOOL toggle : {TRUE, FALSE}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (toggle ? ", toggle" : ", push"));
            StartClickCase(toggle);
            SetFocus(m_button.Hwnd());
            ASSERT_EQ(GetFocus(), m_button.Hwnd());
            bool repeat = false;
            for (Step step : c.steps) {
                switch (step) {
                case DOWN:
                    SendMessageW(GetFocus(), WM_KEYDOWN, VK_SPACE, repeat ? 0x40390001 : 0x00390001);
                    repeat = true;
                    break;
                case UP:
                    SendMessageW(m_button.Hwnd(), WM_KEYUP, VK_SPACE, 0xC0390001);
                    break;
                case FOCUS_AWAY:
                    SetFocus(m_parent.Hwnd());
                    break;
                }
            }
            testsupport::PumpPending();
            const int clicks = ClicksHeard(toggle);
            EXPECT_EQ(clicks, c.clicks);
            if (toggle) {
                EXPECT_EQ(m_button.GetCheck(), c.clicks ? TRUE : FALSE);
            }
        }
    }
    SetFocus(m_parent.Hwnd());
    ReleaseCapture();
}

TEST_F(BitmapBtn, WindowTextNamesTheButtonAndIsNeverDrawn)
{
    auto windowText = [&] {
        wchar_t text[128] = {};
        GetWindowTextW(m_button.Hwnd(), text, 128);
        return std::wstring(text);
    };
    m_button.SetText(L"Apply", 0, ALIGN_CENTER);
    EXPECT_EQ(windowText(), L"Apply");
    Canvas plain(kW, kH, kBackground);
    Draw(0, plain);

    m_button.SetAccessibleName(L"Key Q: mapped to W");
    EXPECT_EQ(windowText(), L"Key Q: mapped to W");
    EXPECT_EQ(m_button.GetAccessibleName(), L"Key Q: mapped to W");
    m_button.SetText(L"Q", 0, ALIGN_CENTER);
    EXPECT_EQ(windowText(), L"Key Q: mapped to W") << "the owner's name outranks the caption";
    m_button.SetText(L"Apply", 0, ALIGN_CENTER);
    Canvas named(kW, kH, kBackground);
    Draw(0, named);
    int different = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            different += plain.At(x, y) != named.At(x, y);
    EXPECT_EQ(different, 0) << "the window text shows nowhere";

    m_button.SetAccessibleName(L"");
    EXPECT_EQ(windowText(), L"Apply");

    // A name set before the window exists is its text from the start.
    CBitmapBtn early;
    early.SetAccessibleName(L"Profile 2");
    ASSERT_TRUE(early.Create(m_parent.Hwnd(), RECT{120, 10, 160, 40}));
    wchar_t text[64] = {};
    GetWindowTextW(early.Hwnd(), text, 64);
    EXPECT_STREQ(text, L"Profile 2");
}

TEST_F(BitmapBtn, CheckedStateAnswersTheButtonMessages)
{
    m_button.m_toggleMode = TRUE;
    EXPECT_EQ(SendMessageW(m_button.Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageW(m_button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageW(m_button.Hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(SendMessageW(m_button.Hwnd(), BM_GETSTATE, 0, 0) & BST_CHECKED);
    m_button.SetCheck(FALSE);
    EXPECT_EQ(SendMessageW(m_button.Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(SendMessageW(m_button.Hwnd(), BM_GETSTATE, 0, 0) & BST_CHECKED);
    // A push button latched by its owner reads checked too.
    m_button.m_toggleMode = FALSE;
    m_button.SetCheck(TRUE);
    EXPECT_EQ(SendMessageW(m_button.Hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    ReleaseCapture();
}

TEST_F(BitmapBtn, FocusMarkOnlyWithTheFocusTheKeyboardGave)
{
    Canvas unfocused(kW, kH, kBackground);
    Draw(ODS_FOCUS, unfocused);
    auto differsFromUnfocused = [&] {
        Canvas now(kW, kH, kBackground);
        Draw(ODS_FOCUS, now);
        int different = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                different += now.At(x, y) != unfocused.At(x, y);
        return different;
    };
    struct {
        const char* name;
        void (*focus)(HWND button);
        bool marked;
    } cases[] = {
        {"Tab", [](HWND b) { skintest::FocusByTab(b); }, true},
        {"a program", [](HWND b) { SetFocus(b); }, false},
        {"a click",
         [](HWND b) {
             SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
             SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetFocus(m_parent.Hwnd());
        c.focus(m_button.Hwnd());
        ASSERT_EQ(GetFocus(), m_button.Hwnd());
        EXPECT_EQ(m_button.HasFocusMark(), c.marked);
        if (c.marked) {
            // A dotted frame: every other pixel of the rectangle inside the edge.
            EXPECT_GT(differsFromUnfocused(), (kW + kH) / 2);
            EXPECT_LT(differsFromUnfocused(), kW * kH / 4);
        } else {
            EXPECT_EQ(differsFromUnfocused(), 0);
        }
    }
    // Once the focus goes, so does the mark; a window whose UI state hides
    // keyboard cues shows none.
    skintest::FocusByTab(m_button.Hwnd());
    SetFocus(m_parent.Hwnd());
    EXPECT_FALSE(m_button.HasFocusMark());
    EXPECT_EQ(differsFromUnfocused(), 0);
    skintest::FocusByTab(m_button.Hwnd());
    ASSERT_TRUE(m_button.HasFocusMark());
    SendMessageW(m_button.Hwnd(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    EXPECT_FALSE(m_button.HasFocusMark());
    SetFocus(m_parent.Hwnd());
    ReleaseCapture();
}

TEST_F(BitmapBtn, StyleIsWrittenOnlyWhenItChanges)
{
    {
        skintest::StyleWrites writes(m_button.Hwnd());
        for (int i = 0; i < 3; ++i)
            m_button.SetImages(m_normal.get(), m_over.get(), m_down.get(), m_disabled.get(), 10, 10, kW, kH);
        m_button.SetTabStop(FALSE);
        m_button.SetText(L"x", 0, ALIGN_CENTER);
        m_button.SetCheck(TRUE);
        EXPECT_EQ(writes.Count(), 0);
    }
    // A border is taken off once; a tab stop asked for stays through later
    // images and goes when it is no longer wanted.
    SetWindowLongW(m_button.Hwnd(), GWL_STYLE, GetWindowLongW(m_button.Hwnd(), GWL_STYLE) | WS_BORDER);
    skintest::StyleWrites writes(m_button.Hwnd());
    m_button.SetImages(m_normal.get(), m_over.get(), m_down.get(), m_disabled.get(), 10, 10, kW, kH);
    m_button.SetImages(m_normal.get(), m_over.get(), m_down.get(), m_disabled.get(), 10, 10, kW, kH);
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_FALSE(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & WS_BORDER);
    m_button.SetTabStop(TRUE);
    m_button.SetImages(m_normal.get(), m_over.get(), m_down.get(), m_disabled.get(), 10, 10, kW, kH);
    EXPECT_TRUE(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & WS_TABSTOP);
    m_button.SetTabStop(FALSE);
    EXPECT_FALSE(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(writes.Count(), 3);
}

TEST_F(BitmapBtn, HeldLeftButtonDoesNotLightAnUnlitButton)
{
    testsupport::PumpPending();
    m_parent.m_mouseMoves.clear();
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 4));
    testsupport::PumpPending();
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_NE(GetCapture(), m_button.Hwnd());
    EXPECT_TRUE(m_parent.m_mouseMoves.empty());
}

TEST_F(BitmapBtn, SetCheckRepaintsOnlyOnChange)
{
    UpdateWindow(m_parent.Hwnd());
    ValidateRect(m_button.Hwnd(), nullptr);
    m_button.SetCheck(FALSE);
    EXPECT_FALSE(GetUpdateRect(m_button.Hwnd(), nullptr, FALSE));
    m_button.SetCheck(TRUE);
    EXPECT_TRUE(GetUpdateRect(m_button.Hwnd(), nullptr, FALSE));
    ValidateRect(m_button.Hwnd(), nullptr);
    m_button.SetCheck(TRUE);
    EXPECT_FALSE(GetUpdateRect(m_button.Hwnd(), nullptr, FALSE));
}

// A button off the screen takes its settings without marking itself for a
// paint; what it shows once it is back is what was set meanwhile, whether it
// was hidden or its parent's drawing was off. On the screen a setting shows
// at once.
TEST_F(BitmapBtn, SettingsMadeOffTheScreenShowWhenItComesBack)
{
    auto shownImage = [&] {
        UpdateWindow(m_parent.Hwnd());
        UpdateWindow(m_button.Hwnd());
        HDC dc = GetDC(m_button.Hwnd());
        const COLORREF colour = GetPixel(dc, 1, 1);
        ReleaseDC(m_button.Hwnd(), dc);
        return colour;
    };
    ASSERT_EQ(shownImage(), kNormal);

    ShowWindow(m_button.Hwnd(), SW_HIDE);
    m_button.SetCheck(TRUE);
    ShowWindow(m_button.Hwnd(), SW_SHOWNA);
    EXPECT_EQ(shownImage(), kDown);

    SendMessageW(m_parent.Hwnd(), WM_SETREDRAW, FALSE, 0);
    m_button.SetCheck(FALSE);
    SendMessageW(m_parent.Hwnd(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(m_parent.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_EQ(shownImage(), kNormal);

    m_button.SetCheck(TRUE);
    EXPECT_EQ(shownImage(), kDown);
}

// The button's own paint, without the platform's WM_DRAWITEM, takes the
// pressed and disabled states from the window itself.
TEST_F(BitmapBtn, ItsOwnPaintShowsThePressedAndDisabledStatesOfTheWindow)
{
    static const struct {
        const char* name;
        bool enabled, pushed;
        COLORREF image;
    } cases[] = {{"normal", true, false, kNormal},
                 {"pressed", true, true, kDown},
                 {"disabled", false, false, kDisabled},
                 {"normal again", true, false, kNormal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnableWindow(m_button.Hwnd(), c.enabled);
        SendMessageW(m_button.Hwnd(), BM_SETSTATE, c.pushed, 0);
        // Whatever the state changes drew is painted over by a paint of the
        // window's own.
        RedrawWindow(m_button.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(m_button.Hwnd());
        const COLORREF shown = GetPixel(dc, 1, 1);
        ReleaseDC(m_button.Hwnd(), dc);
        EXPECT_EQ(shown, c.image);
    }
}

TEST_F(BitmapBtn, CaptionPlacement)
{
    m_button.m_fontHeight = 20;
    m_button.m_normalTextColor = RGB(255, 255, 255);

    m_button.SetText(L"WWW", 10, ALIGN_LEFT);
    Canvas left(kW, kH, kBackground);
    Draw(0, left);
    auto [leftInk, leftEnd] = InkColumns(left);
    EXPECT_GE(leftInk, 10);
    EXPECT_LE(leftInk, 13);

    m_button.SetText(L"WWW", 0, ALIGN_CENTER);
    Canvas centred(kW, kH, kBackground);
    Draw(0, centred);
    auto [centreInk, centreEnd] = InkColumns(centred);
    EXPECT_NEAR(centreInk, kW - 1 - centreEnd, 3);

    // In text-rectangle mode the offset has no effect and a long caption is
    // cut with an ellipsis inside the rectangle.
    m_button.m_textRectMode = TRUE;
    m_button.m_textRect = RECT{0, 0, 50, kH};
    m_button.SetText(L"WWWWWWWWWWWWWWWW", 0, ALIGN_LEFT);
    Canvas rect0(kW, kH, kBackground);
    Draw(0, rect0);
    m_button.SetText(L"WWWWWWWWWWWWWWWW", 30, ALIGN_LEFT);
    Canvas rect30(kW, kH, kBackground);
    Draw(0, rect30);
    auto [r0Ink, r0End] = InkColumns(rect0);
    auto [r30Ink, r30End] = InkColumns(rect30);
    EXPECT_EQ(r0Ink, r30Ink);
    EXPECT_EQ(r0End, r30End);
    EXPECT_LT(r0End, 50);
    EXPECT_GE(r0Ink, 0);
}

// Object records of a paint recorded into an enhanced metafile: which
// object slots were created as fonts and which slots were deleted again.
struct ObjectRecords {
    std::vector<DWORD> fontsCreated;
    std::vector<DWORD> deleted;
};

int CALLBACK CollectObjectRecords(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto* out = reinterpret_cast<ObjectRecords*>(data);
    if (record->iType == EMR_EXTCREATEFONTINDIRECTW)
        out->fontsCreated.push_back(reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->ihFont);
    else if (record->iType == EMR_DELETEOBJECT)
        out->deleted.push_back(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
    return 1;
}

TEST_F(BitmapBtn, EveryPaintDeletesTheFontItMade)
{
    m_button.SetText(L"Caption", 0, ALIGN_ROTATE_90);
    HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(recorder);
    for (int i = 0; i < 3; ++i) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_button.Hwnd();
        dis.hDC = recorder;
        dis.rcItem = RECT{0, 0, kW, kH};
        SendMessageW(m_parent.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }
    HENHMETAFILE recording = CloseEnhMetaFile(recorder);
    ASSERT_TRUE(recording);
    ObjectRecords records;
    EnumEnhMetaFile(nullptr, recording, CollectObjectRecords, &records, nullptr);
    DeleteEnhMetaFile(recording);
    ASSERT_EQ(records.fontsCreated.size(), 3u);
    for (DWORD slot : records.fontsCreated)
        EXPECT_NE(std::find(records.deleted.begin(), records.deleted.end(), slot), records.deleted.end())
            << "font in slot " << slot << " was never deleted";
}

TEST_F(BitmapBtn, IsNeverATabStop)
{
    EXPECT_FALSE(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

} // namespace
