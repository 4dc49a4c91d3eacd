// The profile dialog: the mode it shows, the profile it returns, the profile
// menu, and the keys that must not end it.
#include <gtest/gtest.h>

#include "DialogFixtures.h"
#include "inputdlg/InstantDlg.h"
#include "TestSupport.h"

using namespace dlgtest;

namespace {

class InstantDlgTest : public ::testing::Test {
protected:
    INT_PTR Run(CInstantDlg& dlg, const std::function<void(HWND)>& script)
    {
        return RunModal(
            dlg, [&] { return dlg.DoModal(); }, script);
    }
    DialogSkins skins;
};

TEST_F(InstantDlgTest, ShowsTheModeAndReturnsTheProfileUnchanged)
{
    CInstantDlg dlg(nullptr);
    dlg.SetMode(2);
    dlg.SetProfile(2);
    std::wstring caption;
    BOOL checks[3] = {};
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        // Mode buttons only show the mode.
        Click(hwnd, dlg.ModeButton(1).Hwnd());
        Click(hwnd, dlg.ModeButton(3).Hwnd());
        for (int m = 1; m <= 3; ++m)
            checks[m - 1] = dlg.ModeButton(m).GetCheck();
        caption = dlg.ProfileButton().GetText();
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(dlg.Profile(), 2);
    EXPECT_EQ(dlg.Mode(), 2);
    EXPECT_EQ(caption, L"Slot 2");
    EXPECT_FALSE(checks[0]);
    EXPECT_TRUE(checks[1]);
    EXPECT_FALSE(checks[2]);
}

TEST_F(InstantDlgTest, ClearGivesZeroAndAnEmptyCaption)
{
    CInstantDlg dlg(nullptr);
    dlg.SetMode(1);
    dlg.SetProfile(3);
    std::wstring caption = L"?";
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        Click(hwnd, dlg.ClearButton().Hwnd());
        caption = dlg.ProfileButton().GetText();
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(dlg.Profile(), 0);
    EXPECT_EQ(caption, L"");
}

TEST_F(InstantDlgTest, ProfileMenuOffersThreeProfilesBelowTheButton)
{
    CInstantDlg dlg(nullptr);
    dlg.SetMode(3);
    std::wstring before = L"?", after;
    int items = 0;
    RECT button = {}, menu = {};
    bool closed = false;
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        before = dlg.ProfileButton().GetText();
        Click(hwnd, dlg.ProfileButton().Hwnd());
        const CBmpMenu* open = dlg.ProfileMenu();
        ASSERT_NE(open, nullptr);
        items = open->ItemCount();
        GetWindowRect(dlg.ProfileButton().Hwnd(), &button);
        GetWindowRect(open->Hwnd(), &menu);
        Click(open->Hwnd(), open->ItemWindow(1)); // "Slot 2"
        closed = testsupport::PumpUntil([&] { return dlg.ProfileMenu() == nullptr; });
        after = dlg.ProfileButton().GetText();
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(before, L"");
    EXPECT_EQ(items, 3);
    EXPECT_EQ(menu.left, button.left);
    EXPECT_EQ(menu.top, button.bottom);
    EXPECT_TRUE(closed);
    EXPECT_EQ(after, L"Slot 2");
    EXPECT_EQ(dlg.Profile(), 2);
}

TEST_F(InstantDlgTest, TheProfileMenuOpensOnTheKeysCurrentProfile)
{
    for (int profile : {0, 1, 3}) {
        CInstantDlg dlg(nullptr);
        dlg.SetMode(1);
        dlg.SetProfile(profile);
        BOOL checks[3] = {};
        HWND focused = nullptr, current = nullptr;
        Run(dlg, [&](HWND hwnd) {
            Click(hwnd, dlg.ProfileButton().Hwnd());
            const CBmpMenu* open = dlg.ProfileMenu();
            ASSERT_NE(open, nullptr);
            for (int i = 0; i < 3; ++i)
                checks[i] = static_cast<BOOL>(SendMessageW(open->ItemWindow(i), BM_GETCHECK, 0, 0));
            focused = GetFocus();
            current = profile ? open->ItemWindow(profile - 1) : nullptr;
            Click(hwnd, dlg.CancelButton().Hwnd());
        });
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(checks[i] != FALSE, i == profile - 1) << profile << " " << i;
        if (current) {
            EXPECT_EQ(focused, current) << "the keyboard starts at the chosen profile";
        }
    }
}

TEST_F(InstantDlgTest, EscapeInTheProfileMenuClosesTheMenuAndNotTheDialog)
{
    CInstantDlg dlg(nullptr);
    dlg.SetMode(1);
    dlg.SetProfile(2);
    bool closed = false;
    bool dialogStayed = false;
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        Click(hwnd, dlg.ProfileButton().Hwnd());
        const CBmpMenu* open = dlg.ProfileMenu();
        ASSERT_NE(open, nullptr);
        // The key where a user's key goes: the focused window, through the
        // message filter of the loop.
        HWND focus = GetFocus();
        MSG msg = {focus ? focus : open->Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
        if (!CWindow::PreTranslateChain(&msg))
            DispatchMessageW(&msg);
        closed = testsupport::PumpUntil([&] { return dlg.ProfileMenu() == nullptr; });
        dialogStayed = IsWindowVisible(hwnd) != FALSE;
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialogStayed);
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(dlg.Profile(), 2);
}

// The dialog stays where its owner put it; a press on its surface only
// closes the open menu.
TEST_F(InstantDlgTest, PressOnItsSurfaceClosesTheProfileMenuAndDoesNotMoveIt)
{
    CInstantDlg dlg(nullptr);
    dlg.SetMode(1);
    bool opened = false, closed = false;
    RECT before = {}, after = {};
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        Click(hwnd, dlg.ProfileButton().Hwnd());
        opened = dlg.ProfileMenu() != nullptr;
        GetWindowRect(hwnd, &before);
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        closed = dlg.ProfileMenu() == nullptr;
        GetWindowRect(hwnd, &after);
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(InstantDlgTest, EnterEscapeAndSpaceDoNotEndIt)
{
    struct Case {
        UINT vk;
        bool pressOk; // end with OK rather than Cancel, so a key acting as Cancel shows
    } cases[] = {{VK_RETURN, false}, {VK_SPACE, false}, {VK_ESCAPE, true}};
    for (const Case& c : cases) {
        CInstantDlg dlg(nullptr);
        dlg.SetMode(1);
        dlg.SetProfile(1);
        INT_PTR result = Run(dlg, [&](HWND hwnd) {
            SetFocus(dlg.OkButton().Hwnd());
            PostKey(dlg.OkButton().Hwnd(), c.vk);
            PostKey(hwnd, c.vk);
            PostClick(hwnd, (c.pressOk ? dlg.OkButton() : dlg.CancelButton()).Hwnd());
        });
        EXPECT_EQ(result, c.pressOk ? MODAL_OK : MODAL_CANCEL) << c.vk;
    }
}

TEST_F(InstantDlgTest, ProfileWordDefaultsWithoutItsSkinText)
{
    skins.WriteSkin(L"skin_instant.ini", "Disable",
                    "[BUTTONPOS]\r\n1=ok,10,90,40,20,OK,\r\n3=profile,10,10,100,20,,\r\n");
    CInstantDlg dlg(nullptr);
    dlg.SetProfile(1);
    std::wstring caption;
    Run(dlg, [&](HWND hwnd) {
        caption = dlg.ProfileButton().GetText();
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(caption, L"Profile 1");
}

} // namespace
