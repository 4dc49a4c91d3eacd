// The grid's pictures: each key shows its own pixels of the sheet of its
// look, wherever the grid keeps them, and the normal sheet shows between the
// keys of a grid that covers more than its keys.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "skin/CellGrid.h"
#include "SkinFixtures.h"
#include "skin/SkinImages.h"
#include "skin/SkinSheets.h"
#include "TestParent.h"

namespace {

using skintest::Canvas;

constexpr int kSheetW = 130;
constexpr int kSheetH = 70;

// Every pixel of every sheet differs from its neighbours and from the same
// pixel of the other sheets, so a picture cut from the wrong place or sheet
// shows.
COLORREF SheetPixel(int sheet, int x, int y)
{
    return RGB(x * 2 % 256, y * 3 % 256, 40 + sheet * 60);
}

// Keys of unlike sizes, in an order that makes a packed picture wrap rows,
// one of them reaching past the sheet's right edge.
const std::vector<RECT> kKeys = {{10, 5, 40, 25},  {50, 5, 110, 20},  {},
                                 {10, 30, 30, 55}, {60, 30, 125, 58}, {112, 8, 135, 28}};

class CellGridPictures : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Open(200, 100));
        const wchar_t* names[] = {L"n.bmp", L"o.bmp", L"d.bmp", L"x.bmp"};
        for (int s = 0; s < 4; ++s)
            m_folder.WriteImage(names[s], kSheetW, kSheetH, [s](int x, int y) { return SheetPixel(s, x, y); });
        m_sheets.Main = LoadStateSheet(m_folder.File(names[0]));
        m_sheets.Over = LoadStateSheet(m_folder.File(names[1]));
        m_sheets.Down = LoadStateSheet(m_folder.File(names[2]));
        m_sheets.Disabled = LoadStateSheet(m_folder.File(names[3]));
        CCellGrid::tagLAYOUT layout;
        layout.Name = L"Grid";
        layout.Keys = kKeys;
        layout.KeysOnly = GetParam();
        ASSERT_TRUE(m_grid.Create(m_parent.Hwnd(), layout, m_sheets));
        RECT box = {};
        GetWindowRect(m_grid.Hwnd(), &box);
        MapWindowPoints(nullptr, m_parent.Hwnd(), reinterpret_cast<POINT*>(&box), 2);
        m_origin = POINT{box.left, box.top};
    }
    void TearDown() override { DestroyWindow(m_parent.Hwnd()); }

    // What the grid paints at a point of the parent (sheet coordinates).
    COLORREF Painted(const Canvas& canvas, POINT at) const { return canvas.At(at.x - m_origin.x, at.y - m_origin.y); }
    void Paint(Canvas& canvas) const
    {
        SendMessageW(m_grid.Hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    }
    // The corners and centre of a key that lie on the sheet.
    static std::vector<POINT> Probes(const RECT& rc)
    {
        std::vector<POINT> points = {{rc.left, rc.top},
                                     {rc.right - 1, rc.top},
                                     {rc.left, rc.bottom - 1},
                                     {rc.right - 1, rc.bottom - 1},
                                     {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}};
        std::vector<POINT> onSheet;
        for (POINT pt : points)
            if (pt.x < kSheetW && pt.y < kSheetH)
                onSheet.push_back(pt);
        return onSheet;
    }

    skintest::SkinFolder m_folder;
    skintest::CTestParent m_parent;
    SkinSheets m_sheets;
    CCellGrid m_grid;
    POINT m_origin = {};
};

TEST_P(CellGridPictures, EachKeyShowsItsOwnPixelsOfTheSheetOfItsLook)
{
    for (int p = 0; p < static_cast<int>(kKeys.size()); ++p)
        m_grid.SetCheck(p, p % 2 == 0);
    // Enabled: checked keys down, the others normal; disabled: unchecked
    // keys show the disabled sheet.
    for (const bool enabled : {true, false}) {
        EnableWindow(m_grid.Hwnd(), enabled);
        Canvas canvas(200, 100, RGB(0, 0, 0));
        Paint(canvas);
        for (int p = 0; p < static_cast<int>(kKeys.size()); ++p) {
            if (IsRectEmpty(&kKeys[static_cast<size_t>(p)]))
                continue;
            const int sheet = m_grid.GetCheck(p) ? 2 : enabled ? 0 : 3;
            for (POINT pt : Probes(kKeys[static_cast<size_t>(p)]))
                EXPECT_EQ(Painted(canvas, pt), SheetPixel(sheet, pt.x, pt.y))
                    << "key " << p << " at " << pt.x << "," << pt.y << (enabled ? "" : " disabled");
        }
        if (!GetParam()) {
            const POINT between = {45, 27};
            EXPECT_EQ(Painted(canvas, between), SheetPixel(0, between.x, between.y)) << "between the keys";
        }
    }
}

TEST_P(CellGridPictures, AKeyLitUnderThePointerShowsTheOverSheet)
{
    const RECT& key = kKeys[4];
    const POINT in = {key.left + 3 - m_origin.x, key.top + 3 - m_origin.y};
    SendMessageW(m_grid.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(in.x, in.y));
    ASSERT_EQ(m_grid.HotKey(), 4);
    Canvas canvas(200, 100, RGB(0, 0, 0));
    Paint(canvas);
    for (POINT pt : Probes(key))
        EXPECT_EQ(Painted(canvas, pt), SheetPixel(1, pt.x, pt.y)) << pt.x << "," << pt.y;
    for (POINT pt : Probes(kKeys[0]))
        EXPECT_EQ(Painted(canvas, pt), SheetPixel(0, pt.x, pt.y)) << "an unlit key stays normal";
}

INSTANTIATE_TEST_SUITE_P(WholeAndKeysOnly, CellGridPictures, testing::Bool());

} // namespace
