// A button's looks: each comes back with its own pixels of its own sheet,
// whichever was drawn before it, packed or (in a format that is not packed)
// whole.
#include <gtest/gtest.h>

#include <memory>

#include "skin/ButtonLooks.h"
#include "SkinFixtures.h"

namespace {

constexpr int kW = 60;
constexpr int kH = 40;

COLORREF SheetPixel(int look, int x, int y)
{
    return RGB(x * 4 % 256, (y / 3) * 9 % 256, 30 + look * 50);
}

std::unique_ptr<Gdiplus::Bitmap> MakeSheet(int look, Gdiplus::PixelFormat format)
{
    auto sheet = std::make_unique<Gdiplus::Bitmap>(kW, kH, format);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const COLORREF c = SheetPixel(look, x, y);
            sheet->SetPixel(x, y, Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return sheet;
}

COLORREF PixelOf(Gdiplus::Bitmap* picture, int x, int y)
{
    Gdiplus::Color c;
    picture->GetPixel(x, y, &c);
    return RGB(c.GetR(), c.GetG(), c.GetB());
}

TEST(ButtonLooks, EachLookShowsItsOwnPixelsWhicheverWasShownBefore)
{
    for (const Gdiplus::PixelFormat format : {PixelFormat24bppRGB, PixelFormat32bppARGB, PixelFormat16bppRGB565}) {
        std::unique_ptr<Gdiplus::Bitmap> sheets[CButtonLooks::kCount];
        CButtonLooks looks;
        // The button's place on the sheets: (10, 5), 30 x 20.
        for (int look = 0; look < CButtonLooks::kCount; ++look) {
            sheets[look] = MakeSheet(look, format);
            looks.Set(look, sheets[look].get(), 10, 5, 30, 20);
        }
        for (const int look : {1, 2, 0, 3, 1, 1, 2}) {
            Gdiplus::Bitmap* picture = looks.Picture(look);
            ASSERT_NE(picture, nullptr) << look;
            ASSERT_EQ(picture->GetWidth(), 30u);
            ASSERT_EQ(picture->GetHeight(), 20u);
            for (const POINT pt : {POINT{0, 0}, POINT{29, 0}, POINT{0, 19}, POINT{29, 19}, POINT{13, 7}})
                EXPECT_EQ(PixelOf(picture, pt.x, pt.y), PixelOf(sheets[look].get(), 10 + pt.x, 5 + pt.y))
                    << "look " << look << " at " << pt.x << "," << pt.y << " of format " << format;
        }
    }
}

TEST(ButtonLooks, ALookWithoutASheetOrOutOfRangeHasNoPicture)
{
    auto sheet = MakeSheet(0, PixelFormat24bppRGB);
    CButtonLooks looks;
    looks.Set(0, sheet.get(), 0, 0, 10, 10);
    looks.Set(2, nullptr, 0, 0, 10, 10);
    looks.Set(7, sheet.get(), 0, 0, 10, 10);
    EXPECT_NE(looks.Picture(0), nullptr);
    EXPECT_EQ(looks.Picture(1), nullptr) << "never set";
    EXPECT_EQ(looks.Picture(2), nullptr) << "no sheet";
    EXPECT_EQ(looks.Picture(-1), nullptr);
    EXPECT_EQ(looks.Picture(4), nullptr);
    // A look set again replaces the picture unpacked for it.
    looks.Set(1, sheet.get(), 0, 0, 10, 10);
    ASSERT_NE(looks.Picture(1), nullptr);
    auto other = MakeSheet(3, PixelFormat24bppRGB);
    looks.Set(1, other.get(), 0, 0, 10, 10);
    EXPECT_EQ(PixelOf(looks.Picture(1), 4, 4), SheetPixel(3, 4, 4));
}

} // namespace
