// The coloured edit paints its text and background in the owner's colours,
// in every state in which the platform asks for them.
#include <gtest/gtest.h>

#include "skin/ClrEdit.h"
#include "SkinMenuTestSupport.h"

using namespace skinmenutest;

namespace {

struct EditCase {
    const char* name;
    DWORD extraStyle;
    bool enabled;
    bool ownTextColour; // a disabled edit draws its text in the platform's grey
};

TEST(ClrEditTest, TextAndBackgroundTakeTheOwnersColours)
{
    const EditCase cases[] = {
        {"editable", 0, true, true},
        {"read-only", ES_READONLY, true, true},
        {"disabled", 0, false, false},
    };
    CTestHost host(RECT{100, 100, 300, 160}, {});
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        CClrEdit edit;
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | c.extraStyle, RECT{0, 0, 180, 24}, host.Hwnd(), 200));
        SetWindowTextW(edit.Hwnd(), L"HHHH");
        EnableWindow(edit.Hwnd(), c.enabled);
        const COLORREF colours[][2] = {{RGB(255, 255, 0), RGB(64, 0, 0)}, {RGB(0, 255, 0), RGB(0, 0, 96)}};
        for (const auto& pair : colours) {
            edit.m_textColor = pair[0];
            edit.m_backColor = pair[1];
            Capture painted(edit.Hwnd(), RGB(255, 0, 255));
            EXPECT_EQ(painted.Contains(pair[0], RECT{0, 0, 60, 24}), c.ownTextColour);
            EXPECT_EQ(painted.At(170, 12), pair[1]);
        }
    }
}

TEST(ClrEditTest, EraseRequestsPaintNothing)
{
    CTestHost host(RECT{100, 100, 300, 160}, {});
    CClrEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 180, 24}, host.Hwnd(), 200));
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    UniqueBitmap bmp(CreateBitmap(180, 24, 1, 32, nullptr));
    ScopedSelect sel(dc.Get(), bmp.Get());
    RECT rc = {0, 0, 180, 24};
    UniqueBrush fill(CreateSolidBrush(RGB(255, 0, 255)));
    FillRect(dc.Get(), &rc, fill.Get());
    EXPECT_EQ(SendMessageW(edit.Hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0), TRUE);
    EXPECT_EQ(GetPixel(dc.Get(), 90, 12), RGB(255, 0, 255));
}

} // namespace
