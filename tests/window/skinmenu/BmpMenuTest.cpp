// Bitmap menus on real windows: row geometry, cascades beside the item or
// flipped to the left at the screen edge, opening and closing cascades with
// the pointer, and exactly one choice message with both identifiers.
#include <gtest/gtest.h>

#include <memory>

#include "skin/BmpMenu.h"
#include "SkinMenuTestSupport.h"
#include "TestSupport.h"

using namespace skinmenutest;

namespace {

constexpr int kMenuW = 80;
constexpr int kMenuH = 100;
constexpr int kSubW = 60;
constexpr int kSubH = 301; // room for 20 cascade rows

RECT WindowRectOf(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

POINT CentreOf(HWND hwnd)
{
    RECT rc = WindowRectOf(hwnd);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

class BmpMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The real pointer stays away from every menu, so only the moves a
        // test makes open or close cascades.
        SetCursorPos(0, 0);
        BmpMenuItems().Clear();
        owner = std::make_unique<CTestHost>(RECT{5, 5, 25, 25}, std::vector<UINT>{WM_BMPMENU_SELECT});
        const COLORREF colours[] = {RGB(10, 10, 10), RGB(20, 20, 20), RGB(30, 30, 30), RGB(40, 40, 40)};
        const wchar_t* names[] = {L"n", L"o", L"d", L"x"};
        for (int i = 0; i < 4; ++i) {
            items[i] = temp.File(std::wstring(L"item_") + names[i] + L".bmp");
            subs[i] = temp.File(std::wstring(L"sub_") + names[i] + L".bmp");
            skintest::WriteSolidBmp(items[i], kMenuW, kMenuH, colours[i]);
            skintest::WriteSolidBmp(subs[i], kSubW, kSubH, colours[i]);
        }
    }
    void TearDown() override
    {
        menu.reset();
        owner.reset();
    }

    // Items: 0 plain, 1 with two sub-items, 2 plain with an ID beyond 16
    // bits, 3 with one sub-item.
    void MakeMenu(int x, int y)
    {
        menu = std::make_unique<CBmpMenu>();
        menu->SetItemImages(items[0], items[1], items[2], items[3]);
        menu->m_x = x;
        menu->m_y = y;
        menu->SetSubItemImages(subs[0], subs[1], subs[2], subs[3]);
        ASSERT_TRUE(menu->AppendItem(L"One", 11));
        ASSERT_TRUE(menu->AppendItem(L"Two", 22));
        ASSERT_TRUE(menu->AppendItem(L"Three", 0x12345));
        ASSERT_TRUE(menu->AppendItem(L"Four", 44));
        ASSERT_TRUE(menu->AppendSubItem(1, L"Two-A", 0x10042));
        ASSERT_TRUE(menu->AppendSubItem(1, L"Two-B", 99));
        ASSERT_TRUE(menu->AppendSubItem(3, L"Four-A", 7));
        ASSERT_TRUE(menu->Create(owner->Hwnd()));
    }

    // A pointer move as the menu's buttons pass it on: screen coordinates.
    void PointerAt(POINT screen) { SendMessageW(menu->Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(screen.x, screen.y)); }

    testsupport::TempFolder temp;
    std::wstring items[4];
    std::wstring subs[4];
    std::unique_ptr<CTestHost> owner;
    std::unique_ptr<CBmpMenu> menu;
};

TEST_F(BmpMenuTest, ItemsAreEqualRowsOfTheSheetWithGapsBetween)
{
    MakeMenu(100, 80);
    RECT menuRect = WindowRectOf(menu->Hwnd());
    EXPECT_EQ(menuRect.left, 100);
    EXPECT_EQ(menuRect.top, 80);
    EXPECT_EQ(menuRect.right - menuRect.left, kMenuW);
    EXPECT_EQ(menuRect.bottom - menuRect.top, kMenuH);
    EXPECT_TRUE(IsWindowVisible(menu->Hwnd()));
    ASSERT_EQ(menu->ItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        RECT rc = WindowRectOf(menu->ItemWindow(i));
        EXPECT_EQ(rc.left - menuRect.left, 0);
        EXPECT_EQ(rc.right - menuRect.left, kMenuW);
        EXPECT_EQ(rc.top - menuRect.top, 25 * i + 1);
        EXPECT_EQ(rc.bottom - menuRect.top, 25 * i + 24);
    }
    RECT item2 = WindowRectOf(menu->ItemWindow(2));
    EXPECT_EQ(item2.top - menuRect.top, 51);
    EXPECT_EQ(item2.bottom - menuRect.top, 74);
}

TEST_F(BmpMenuTest, MissingSheetGivesAnEmptyMenu)
{
    menu = std::make_unique<CBmpMenu>();
    menu->SetItemImages(temp.File(L"none.bmp"), items[1], items[2], items[3]);
    menu->m_x = 100;
    menu->m_y = 80;
    ASSERT_TRUE(menu->AppendItem(L"One", 1));
    ASSERT_TRUE(menu->Create(owner->Hwnd()));
    RECT rc = WindowRectOf(menu->Hwnd());
    EXPECT_EQ(rc.right - rc.left, 0);
    EXPECT_EQ(rc.bottom - rc.top, 0);
}

TEST_F(BmpMenuTest, EachChoiceReachesTheOwnerOnceWithBothIdentifiers)
{
    MakeMenu(100, 80);
    // A top-level choice: index and ID in the high words, low words 0; only
    // the low 16 bits of the ID.
    SendMessageW(menu->ItemWindow(2), BM_CLICK, 0, 0);
    auto got = owner->Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(2 << 16));
    EXPECT_EQ(static_cast<DWORD>(got[0].lParam), 0x23450000u);

    // An item with a cascade chooses nothing.
    SendMessageW(menu->ItemWindow(1), BM_CLICK, 0, 0);
    EXPECT_TRUE(owner->Drain().empty());

    PointerAt(CentreOf(menu->ItemWindow(1)));
    CSubBmpMenu* cascade = menu->OpenCascade();
    ASSERT_NE(cascade, nullptr);
    ASSERT_EQ(cascade->ItemCount(), 2);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        SendMessageW(cascade->ItemWindow(j), BM_CLICK, 0, 0);
        got = owner->Drain();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].wParam, static_cast<WPARAM>((1 << 16) | j));
        EXPECT_EQ(static_cast<DWORD>(got[0].lParam), j == 0 ? 0x00160042u : 0x00160063u);
    }
    // The menu stays open after a choice: closing it is the owner's decision.
    EXPECT_TRUE(IsWindow(menu->Hwnd()));
}

// Escape where the focus is: through the loop's message filter.
void PressEscapeAt(HWND hwnd)
{
    MSG msg = {hwnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    if (!CWindow::PreTranslateChain(&msg))
        DispatchMessageW(&msg);
    testsupport::PumpPending();
}

TEST_F(BmpMenuTest, EscapeClosesTheCascadeAloneThenAsksTheOwnerToCloseTheMenu)
{
    owner = std::make_unique<CTestHost>(RECT{5, 5, 25, 25}, std::vector<UINT>{WM_BMPMENU_SELECT, WM_BMPMENU_CANCEL});
    MakeMenu(100, 80);
    PointerAt(CentreOf(menu->ItemWindow(1)));
    ASSERT_NE(menu->OpenCascade(), nullptr);
    PressEscapeAt(menu->OpenCascade()->ItemWindow(0));
    EXPECT_EQ(menu->OpenCascade(), nullptr);
    EXPECT_TRUE(owner->Drain().empty()) << "the menu itself stays";

    PressEscapeAt(menu->ItemWindow(2));
    const auto got = owner->Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].msg, WM_BMPMENU_CANCEL);
    EXPECT_TRUE(IsWindow(menu->Hwnd())) << "closing it is the owner's decision";
}

TEST_F(BmpMenuTest, ForgedSubSelectionNamingNoSubItemIsIgnored)
{
    MakeMenu(100, 80);
    const WPARAM forged[] = {BmpMenuSelectWParam(1, 2), BmpMenuSelectWParam(0, 0), BmpMenuSelectWParam(9, 0)};
    for (WPARAM w : forged)
        PostMessageW(menu->Hwnd(), WM_BMPMENU_SUBSELECT, w, 5);
    testsupport::PumpPending();
    EXPECT_TRUE(owner->Drain().empty());
}

struct CascadePlace {
    const char* name;
    bool nearRightEdge;
};

TEST_F(BmpMenuTest, CascadeOpensBesideItsItemOrLeftAtTheScreenEdge)
{
    const int screenW = GetSystemMetrics(SM_CXFULLSCREEN);
    const CascadePlace cases[] = {{"room on the right", false}, {"screen edge", true}};
    for (const CascadePlace& c : cases) {
        SCOPED_TRACE(c.name);
        int x = c.nearRightEdge ? screenW - kMenuW - kSubW / 2 : 100;
        MakeMenu(x, 80);
        PointerAt(CentreOf(menu->ItemWindow(1)));
        ASSERT_NE(menu->OpenCascade(), nullptr);
        RECT rc = WindowRectOf(menu->OpenCascade()->Hwnd());
        EXPECT_EQ(rc.left, c.nearRightEdge ? x - kSubW : x + kMenuW);
        EXPECT_EQ(rc.top, 80 + 25);
        EXPECT_EQ(rc.right - rc.left, kSubW);
        // The fixture's sub-item sheet holds rows of the menu's 25 pixels:
        // the cascade takes them.
        EXPECT_EQ(rc.bottom - rc.top, 2 * 25 + 1);
        RECT row1 = WindowRectOf(menu->OpenCascade()->ItemWindow(1));
        EXPECT_EQ(row1.top - rc.top, 26);
        EXPECT_EQ(row1.bottom - rc.top, 49);
        menu->DestroyWindow();
        menu.reset();
    }
}

TEST_F(BmpMenuTest, CascadeFollowsThePointer)
{
    MakeMenu(100, 80);
    PointerAt(CentreOf(menu->ItemWindow(1)));
    CSubBmpMenu* first = menu->OpenCascade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BmpMenuItems()[1].bSubMenuOpen, 1);

    // Into the cascade, and back onto its own item: it stays.
    PointerAt(CentreOf(first->ItemWindow(0)));
    EXPECT_EQ(menu->OpenCascade(), first);
    PointerAt(CentreOf(menu->ItemWindow(1)));
    EXPECT_EQ(menu->OpenCascade(), first);

    // Onto an item without sub-items: it closes.
    HWND firstWindow = first->Hwnd();
    PointerAt(CentreOf(menu->ItemWindow(0)));
    EXPECT_EQ(menu->OpenCascade(), nullptr);
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_EQ(BmpMenuItems()[1].bSubMenuOpen, 0);

    // Onto another item with sub-items: its own cascade.
    PointerAt(CentreOf(menu->ItemWindow(1)));
    ASSERT_NE(menu->OpenCascade(), nullptr);
    PointerAt(CentreOf(menu->ItemWindow(3)));
    ASSERT_NE(menu->OpenCascade(), nullptr);
    EXPECT_EQ(menu->OpenCascade()->TopIndex(), 3);
    EXPECT_EQ(BmpMenuItems()[1].bSubMenuOpen, 0);
    EXPECT_EQ(BmpMenuItems()[3].bSubMenuOpen, 1);

    // Off the menu and off the cascade: it closes.
    PointerAt(POINT{5, 500});
    EXPECT_EQ(menu->OpenCascade(), nullptr);
}

// The same with the real pointer: the buttons under it pass its moves on to
// the menu, which opens and closes the cascades. (Whether a move into the
// cascade is seen at all depends on which window of the desktop is active,
// so that step is left to the test above.)
TEST_F(BmpMenuTest, RealPointerOpensAndClosesCascades)
{
    MakeMenu(100, 80);
    auto moveTo = [](POINT pt) { SetCursorPos(pt.x, pt.y); };
    moveTo(CentreOf(menu->ItemWindow(1)));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return menu->OpenCascade() != nullptr; }));
    moveTo(CentreOf(menu->ItemWindow(2)));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return menu->OpenCascade() == nullptr; }));
    SetCursorPos(0, 0);
}

TEST_F(BmpMenuTest, OnlyTheOwnerClosesTheMenuAndItsCascadeAndListGoWithIt)
{
    MakeMenu(100, 80);
    PointerAt(CentreOf(menu->ItemWindow(1)));
    ASSERT_NE(menu->OpenCascade(), nullptr);
    HWND cascade = menu->OpenCascade()->Hwnd();
    HWND button = menu->ItemWindow(0);
    // Enter and Escape do not close it: only its owner does.
    for (WPARAM command : {IDOK, IDCANCEL}) {
        SendMessageW(menu->Hwnd(), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
        SendMessageW(cascade, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
    }
    ASSERT_TRUE(IsWindow(menu->Hwnd()));
    ASSERT_TRUE(IsWindow(cascade));
    EXPECT_EQ(BmpMenuItems().Count(), 4);
    EXPECT_TRUE(menu->DestroyWindow());
    EXPECT_FALSE(IsWindow(cascade));
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(BmpMenuItems().Count(), 0);
    EXPECT_EQ(menu->OpenCascade(), nullptr);
}

TEST_F(BmpMenuTest, RepeatedPaintingLeaksNoGdiObjects)
{
    MakeMenu(100, 80);
    PointerAt(CentreOf(menu->ItemWindow(1)));
    ASSERT_NE(menu->OpenCascade(), nullptr);
    HWND windows[] = {menu->Hwnd(), menu->OpenCascade()->Hwnd()};
    auto paint = [&] {
        for (HWND hwnd : windows) {
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    };
    ExpectPaintingLeaksNoGdiObjects(paint, 30);
}

} // namespace
