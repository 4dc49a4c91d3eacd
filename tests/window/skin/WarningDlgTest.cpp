// The skinned warning dialog: both layouts, its results and a missing skin.
#include <gtest/gtest.h>

#include <functional>

#include "skin/SkinFiles.h"
#include "SkinFixtures.h"
#include "skin/WarningDlg.h"

namespace {

// Runs `step` once, from inside the modal loop of whatever runs next.
std::function<void()> g_step;
void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    auto step = std::move(g_step);
    if (step)
        step();
}
void WhenModal(std::function<void()> step)
{
    g_step = std::move(step);
    SetTimer(nullptr, 0, 1, RunStep);
}

RECT RectInParent(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectRect(HWND child, RECT expected)
{
    RECT r = RectInParent(child);
    EXPECT_EQ(r.left, expected.left);
    EXPECT_EQ(r.top, expected.top);
    EXPECT_EQ(r.right, expected.right);
    EXPECT_EQ(r.bottom, expected.bottom);
}

class WarningDlg : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder.WriteSolid(L"wmain.bmp", 120, 90, RGB(30, 30, 30));
        m_folder.WriteSolid(L"wover.bmp", 120, 90, RGB(60, 60, 60));
        m_folder.WriteSolid(L"wdown.bmp", 120, 90, RGB(90, 90, 90));
        m_folder.WriteSolid(L"wdis.bmp", 120, 90, RGB(120, 120, 120));
        m_folder.WriteImage(L"wmask.bmp", 120, 90,
                            [](int x, int y) { return x < 3 && y < 3 ? RGB(255, 255, 255) : RGB(0, 0, 0); });
        m_folder.WriteText(L"skin_warn.ini", "[Screen]\r\nMask=wmask.bmp\r\nMain=wmain.bmp\r\nDown=wdown.bmp\r\n"
                                             "Over=wover.bmp\r\nDisable=wdis.bmp\r\n"
                                             "[BUTTONPOS]\r\n"
                                             "1=ok2,10,60,40,20,Yes,FALSE\r\n"
                                             "2=cancel,60,60,40,20,No,FALSE\r\n"
                                             "3=ok1,35,60,50,20,OK,FALSE\r\n"
                                             "4=title,5,5,100,16,Warning,FALSE\r\n"
                                             "5=msg,5,25,110,20,not shown,FALSE\r\n"
                                             "[WARNSTRING]\r\n1=The name exists already.\r\n");
    }
    skintest::SkinFolder m_folder;
};

TEST_F(WarningDlg, LayoutsAndResults)
{
    enum Action { CLICK_OK, CLICK_CANCEL, ESCAPE };
    struct {
        const char* name;
        BOOL twoButtons;
        Action action;
        INT_PTR result;
    } cases[] = {
        {"one button, OK", FALSE, CLICK_OK, MODAL_OK},
        {"one button, Escape", FALSE, ESCAPE, MODAL_CANCEL},
        {"two buttons, OK", TRUE, CLICK_OK, MODAL_OK},
        {"two buttons, Cancel", TRUE, CLICK_CANCEL, MODAL_CANCEL},
    };
    std::wstring message = ReadSkinText(GetSkinIniPath(SKIN_WARN), SKIN_SECTION_WARNSTRING, 1);
    ASSERT_EQ(message, L"The name exists already.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWarningDlg dlg(nullptr, message, c.twoButtons);
        bool inspected = false;
        WhenModal([&] {
            inspected = true;
            RECT window;
            GetWindowRect(dlg.Hwnd(), &window);
            EXPECT_EQ(window.left, 0);
            EXPECT_EQ(window.top, 0);
            EXPECT_EQ(window.right, 120);
            EXPECT_EQ(window.bottom, 90);
            HRGN region = CreateRectRgn(0, 0, 0, 0);
            EXPECT_NE(GetWindowRgn(dlg.Hwnd(), region), ERROR);
            EXPECT_FALSE(PtInRegion(region, 1, 1));
            EXPECT_TRUE(PtInRegion(region, 50, 50));
            DeleteObject(region);
            if (c.twoButtons) {
                ExpectRect(dlg.OkButton().Hwnd(), RECT{10, 60, 50, 80});
                ExpectRect(dlg.CancelButton().Hwnd(), RECT{60, 60, 100, 80});
                EXPECT_EQ(dlg.OkButton().GetText(), L"Yes");
                EXPECT_EQ(dlg.CancelButton().GetText(), L"No");
            } else {
                ExpectRect(dlg.OkButton().Hwnd(), RECT{35, 60, 85, 80});
                EXPECT_EQ(dlg.OkButton().GetText(), L"OK");
                EXPECT_EQ(dlg.CancelButton().Hwnd(), nullptr);
            }
            ExpectRect(dlg.TitleLabel().Hwnd(), RECT{5, 5, 105, 21});
            EXPECT_EQ(dlg.TitleLabel().GetText(), L"Warning");
            EXPECT_EQ(dlg.TitleLabel().m_fontHeight, WARN_TITLE_FONT_HEIGHT);
            ExpectRect(dlg.MessageLabel().Hwnd(), RECT{5, 25, 115, 45});
            EXPECT_EQ(dlg.MessageLabel().GetText(), L"The name exists already.");
            EXPECT_EQ(dlg.MessageLabel().m_fontHeight, WARN_MESSAGE_FONT_HEIGHT);
            EXPECT_EQ(dlg.MessageLabel().m_normalTextColor, WARN_LABEL_TEXT);
            EXPECT_EQ(dlg.MessageLabel().m_litTextColor, WARN_LABEL_TEXT);
            switch (c.action) {
            case CLICK_OK:
                SendMessageW(dlg.OkButton().Hwnd(), BM_CLICK, 0, 0);
                break;
            case CLICK_CANCEL:
                SendMessageW(dlg.CancelButton().Hwnd(), BM_CLICK, 0, 0);
                break;
            case ESCAPE:
                PostMessageW(dlg.Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
                break;
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_TRUE(inspected);
        EXPECT_EQ(dlg.Hwnd(), nullptr);
    }
}

TEST_F(WarningDlg, LabelsAreLeftAlignedAndClickingThemDoesNothing)
{
    CWarningDlg dlg(nullptr, L"WWWW", FALSE);
    WhenModal([&] {
        const CBitmapBtn& label = dlg.MessageLabel();
        // Drawn through the dialog into a canvas: the caption starts at the
        // label's left edge.
        skintest::Canvas canvas(110, 20, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.hwndItem = label.Hwnd();
        dis.hDC = canvas.DC();
        SendMessageW(dlg.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        int left = -1;
        for (int x = 0; x < 110 && left < 0; ++x)
            for (int y = 0; y < 20; ++y)
                if (canvas.At(x, y) != RGB(30, 30, 30)) {
                    left = x;
                    break;
                }
        EXPECT_GE(left, 0);
        EXPECT_LE(left, 2);
        SendMessageW(label.Hwnd(), BM_CLICK, 0, 0);
        SendMessageW(dlg.TitleLabel().Hwnd(), BM_CLICK, 0, 0);
        EXPECT_NE(dlg.Hwnd(), nullptr);
        PostMessageW(dlg.Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    });
    EXPECT_EQ(dlg.DoModal(), MODAL_CANCEL);
}

TEST_F(WarningDlg, PaintsItsMainSheetAndStaysWhereItsSkinPutsIt)
{
    CWarningDlg dlg(nullptr, L"", FALSE);
    COLORREF background = CLR_INVALID;
    RECT window = {};
    WhenModal([&] {
        // Between the message label and the OK button: only the background.
        RedrawWindow(dlg.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(dlg.Hwnd());
        background = GetPixel(dc, 60, 52);
        ReleaseDC(dlg.Hwnd(), dc);
        SendMessageW(dlg.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 52));
        SendMessageW(dlg.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(60, 52));
        GetWindowRect(dlg.Hwnd(), &window);
        PostMessageW(dlg.Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    });
    EXPECT_EQ(dlg.DoModal(), MODAL_CANCEL);
    EXPECT_EQ(background, RGB(30, 30, 30));
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
}

// A dialog opens where its owner is, not at the screen's corner: the owner
// may have been dragged anywhere.
TEST_F(WarningDlg, OpensAtItsOwnersTopLeftCorner)
{
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 230, 170, 300, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    CWarningDlg dlg(owner, L"", FALSE);
    RECT window = {};
    WhenModal([&] {
        GetWindowRect(dlg.Hwnd(), &window);
        PostMessageW(dlg.Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    });
    EXPECT_EQ(dlg.DoModal(), MODAL_CANCEL);
    DestroyWindow(owner);
    EXPECT_EQ(window.left, 230);
    EXPECT_EQ(window.top, 170);
}

TEST_F(WarningDlg, WithoutItsSkinItIsInvisibleButStillAnswers)
{
    DeleteFileW(m_folder.File(L"skin_warn.ini").c_str());
    CWarningDlg dlg(nullptr, L"", FALSE);
    WhenModal([&] {
        RECT window;
        GetWindowRect(dlg.Hwnd(), &window);
        EXPECT_TRUE(IsRectEmpty(&window));
        RECT ok;
        GetClientRect(dlg.OkButton().Hwnd(), &ok);
        EXPECT_TRUE(IsRectEmpty(&ok));
        EXPECT_EQ(dlg.MessageLabel().GetText(), L"");
        PostMessageW(dlg.Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    });
    EXPECT_EQ(dlg.DoModal(), MODAL_CANCEL);
}

} // namespace
