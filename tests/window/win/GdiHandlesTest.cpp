// Handle owners, the selection guard and the double buffer.
#include <gtest/gtest.h>

#include "winbase/DoubleBuffer.h"
#include "winbase/GdiHandles.h"

namespace {

bool IsGdiObject(HGDIOBJ h)
{
    return GetObjectType(h) != 0;
}

TEST(GdiHandles, OwnerFreesOnceAndMovesOwnership)
{
    HBRUSH raw = CreateSolidBrush(RGB(9, 9, 9));
    UniqueBrush a(raw);
    UniqueBrush b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.Get(), raw);
    UniqueBrush c;
    c = std::move(b);
    EXPECT_TRUE(IsGdiObject(raw));
    c.Reset();
    EXPECT_FALSE(IsGdiObject(raw));

    HBRUSH kept = CreateSolidBrush(RGB(1, 1, 1));
    {
        UniqueBrush d(kept);
        EXPECT_EQ(d.Release(), kept);
    }
    EXPECT_TRUE(IsGdiObject(kept));
    DeleteObject(kept);
}

TEST(GdiHandles, SelectionGuardRestoresThePreviousObject)
{
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    HGDIOBJ before = GetCurrentObject(dc.Get(), OBJ_BRUSH);
    UniqueBrush brush(CreateSolidBrush(RGB(200, 0, 0)));
    {
        ScopedSelect select(dc.Get(), brush.Get());
        EXPECT_TRUE(select.Selected());
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BRUSH), brush.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BRUSH), before);
}

// A 32-bit target bitmap filled white, to see what the buffer copies.
struct Target {
    UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    UniqueBitmap bitmap;
    HGDIOBJ previous = nullptr;
    Target(int w, int h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap.Reset(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        previous = SelectObject(dc.Get(), bitmap.Get());
        RECT all = {0, 0, w, h};
        FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Target() { SelectObject(dc.Get(), previous); }
};

TEST(DoubleBuffer, ReachesTheTargetOnlyWhenDone)
{
    Target target(20, 10);
    UniqueBrush red(CreateSolidBrush(RGB(255, 0, 0)));
    {
        RECT area = {5, 2, 15, 8};
        DoubleBuffer buffer(target.dc.Get(), area);
        ASSERT_TRUE(buffer.Buffered());
        EXPECT_NE(buffer.DC(), target.dc.Get());
        // Target coordinates, also inside the buffer.
        FillRect(buffer.DC(), &area, red.Get());
        EXPECT_EQ(GetPixel(target.dc.Get(), 6, 3), RGB(255, 255, 255));
    }
    EXPECT_EQ(GetPixel(target.dc.Get(), 5, 2), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(target.dc.Get(), 14, 7), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(target.dc.Get(), 4, 2), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(target.dc.Get(), 15, 8), RGB(255, 255, 255));
}

TEST(DoubleBuffer, EmptyAreaPaintsStraightIntoTheTarget)
{
    Target target(4, 4);
    DoubleBuffer buffer(target.dc.Get(), RECT{0, 0, 0, 0});
    EXPECT_FALSE(buffer.Buffered());
    EXPECT_EQ(buffer.DC(), target.dc.Get());
}

} // namespace
