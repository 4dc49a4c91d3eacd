// The program's resources: dialog templates that every skinned window is
// made from, the arrow bitmaps of the macro event list and the icon.
#include <gtest/gtest.h>

#include "win/Dialog.h"
#include "res/ResourceIds.h"
#include "SkinFixtures.h"

namespace {

TEST(Resources, DialogTemplatesAreEmptyBorderlessPopups)
{
    struct {
        UINT id;
        DWORD exStyle; // the one extended style that matters for the window
    } templates[] = {
        {IDD_MAIN, WS_EX_APPWINDOW},
        {IDD_SINGLE_KEY, 0},
        {IDD_BMPMENU, WS_EX_TOOLWINDOW},
        {IDD_CREATE_FILE, 0},
        {IDD_WARNING, 0},
        {IDD_MACRO_NAME_MENU, WS_EX_TOOLWINDOW},
        {IDD_LOAD_MACRO, 0},
        {IDD_MACRO_EDIT_MENU, WS_EX_TOOLWINDOW},
        {IDD_INSTANT, 0},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(testing::Message() << "template " << t.id);
        CDialogBase dlg(t.id);
        ASSERT_TRUE(dlg.CreateModeless(nullptr));
        LONG style = GetWindowLongW(dlg.Hwnd(), GWL_STYLE);
        LONG exStyle = GetWindowLongW(dlg.Hwnd(), GWL_EXSTYLE);
        EXPECT_TRUE(style & WS_POPUP);
        EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_VISIBLE));
        EXPECT_FALSE(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE));
        EXPECT_EQ(exStyle & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW), static_cast<LONG>(t.exStyle));
        EXPECT_EQ(GetWindow(dlg.Hwnd(), GW_CHILD), nullptr) << "the skin makes every control";
        RECT window, client;
        GetWindowRect(dlg.Hwnd(), &window);
        GetClientRect(dlg.Hwnd(), &client);
        EXPECT_EQ(window.right - window.left, client.right) << "no frame around the skin";
    }
}

TEST(Resources, ArrowBitmapsPointTheirWay)
{
    HINSTANCE program = GetModuleHandleW(nullptr);
    struct {
        UINT id;
        bool up;
    } arrows[] = {{IDB_ARROW_UP, true}, {IDB_ARROW_DOWN, false}};
    for (const auto& a : arrows) {
        SCOPED_TRACE(testing::Message() << "bitmap " << a.id);
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(program, MAKEINTRESOURCEW(a.id), IMAGE_BITMAP, 0, 0, 0));
        ASSERT_TRUE(bitmap);
        BITMAP bm = {};
        GetObjectW(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 16);
        EXPECT_EQ(bm.bmHeight, 16);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        // White background, a red arrow: its tip row is narrow and its far
        // row wide.
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 255, 255));
        auto redInRow = [&](int y) {
            int n = 0;
            for (int x = 0; x < 16; ++x) {
                COLORREF c = GetPixel(dc, x, y);
                n += GetRValue(c) > 150 && GetGValue(c) < 60 && GetBValue(c) < 60;
            }
            return n;
        };
        int tip = redInRow(a.up ? 1 : 14);
        int base = redInRow(a.up ? 7 : 8);
        EXPECT_GT(tip, 0);
        EXPECT_GT(base, tip + 6);
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

TEST(Resources, IconHasBothSizes)
{
    for (int size : {16, 32}) {
        HICON icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
        ASSERT_TRUE(icon) << size;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm = {};
        GetObjectW(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

} // namespace
