// The owner-drawn list on real windows: where icons and text land (read back
// from the list's own painting), colours, hover repaints, the right-click
// report and the swallowed mouse and keyboard input.
#include <gtest/gtest.h>

#include <memory>

#include "skin/ListBoxEx.h"
#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"
#include "SkinMenuTestSupport.h"
#include "TestSupport.h"

using namespace skinmenutest;

namespace {

constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr COLORREF kText = RGB(255, 255, 0);
constexpr COLORREF kHighlight = RGB(0, 0, 160);
constexpr COLORREF kSelectedText = RGB(0, 255, 255);
constexpr UINT kListId = 100;
constexpr int kRowHeight = LISTBOX_ITEM_HEIGHT;

// A host with one list, the pointer parked outside both, so hover mode
// paints every item unlit.
class ListBoxExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCursorPos(0, 0);
        host = std::make_unique<CTestHost>(RECT{100, 100, 400, 400}, std::vector<UINT>{WM_LISTBOX_RCLICK});
        ASSERT_TRUE(host->Hwnd());
        list = std::make_unique<CListBoxEx>();
        ASSERT_TRUE(list->Create(RECT{0, 0, 220, 200}, host->Hwnd(), kListId));
        list->m_backgroundBrush.Reset(CreateSolidBrush(kBackground));
        list->m_textColor = kText;
        list->m_highlightColor = kHighlight;
        list->m_selectedTextColor = kSelectedText;
    }
    void TearDown() override
    {
        list.reset();
        host.reset();
    }

    RECT ItemRect(int index) const
    {
        RECT rc = {};
        SendMessageW(list->Hwnd(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc));
        return rc;
    }
    int CurSel() const { return static_cast<int>(SendMessageW(list->Hwnd(), LB_GETCURSEL, 0, 0)); }
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            list->AddItem(L"item", LISTITEM_NO_ICON);
    }

    std::unique_ptr<CTestHost> host;
    std::unique_ptr<CListBoxEx> list;
};

// Leftmost column in the first row band where two captures differ; -1 if none.
int FirstDifferentColumn(const Capture& a, const Capture& b)
{
    for (int x = 0; x < a.Width(); ++x)
        for (int y = 0; y < kRowHeight; ++y)
            if (a.At(x, y) != b.At(x, y))
                return x;
    return -1;
}

// Leftmost inked column of the text drawn at x = 0 in the list's font.
int InkLeftOfText(const wchar_t* text)
{
    UniqueFont font(CreateFontW(LISTBOX_FONT_HEIGHT, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, SKIN_FONT_QUALITY, SKIN_FONT_PITCH_FAMILY,
                                SKIN_FONT_FACE));
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    UniqueBitmap bmp(CreateBitmap(64, kRowHeight, 1, 32, nullptr));
    ScopedSelect selBmp(dc.Get(), bmp.Get());
    ScopedSelect selFont(dc.Get(), font.Get());
    RECT rc = {0, 0, 64, kRowHeight};
    FillRect(dc.Get(), &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), kText);
    TextOutW(dc.Get(), 0, 0, text, lstrlenW(text));
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < kRowHeight; ++y)
            if (GetPixel(dc.Get(), x, y) != kBackground)
                return x;
    return -1;
}

struct LayoutCase {
    const char* name;
    ULONG_PTR data;
    BOOL noIndent;
    int textX;
    bool icon;
};

TEST_F(ListBoxExTest, IconAndTextLandWhereTheItemDataSays)
{
    const LayoutCase cases[] = {
        {"down arrow, indented", IDB_ARROW_DOWN, FALSE, 32, true},
        {"up arrow, no indent", IDB_ARROW_UP, TRUE, 16, true},
        {"no icon, indented", LISTITEM_NO_ICON, FALSE, 8, false},
        {"no icon, no indent", LISTITEM_NO_ICON, TRUE, 0, false},
        {"icon space only", LISTITEM_ICON_SPACE, FALSE, 32, false},
        {"no such bitmap", 999, FALSE, 32, false},
        {"not a resource number", 0x12345678, FALSE, 32, false},
    };
    const int inkLeft = InkLeftOfText(L"H");
    ASSERT_GE(inkLeft, 0);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessageW(list->Hwnd(), LB_RESETCONTENT, 0, 0);
        list->m_noIndent = c.noIndent;
        list->AddItem(L"", c.data);
        Capture blank(list->Hwnd(), RGB(255, 0, 255));
        SendMessageW(list->Hwnd(), LB_RESETCONTENT, 0, 0);
        list->AddItem(L"H", c.data);
        Capture withText(list->Hwnd(), RGB(255, 0, 255));

        EXPECT_EQ(FirstDifferentColumn(blank, withText), c.textX + inkLeft);

        // The icon is the resource bitmap itself, copied to (5, 0).
        UniqueBitmap icon;
        if (c.icon)
            icon.Reset(static_cast<HBITMAP>(
                LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.data), IMAGE_BITMAP, 0, 0, 0)));
        UniqueMemoryDC iconDC(CreateCompatibleDC(nullptr));
        ScopedSelect sel(iconDC.Get(), icon.Get());
        int mismatches = 0;
        for (int y = 0; y < LISTBOX_ICON_SIZE; ++y)
            for (int x = 0; x < LISTBOX_ICON_SIZE; ++x) {
                COLORREF expected = c.icon ? GetPixel(iconDC.Get(), x, y) : kBackground;
                mismatches += blank.At(5 + x, y) != expected;
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(blank.At(4, 8), kBackground);
        EXPECT_EQ(blank.At(21, 8), kBackground);
    }
}

TEST_F(ListBoxExTest, DisabledListDrawsTextInShadowColourWhateverTheSelection)
{
    list->m_selectMode = TRUE;
    list->AddItem(L"HHHH", LISTITEM_NO_ICON);
    list->AddItem(L"HHHH", LISTITEM_NO_ICON);
    SendMessageW(list->Hwnd(), LB_SETCURSEL, 1, 0);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);

    Capture enabled(list->Hwnd(), kBackground);
    EXPECT_TRUE(enabled.Contains(kText, ItemRect(0)));
    EXPECT_FALSE(enabled.Contains(shadow, ItemRect(0)));

    EnableWindow(list->Hwnd(), FALSE);
    Capture disabled(list->Hwnd(), kBackground);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(disabled.Contains(shadow, ItemRect(i)));
        EXPECT_FALSE(disabled.Contains(kText, ItemRect(i)));
        EXPECT_FALSE(disabled.Contains(kSelectedText, ItemRect(i)));
    }
    // The selected item keeps its highlight, only its text changes colour.
    EXPECT_EQ(disabled.At(ItemRect(1).right - 2, ItemRect(1).top + 1), kHighlight);
}

TEST_F(ListBoxExTest, ListBackgroundBrushFollowsTheEnabledState)
{
    HDC dc = GetDC(list->Hwnd());
    auto ask = [&] {
        return reinterpret_cast<HBRUSH>(SendMessageW(host->Hwnd(), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(list->Hwnd())));
    };
    EXPECT_EQ(ask(), list->m_backgroundBrush.Get());
    EnableWindow(list->Hwnd(), FALSE);
    EXPECT_EQ(ask(), GetSysColorBrush(COLOR_INACTIVEBORDER));
    EnableWindow(list->Hwnd(), TRUE);
    list->m_backgroundBrush.Reset();
    EXPECT_NE(ask(), nullptr); // the parent's default colours
    ReleaseDC(list->Hwnd(), dc);
}

bool UpdateRegionIs(HWND hwnd, const std::vector<RECT>& rects)
{
    UniqueRegion update(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(hwnd, update.Get(), FALSE);
    UniqueRegion expected(CreateRectRgn(0, 0, 0, 0));
    for (const RECT& rc : rects) {
        UniqueRegion part(CreateRectRgnIndirect(&rc));
        CombineRgn(expected.Get(), expected.Get(), part.Get(), RGN_OR);
    }
    UniqueRegion diff(CreateRectRgn(0, 0, 0, 0));
    return CombineRgn(diff.Get(), update.Get(), expected.Get(), RGN_XOR) == NULLREGION;
}

TEST_F(ListBoxExTest, HoverRepaintsExactlyTheItemsItLeavesAndEnters)
{
    // Only a shown window collects an update region.
    list.reset();
    host = std::make_unique<CTestHost>(RECT{100, 100, 400, 400}, std::vector<UINT>{}, true);
    list = std::make_unique<CListBoxEx>();
    ASSERT_TRUE(list->Create(RECT{0, 0, 220, 200}, host->Hwnd(), kListId));
    UpdateWindow(host->Hwnd());
    Fill(3);
    auto moveTo = [&](int x, int y) {
        ValidateRect(list->Hwnd(), nullptr);
        SendMessageW(list->Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    };
    const RECT r0 = ItemRect(0), r1 = ItemRect(1);
    moveTo(10, r0.top + 5);
    EXPECT_EQ(list->HoverIndex(), 0);
    EXPECT_TRUE(UpdateRegionIs(list->Hwnd(), {r0}));

    moveTo(10, r1.top + 5);
    EXPECT_EQ(list->HoverIndex(), 1);
    EXPECT_TRUE(UpdateRegionIs(list->Hwnd(), {r0, r1}));

    moveTo(30, r1.top + 9); // still on item 1
    EXPECT_TRUE(UpdateRegionIs(list->Hwnd(), {}));

    moveTo(10, 150); // below the last item: no item under the pointer
    EXPECT_EQ(list->HoverIndex(), -1);
    EXPECT_TRUE(UpdateRegionIs(list->Hwnd(), {r1}));
}

TEST_F(ListBoxExTest, HoverModeLightsOnlyTheItemUnderThePointer)
{
    Fill(3);
    RECT r1 = ItemRect(1);
    POINT pt = {r1.left + 40, r1.top + 10};
    ClientToScreen(list->Hwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    POINT now;
    GetCursorPos(&now);
    ASSERT_EQ(now.x, pt.x);
    Capture painted(list->Hwnd(), RGB(255, 0, 255));
    EXPECT_EQ(painted.At(r1.right - 2, r1.top + 1), kHighlight);
    EXPECT_EQ(painted.At(ItemRect(0).right - 2, 1), kBackground);
    EXPECT_EQ(painted.At(ItemRect(2).right - 2, ItemRect(2).top + 1), kBackground);
}

struct ClickCase {
    const char* name;
    BOOL locked;
    int expectedSelection; // after left and middle clicks on item 2
};

TEST_F(ListBoxExTest, LockedMouseChangesNothingAndPostsNothing)
{
    const ClickCase cases[] = {
        {"unlocked: the click selects", FALSE, 2},
        {"locked: swallowed", TRUE, 0},
    };
    list->m_selectMode = TRUE;
    list->m_rclickOff = FALSE;
    Fill(3);
    const RECT r2 = ItemRect(2);
    const LPARAM at2 = MAKELPARAM(10, r2.top + 5);
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessageW(list->Hwnd(), LB_SETCURSEL, 0, 0);
        list->m_mouseLocked = c.locked;
        SendMessageW(list->Hwnd(), WM_MBUTTONDOWN, MK_MBUTTON, at2);
        SendMessageW(list->Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at2);
        SendMessageW(list->Hwnd(), WM_LBUTTONUP, 0, at2);
        EXPECT_EQ(CurSel(), c.expectedSelection);
        SendMessageW(list->Hwnd(), LB_SETCURSEL, 0, 0);
        SendMessageW(list->Hwnd(), WM_RBUTTONUP, 0, at2);
        EXPECT_EQ(CurSel(), c.expectedSelection);
        EXPECT_EQ(host->Drain().size(), c.locked ? 0u : 1u);
    }
}

TEST_F(ListBoxExTest, KeyboardDoesNotMoveTheSelection)
{
    list->m_selectMode = TRUE;
    list->AddItem(L"alpha", 0);
    list->AddItem(L"beta", 0);
    list->AddItem(L"gamma", 0);
    SendMessageW(list->Hwnd(), LB_SETCURSEL, 0, 0);
    SetFocus(list->Hwnd());
    for (UINT key : {VK_DOWN, VK_END, VK_NEXT}) {
        MSG msg = {list->Hwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
        EXPECT_TRUE(CWindow::PreTranslateChain(&msg));
        // Even a key that reaches the list directly changes nothing.
        SendMessageW(list->Hwnd(), WM_KEYDOWN, key, 0);
        SendMessageW(list->Hwnd(), WM_KEYUP, key, 0);
    }
    SendMessageW(list->Hwnd(), WM_CHAR, L'g', 0);
    EXPECT_EQ(CurSel(), 0);
    MSG other = {list->Hwnd(), WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(CWindow::PreTranslateChain(&other));
}

struct RClickCase {
    const char* name;
    int items;
    BOOL rclickOff;
    bool notify;
    LPARAM secondItemData;
    int clickY;
    bool posted;
    bool toNotify; // else to the parent
    WPARAM wParam;
    LPARAM lParam;
    int selection;
};

TEST_F(ListBoxExTest, RightClickIsReportedToTheRightWindow)
{
    const RClickCase cases[] = {
        {"off: nothing", 3, TRUE, true, 137, 25, false, false, 0, 0, -1},
        {"notify window gets index and data", 3, FALSE, true, 137, 25, true, true, 1, 137, 1},
        {"parent gets index and 0", 3, FALSE, false, 137, 25, true, false, 1, 0, 1},
        {"unreadable data: selected, nothing posted", 3, FALSE, true, LB_ERR, 25, false, false, 0, 0, 1},
        {"below the last item: the last one", 3, FALSE, false, 137, 150, true, false, 2, 0, 2},
        {"empty list: nothing", 0, FALSE, false, 0, 5, false, false, 0, 0, -1},
    };
    CTestHost notifyHost(RECT{500, 100, 520, 120}, {WM_LISTBOX_RCLICK});
    for (const RClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessageW(list->Hwnd(), LB_RESETCONTENT, 0, 0);
        for (int i = 0; i < c.items; ++i)
            list->AddItem(L"row", i == 1 ? static_cast<ULONG_PTR>(c.secondItemData) : 0);
        list->m_rclickOff = c.rclickOff;
        list->m_notifyWnd = c.notify ? notifyHost.Hwnd() : nullptr;
        SendMessageW(list->Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(10, c.clickY));

        auto atNotify = notifyHost.Drain();
        auto atParent = host->Drain();
        EXPECT_EQ(CurSel(), c.selection);
        auto& target = c.toNotify ? atNotify : atParent;
        auto& other = c.toNotify ? atParent : atNotify;
        EXPECT_TRUE(other.empty());
        ASSERT_EQ(target.size(), c.posted ? 1u : 0u);
        if (c.posted) {
            EXPECT_EQ(target[0].wParam, c.wParam);
            EXPECT_EQ(target[0].lParam, c.lParam);
        }
    }
}

TEST_F(ListBoxExTest, ItemsAreTheOwnersHeightAndCarryTheirData)
{
    list->m_itemHeight = 27;
    EXPECT_EQ(list->AddItem(L"first", 137), 0);
    EXPECT_EQ(list->InsertItem(0, L"zeroth", 136), 0);
    EXPECT_EQ(SendMessageW(list->Hwnd(), LB_GETITEMDATA, 0, 0), 136);
    EXPECT_EQ(SendMessageW(list->Hwnd(), LB_GETITEMDATA, 1, 0), 137);
    RECT r1 = ItemRect(1);
    EXPECT_EQ(r1.top, 27);
    EXPECT_EQ(r1.bottom - r1.top, 27);
}

TEST_F(ListBoxExTest, RepeatedPaintingLeaksNoGdiObjects)
{
    list->AddItem(L"HHHH", IDB_ARROW_DOWN);
    list->AddItem(L"HHHH", LISTITEM_NO_ICON);
    list->m_selectMode = TRUE;
    SendMessageW(list->Hwnd(), LB_SETCURSEL, 0, 0);
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    UniqueBitmap bmp(CreateBitmap(220, 200, 1, 32, nullptr));
    ScopedSelect sel(dc.Get(), bmp.Get());
    auto paint = [&] { SendMessageW(list->Hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT); };
    ExpectPaintingLeaksNoGdiObjects(paint, 50);
}

} // namespace
