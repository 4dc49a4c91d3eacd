// The region button: outline from the colour key, clicks inside the outline
// only, states and their images.
#include <gtest/gtest.h>

#include "ControlProbe.h"
#include "RgnButton.h"
#include "SkinFixtures.h"
#include "TestParent.h"

namespace {

using skintest::Canvas;

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr int kW = 20;
constexpr int kH = 12;

// The key shape: a block at x 4..15, y 2..9, with one key-coloured pixel
// inside it at (8, 5) that becomes a hole.
bool InShape(int x, int y)
{
    return x >= 4 && x < 16 && y >= 2 && y < 10 && !(x == 8 && y == 5);
}

constexpr POINT kInside = {6, 3};
constexpr POINT kOutside = {1, 1};
constexpr POINT kHole = {8, 5};

class RgnButton : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(m_parent.Hwnd(), nullptr);
        const std::pair<const wchar_t*, COLORREF> images[] = {{L"n.bmp", RGB(0, 0, 200)},
                                                              {L"o.bmp", RGB(0, 200, 0)},
                                                              {L"d.bmp", RGB(200, 0, 0)},
                                                              {L"x.bmp", RGB(90, 90, 90)}};
        for (const auto& i : images) {
            COLORREF c = i.second;
            m_folder.WriteImage(i.first, kW, kH, [c](int x, int y) { return InShape(x, y) ? c : kKey; });
        }
        m_button.SetBitmaps(m_folder.File(L"n.bmp").c_str(), m_folder.File(L"o.bmp").c_str(),
                            m_folder.File(L"d.bmp").c_str(), m_folder.File(L"x.bmp").c_str());
        ASSERT_TRUE(m_button.Create(m_parent.Hwnd()));
        SetWindowPos(m_button.Hwnd(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    void Send(UINT msg, POINT pt, WPARAM keys = 0) { SendMessageW(m_button.Hwnd(), msg, keys, MAKELPARAM(pt.x, pt.y)); }
    void Click(POINT press, POINT release)
    {
        Send(WM_LBUTTONDOWN, press, MK_LBUTTON);
        Send(WM_LBUTTONUP, release);
    }
    COLORREF Painted()
    {
        Canvas canvas(kW, kH, RGB(1, 2, 3));
        SendMessageW(m_button.Hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
        return canvas.At(kInside.x, kInside.y);
    }

    skintest::SkinFolder m_folder;
    skintest::CTestParent& m_parent = skintest::SharedParent();
    CRgnButton m_button;
};

TEST_F(RgnButton, OutlineIsTheImageLessTheKeyColour)
{
    RECT rect;
    GetWindowRect(m_button.Hwnd(), &rect);
    MapWindowPoints(nullptr, m_parent.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.right - rect.left, kW);
    EXPECT_EQ(rect.bottom - rect.top, kH);

    HRGN windowRegion = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(m_button.Hwnd(), windowRegion), ERROR);
    int wrong = 0;
    for (int y = 0; y <= kH; ++y)
        for (int x = 0; x <= kW; ++x) {
            bool inside = x < kW && y < kH && InShape(x, y);
            wrong += m_button.IsInside(POINT{x, y}) != inside;
            wrong += (PtInRegion(windowRegion, x, y) != FALSE) != inside;
        }
    EXPECT_EQ(wrong, 0);
    DeleteObject(windowRegion);
}

TEST_F(RgnButton, OnlyAReleaseInsideTheOutlineClicks)
{
    struct {
        const char* name;
        POINT press;
        bool captureTaken; // another window takes the capture between the two
        POINT release;
        int clicks;
    } cases[] = {
        {"inside to inside", kInside, false, kInside, 1},
        {"inside to outside", kInside, false, kOutside, 0},
        {"inside to the hole", kInside, false, kHole, 0},
        // The press is not on the button: only the capture brought it here.
        {"outside to inside", kOutside, false, kInside, 0},
        {"the hole to inside", kHole, false, kInside, 0},
        // The press lost its release with the capture.
        {"inside, capture taken, inside", kInside, true, kInside, 0},
    };
    for (const auto& c : cases) {
        m_parent.m_commands.clear();
        Send(WM_LBUTTONDOWN, c.press, MK_LBUTTON);
        if (c.captureTaken) {
            SetCapture(m_parent.Hwnd());
            ReleaseCapture();
        }
        Send(WM_LBUTTONUP, c.release);
        EXPECT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), c.clicks) << c.name;
        EXPECT_NE(GetCapture(), m_button.Hwnd()) << c.name;
    }
    // A release that arrives without its press, as the second release of a
    // double-click made in a window that has closed since.
    m_parent.m_commands.clear();
    Send(WM_LBUTTONUP, kInside);
    EXPECT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 0);
    Click(kInside, kInside);
    ASSERT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 1);
    EXPECT_EQ(m_parent.m_commands.back().wParam, MAKEWPARAM(0, 0));
}

TEST_F(RgnButton, ToggleFlipsOnlyAfterAPressInside)
{
    m_button.m_toggleMode = TRUE;
    Click(kInside, kInside);
    EXPECT_TRUE(m_button.GetCheck());
    Click(kOutside, kInside);
    EXPECT_TRUE(m_button.GetCheck()) << "the press outside never reached the pressed state";
    Send(WM_LBUTTONDOWN, kInside, MK_LBUTTON);
    Send(WM_MOUSEMOVE, kInside, MK_LBUTTON);
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_PRESSED);
    Send(WM_LBUTTONUP, kOutside);
    EXPECT_TRUE(m_button.GetCheck()) << "released off the outline";
    Send(WM_LBUTTONUP, kInside);
    EXPECT_TRUE(m_button.GetCheck()) << "a release without its press";
    Click(kInside, kInside);
    EXPECT_FALSE(m_button.GetCheck());
    EXPECT_EQ(SendMessageW(m_button.Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(kInside, kInside);
    EXPECT_EQ(SendMessageW(m_button.Hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(SendMessageW(m_button.Hwnd(), BM_GETSTATE, 0, 0) & BST_CHECKED);
}

TEST_F(RgnButton, SpaceClicksTheFocusedButton)
{
    m_button.m_toggleMode = TRUE;
    SetFocus(m_button.Hwnd());
    ASSERT_EQ(GetFocus(), m_button.Hwnd());
    SendMessageW(m_button.Hwnd(), WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 0) << "a release without its press";
    SendMessageW(m_button.Hwnd(), WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_PRESSED);
    SendMessageW(m_button.Hwnd(), WM_KEYDOWN, VK_SPACE, 0x40390001);
    SendMessageW(m_button.Hwnd(), WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 1);
    EXPECT_TRUE(m_button.GetCheck());
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_NORMAL);
    // The focus leaving between press and release cancels the press.
    SendMessageW(m_button.Hwnd(), WM_KEYDOWN, VK_SPACE, 0x00390001);
    SetFocus(m_parent.Hwnd());
    SendMessageW(m_button.Hwnd(), WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 1);
    EXPECT_TRUE(m_button.GetCheck());
}

TEST_F(RgnButton, NameHintAndFocusMark)
{
    m_button.SetAccessibleName(L"Enter: mapped to Enter");
    wchar_t text[64] = {};
    GetWindowTextW(m_button.Hwnd(), text, 64);
    EXPECT_STREQ(text, L"Enter: mapped to Enter");

    // The hint lives in the top-level window's one tooltip.
    const int before = skintest::TooltipWindowCount();
    m_button.SetTooltipText(L"");
    EXPECT_EQ(skintest::TooltipWindowCount(), before);
    m_button.SetTooltipText(L"Enter key");
    EXPECT_LE(skintest::TooltipWindowCount(), before + 1);
    std::vector<HWND> tooltips = skintest::TooltipsOwnedBy(m_parent.Hwnd());
    ASSERT_EQ(tooltips.size(), 1u);
    std::wstring hint;
    EXPECT_TRUE(skintest::ToolOf(tooltips[0], m_button.Hwnd(), &hint));
    EXPECT_EQ(hint, L"Enter key");

    // The focus mark follows the outline and shows only with the focus the
    // keyboard gave.
    COLORREF normal = RGB(0, 0, 200);
    auto edgeMarked = [&] {
        Canvas canvas(kW, kH, RGB(1, 2, 3));
        SendMessageW(m_button.Hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
        int marked = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                marked += InShape(x, y) && canvas.At(x, y) != normal;
        return marked;
    };
    Send(WM_MOUSEMOVE, kOutside);
    SetCursorPos(900, 700);
    m_button.SetCheck(FALSE);
    SetFocus(m_button.Hwnd());
    EXPECT_FALSE(m_button.HasFocusMark());
    SetFocus(m_parent.Hwnd());
    skintest::FocusByTab(m_button.Hwnd());
    EXPECT_TRUE(m_button.HasFocusMark());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return m_button.GetState() == CRgnButton::STATE_NORMAL; }, 3000));
    EXPECT_GT(edgeMarked(), 0);
    EXPECT_LT(edgeMarked(), 12 * 8) << "a frame, not the whole key";
    SetFocus(m_parent.Hwnd());
    EXPECT_FALSE(m_button.HasFocusMark());
    EXPECT_EQ(edgeMarked(), 0);
}

TEST_F(RgnButton, StatesAndTheirImages)
{
    EXPECT_EQ(Painted(), RGB(0, 0, 200));
    Send(WM_MOUSEMOVE, kInside);
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_LIT);
    EXPECT_EQ(Painted(), RGB(0, 200, 0));
    // The press shows pressed; the first move after it the lit state, the
    // next ones pressed again while inside.
    Send(WM_LBUTTONDOWN, kInside, MK_LBUTTON);
    EXPECT_EQ(Painted(), RGB(200, 0, 0));
    Send(WM_MOUSEMOVE, kInside, MK_LBUTTON);
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_LIT);
    Send(WM_MOUSEMOVE, kInside, MK_LBUTTON);
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_PRESSED);
    Send(WM_LBUTTONUP, kInside);
    EXPECT_EQ(m_button.GetState(), CRgnButton::STATE_NORMAL);

    Send(WM_MOUSEMOVE, kInside);
    EnableWindow(m_button.Hwnd(), FALSE);
    EXPECT_EQ(Painted(), RGB(90, 90, 90)) << "disabled wins over lit";
    m_button.SetCheck(TRUE);
    EXPECT_EQ(Painted(), RGB(200, 0, 0)) << "checked shows the down image even disabled";
    EnableWindow(m_button.Hwnd(), TRUE);
    m_button.SetCheck(FALSE);
    EXPECT_EQ(Painted(), RGB(0, 0, 200));
}

TEST_F(RgnButton, LightGoesOutOnceThePointerHasLeft)
{
    SetCursorPos(900, 700);
    Send(WM_MOUSEMOVE, kInside);
    ASSERT_EQ(m_button.GetState(), CRgnButton::STATE_LIT);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return m_button.GetState() == CRgnButton::STATE_NORMAL; }, 3000));
}

TEST(RgnButtonWithoutImage, HasNoAreaThatReactsToTheMouse)
{
    skintest::CTestParent& parent = skintest::SharedParent();
    CRgnButton button;
    button.SetBitmaps(L"Z:\\no\\such\\file.bmp", nullptr, nullptr, nullptr);
    ASSERT_TRUE(button.Create(parent.Hwnd()));
    RECT rect;
    GetClientRect(button.Hwnd(), &rect);
    EXPECT_TRUE(IsRectEmpty(&rect));
    EXPECT_FALSE(button.IsInside(POINT{0, 0}));
    SendMessageW(button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(button.Hwnd(), WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(parent.CommandsFrom(button.Hwnd()), 0);
}

} // namespace
