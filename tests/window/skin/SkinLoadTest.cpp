// The skin load sequence on a real window: size, items, images cut at the
// item, the outline, and what missing or wrong files leave behind.
#include <gtest/gtest.h>

#include "SkinFixtures.h"
#include "skin/SkinLoad.h"
#include "TestParent.h"
#include "skin/WindowSkin.h"

namespace {

using skintest::Canvas;

constexpr int kW = 80;
constexpr int kH = 60;

// A skinned window that builds one button from item "1" of "BUTTONPOS".
class CSkinTestWnd : public CWindow {
public:
    CSkinTestWnd(const wchar_t* disabledKey) : m_disabledKey(disabledKey) {}
    bool Open()
    {
        RegisterWindowClass(L"StrixonSkinTestWnd", 0, LoadCursorW(nullptr, IDC_ARROW), nullptr);
        // Shown without activation: nothing here needs the focus, and a
        // window that never was active is destroyed without waiting on the
        // display.
        if (!Create(0, L"StrixonSkinTestWnd", L"", WS_POPUP, RECT{100, 100, 150, 150}, nullptr, 0))
            return false;
        ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
        return true;
    }
    WindowSkin m_skin;
    CBitmapBtn m_button;
    bool m_statesHeldWhileBuilding = false;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (m_skin.HandlePaintMessage(Hwnd(), msg, &result))
            return result;
        if (msg != WM_CREATE)
            return CWindow::WindowProc(msg, wParam, lParam);
        if (DefaultProc(msg, wParam, lParam) == -1)
            return -1;
        m_skin.Load(Hwnd(), L"skin_test", m_disabledKey);
        m_statesHeldWhileBuilding = m_skin.Sheets().Over && m_skin.Sheets().Down && m_skin.Sheets().Disabled;
        CreateSkinButton(m_button, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, 1), m_skin.Sheets());
        m_skin.Finish(Hwnd());
        return 0;
    }

private:
    const wchar_t* m_disabledKey;
};

COLORREF Sheet(int x, int y, int blue)
{
    return RGB(x * 3, y * 4, blue);
}

class SkinLoad : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder.WriteImage(L"main.bmp", kW, kH, [](int x, int y) { return Sheet(x, y, 0); });
        m_folder.WriteImage(L"over.bmp", kW, kH, [](int x, int y) { return Sheet(x, y, 50); });
        m_folder.WriteImage(L"down.bmp", kW, kH, [](int x, int y) { return Sheet(x, y, 100); });
        m_folder.WriteImage(L"dis.bmp", kW, kH, [](int x, int y) { return Sheet(x, y, 150); });
        // Everything left of x 5 is outside the window.
        m_folder.WriteImage(L"mask.bmp", kW, kH, [](int x, int) { return x < 5 ? RGB(255, 255, 255) : RGB(0, 0, 0); });
        testsupport::WriteFileBytes(m_folder.File(L"bad.bmp"), "BM but not really a bitmap");
    }
    void WriteSkin(const std::string& screen, const std::string& item = "ok,10,20,30,15,Go,TRUE")
    {
        m_folder.WriteText(L"skin_test.ini", "[Screen]\r\n" + screen + "[BUTTONPOS]\r\n1=" + item + "\r\n");
    }
    static std::string Screen(const char* mask, const char* main, const char* disabledLine)
    {
        return std::string("Mask=") + mask + "\r\nMain=" + main + "\r\nDown=down.bmp\r\nOver=over.bmp\r\n" +
               disabledLine + "\r\n";
    }
    // The button drawn into a canvas, as its parent would have it drawn.
    static COLORREF DrawButton(CSkinTestWnd& wnd, UINT state, int x, int y)
    {
        Canvas canvas(30, 15, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemState = state;
        dis.hwndItem = wnd.m_button.Hwnd();
        dis.hDC = canvas.DC();
        SendMessageW(wnd.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        return canvas.At(x, y);
    }
    static RECT ClientRectOf(HWND child)
    {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    skintest::SkinFolder m_folder;
};

TEST_F(SkinLoad, BuildsTheWindowFromItsSkin)
{
    WriteSkin(Screen("mask.bmp", "main.bmp", "Disabled=dis.bmp"));
    CSkinTestWnd wnd(SKIN_KEY_DISABLED);
    ASSERT_TRUE(wnd.Open());
    RECT window;
    GetWindowRect(wnd.Hwnd(), &window);
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.right, kW);
    EXPECT_EQ(window.bottom, kH);

    RECT button = ClientRectOf(wnd.m_button.Hwnd());
    EXPECT_EQ(button.left, 10);
    EXPECT_EQ(button.top, 20);
    EXPECT_EQ(button.right, 40);
    EXPECT_EQ(button.bottom, 35);
    EXPECT_EQ(GetDlgCtrlID(wnd.m_button.Hwnd()), 0);
    EXPECT_EQ(wnd.m_button.GetText(), L"Go");
    EXPECT_TRUE(wnd.m_button.GetCheck());

    // Images are cut from the sheets at the item: a checked push button shows
    // its down image, the disabled toggle its disabled image.
    EXPECT_EQ(DrawButton(wnd, 0, 0, 0), Sheet(10, 20, 100));
    EXPECT_EQ(DrawButton(wnd, 0, 5, 3), Sheet(15, 23, 100));
    wnd.m_button.m_toggleMode = TRUE;
    wnd.m_button.SetCheck(FALSE);
    EXPECT_EQ(DrawButton(wnd, ODS_DISABLED, 2, 2), Sheet(12, 22, 150));
    EXPECT_EQ(DrawButton(wnd, 0, 2, 2), Sheet(12, 22, 0));

    EXPECT_TRUE(wnd.m_statesHeldWhileBuilding);
    EXPECT_FALSE(wnd.m_skin.Sheets().Over);
    EXPECT_FALSE(wnd.m_skin.Sheets().Down);
    EXPECT_FALSE(wnd.m_skin.Sheets().Disabled);
    EXPECT_TRUE(wnd.m_skin.Sheets().Main);

    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(wnd.Hwnd(), region), ERROR);
    EXPECT_FALSE(PtInRegion(region, 2, 30));
    EXPECT_TRUE(PtInRegion(region, 5, 30));
    DeleteObject(region);
}

TEST_F(SkinLoad, PaintsTheMainSheetAsBackground)
{
    WriteSkin(Screen("mask.bmp", "main.bmp", "Disabled=dis.bmp"), "ok,0,0,0,0,,FALSE");
    CSkinTestWnd wnd(SKIN_KEY_DISABLED);
    ASSERT_TRUE(wnd.Open());
    RedrawWindow(wnd.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(wnd.Hwnd());
    EXPECT_EQ(GetPixel(dc, 50, 40), Sheet(50, 40, 0));
    EXPECT_EQ(GetPixel(dc, 79, 59), Sheet(79, 59, 0));
    ReleaseDC(wnd.Hwnd(), dc);
}

TEST_F(SkinLoad, WhatMissingOrWrongFilesLeave)
{
    struct {
        const char* name;
        bool writeSkin;
        std::string screen;
        const wchar_t* disabledKey;
        SIZE size;
        bool shaped;
        COLORREF disabledPixel; // the disabled toggle button drawn on (1, 2, 3)
    } cases[] = {
        {"disabled key under the other name",
         true,
         Screen("mask.bmp", "main.bmp", "Disable=dis.bmp"),
         SKIN_KEY_DISABLED,
         {kW, kH},
         true,
         RGB(1, 2, 3)},
        {"mask that cannot be decoded",
         true,
         Screen("bad.bmp", "main.bmp", "Disabled=dis.bmp"),
         SKIN_KEY_DISABLED,
         {kW, kH},
         false,
         Sheet(12, 22, 150)},
        {"no mask named",
         true,
         Screen("", "main.bmp", "Disabled=dis.bmp"),
         SKIN_KEY_DISABLED,
         {kW, kH},
         false,
         Sheet(12, 22, 150)},
        {"main sheet missing",
         true,
         Screen("mask.bmp", "missing.png", "Disabled=dis.bmp"),
         SKIN_KEY_DISABLED,
         {0, 0},
         true,
         Sheet(12, 22, 150)},
        {"no skin file", false, "", SKIN_KEY_DISABLED, {0, 0}, false, RGB(1, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileW(m_folder.File(L"skin_test.ini").c_str());
        if (c.writeSkin)
            WriteSkin(c.screen);
        CSkinTestWnd wnd(c.disabledKey);
        ASSERT_TRUE(wnd.Open());
        RECT window;
        GetWindowRect(wnd.Hwnd(), &window);
        EXPECT_EQ(window.right - window.left, c.size.cx);
        EXPECT_EQ(window.bottom - window.top, c.size.cy);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetWindowRgn(wnd.Hwnd(), region) != ERROR, c.shaped);
        DeleteObject(region);
        wnd.m_button.m_toggleMode = TRUE;
        wnd.m_button.SetCheck(FALSE);
        EXPECT_EQ(DrawButton(wnd, ODS_DISABLED, 2, 2), c.disabledPixel);
        if (!c.writeSkin) {
            RECT button = ClientRectOf(wnd.m_button.Hwnd());
            EXPECT_TRUE(IsRectEmpty(&button));
            EXPECT_EQ(wnd.m_button.GetText(), L"");
        }
    }
}

} // namespace
