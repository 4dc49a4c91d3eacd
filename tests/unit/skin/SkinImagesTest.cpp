// Image loading, cutting and the window outline made from a mask.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SkinFixtures.h"
#include "skin/SkinImages.h"
#include "skin/SkinMask.h"

namespace {

using skintest::MakeBitmap;
using skintest::PixelFn;

bool IsWhite(COLORREF c)
{
    return c == RGB(255, 255, 255);
}

// Compares the region made from a mask with the per-pixel rule.
void ExpectRegionMatchesMask(int width, int height, const PixelFn& color)
{
    UniqueBitmap mask(MakeBitmap(width, height, color));
    UniqueRegion region = CreateRegionFromMask(mask.Get());
    ASSERT_TRUE(region);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((PtInRegion(region.Get(), x, y) != FALSE) == IsWhite(color(x, y)))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    RECT box = {};
    GetRgnBox(region.Get(), &box);
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, width);
    EXPECT_LE(box.bottom, height);
}

TEST(CreateRegionFromMask, EqualsThePerPixelRuleOnRandomMasks)
{
    std::mt19937 random(20261224);
    const COLORREF palette[] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(254, 255, 255), RGB(255, 254, 255),
                                RGB(255, 255, 254), RGB(0, 0, 0),       RGB(12, 200, 99)};
    for (int round = 0; round < 20; ++round) {
        int width = 1 + static_cast<int>(random() % 53);
        int height = 1 + static_cast<int>(random() % 31);
        std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
        for (auto& p : pixels)
            p = palette[random() % std::size(palette)];
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << width << " x " << height);
        ExpectRegionMatchesMask(width, height, [&](int x, int y) { return pixels[y * width + x]; });
    }
}

TEST(CreateRegionFromMask, MoreRunsThanOnePartialRegionHolds)
{
    // Every other pixel is inside: 100 runs a row; the counts straddle the
    // partial-region size and the buffer's growth steps.
    for (int runs : {99, 100, 101, 1999, 2000, 2001, 4037}) {
        int height = (runs + 99) / 100;
        int lastRow = runs - (height - 1) * 100;
        SCOPED_TRACE(testing::Message() << runs << " runs");
        ExpectRegionMatchesMask(200, height, [&](int x, int y) {
            bool inside = x % 2 == 0 && (y < height - 1 || x / 2 < lastRow);
            return inside ? RGB(0, 0, 0) : RGB(255, 255, 255);
        });
        std::vector<uint8_t> pixels;
        tagPIXELS32 image;
        UniqueBitmap mask(MakeBitmap(200, height, [&](int x, int y) {
            bool inside = x % 2 == 0 && (y < height - 1 || x / 2 < lastRow);
            return inside ? RGB(0, 0, 0) : RGB(255, 255, 255);
        }));
        ASSERT_TRUE(ReadBitmapPixels32(mask.Get(), &pixels, &image));
        EXPECT_EQ(FindMaskRuns(image).size(), static_cast<size_t>(runs));
    }
}

TEST(CreateRegionFromMask, AllWhiteGivesAnEmptyButRealRegion)
{
    UniqueBitmap mask(MakeBitmap(16, 8, [](int, int) { return RGB(255, 255, 255); }));
    UniqueRegion region = CreateRegionFromMask(mask.Get());
    ASSERT_TRUE(region);
    RECT box;
    EXPECT_EQ(GetRgnBox(region.Get(), &box), NULLREGION);
}

TEST(CreateRegionFromMask, NoBitmapGivesNoRegion)
{
    EXPECT_FALSE(CreateRegionFromMask(nullptr));
}

TEST(FindMaskRuns, RunsAreMaximalAndInRowOrder)
{
    // Row 0: x 1..2 and 4; row 1: everything; the fourth byte is ignored.
    const uint8_t W[4] = {255, 255, 255, 0};
    const uint8_t w[4] = {255, 255, 255, 255};
    const uint8_t K[4] = {0, 0, 0, 0};
    const uint8_t N[4] = {255, 255, 254, 0};
    std::vector<uint8_t> bits;
    for (const uint8_t* px : {W, K, N, w, K, K, K, K, K, K})
        bits.insert(bits.end(), px, px + 4);
    std::vector<tagMASKRUN> runs = FindMaskRuns(tagPIXELS32{bits.data(), 5, 2, 20});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].x0, 1);
    EXPECT_EQ(runs[0].x1, 3);
    EXPECT_EQ(runs[0].y, 0);
    EXPECT_EQ(runs[1].x0, 4);
    EXPECT_EQ(runs[1].x1, 5);
    EXPECT_EQ(runs[2].x0, 0);
    EXPECT_EQ(runs[2].x1, 5);
    EXPECT_EQ(runs[2].y, 1);
}

TEST(LoadPictureFile, LoadsABitmapAndReportsItsSize)
{
    testsupport::TempFolder temp;
    skintest::WriteBmp(temp.File(L"m.bmp"), 7, 5, [](int x, int y) { return RGB(x * 30, y * 40, 9); });
    UniqueBitmap bitmap;
    int width = -1, height = -1;
    ASSERT_TRUE(LoadPictureFile(temp.File(L"m.bmp"), &bitmap, &width, &height));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);
    std::vector<uint8_t> pixels;
    tagPIXELS32 image;
    ASSERT_TRUE(ReadBitmapPixels32(bitmap.Get(), &pixels, &image));
    const uint8_t* p = image.bits + 4 * image.stride + 4 * 3; // (3, 4)
    EXPECT_EQ(RGB(p[2], p[1], p[0]), RGB(90, 160, 9));
}

TEST(LoadPictureFile, MissingOrUndecodableFileKeepsTheBitmap)
{
    testsupport::TempFolder temp;
    testsupport::WriteFileBytes(temp.File(L"bad.bmp"), "this is not a picture");
    testsupport::WriteFileBytes(temp.File(L"empty.bmp"), "");
    for (const wchar_t* name : {L"missing.bmp", L"bad.bmp", L"empty.bmp", L""}) {
        HBITMAP before = MakeBitmap(2, 2, [](int, int) { return RGB(1, 1, 1); });
        UniqueBitmap bitmap(before);
        int width = -1, height = -1;
        EXPECT_FALSE(LoadPictureFile(temp.File(name), &bitmap, &width, &height)) << name;
        EXPECT_EQ(bitmap.Get(), before) << name;
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
        EXPECT_FALSE(LoadPictureFile(temp.File(name))) << name;
    }
}

// Saves a picture of the format through the library's encoder for mime.
bool SavePicture(const std::wstring& path, Gdiplus::PixelFormat format, const wchar_t* mime)
{
    UINT count = 0;
    UINT bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    std::vector<unsigned char> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (bytes == 0 || Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
        return false;
    Gdiplus::Bitmap picture(23, 17, PixelFormat32bppARGB);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            picture.SetPixel(x, y,
                             Gdiplus::Color(static_cast<BYTE>(x < 5 ? 255 : 40 + x * 8), static_cast<BYTE>(x * 11),
                                            static_cast<BYTE>(y * 13), static_cast<BYTE>((x + y) * 5)));
    std::unique_ptr<Gdiplus::Bitmap> converted;
    Gdiplus::Bitmap* source = &picture;
    if (format != PixelFormat32bppARGB) {
        converted.reset(picture.Clone(0, 0, 23, 17, format));
        source = converted.get();
    }
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(encoders[i].MimeType) == mime)
            return source && source->Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    return false;
}

// A sheet reads as the library's own load of its file reads, in every format
// a skin may use, and it does not hold on to the file once it is made.
TEST(LoadStateSheet, ReadsAsTheFileAndLetsItGo)
{
    static const struct {
        const wchar_t* name;
        Gdiplus::PixelFormat format;
        const wchar_t* mime;
    } cases[] = {{L"rgb.png", PixelFormat24bppRGB, L"image/png"},
                 {L"alpha.png", PixelFormat32bppARGB, L"image/png"},
                 {L"rgb.bmp", PixelFormat24bppRGB, L"image/bmp"},
                 {L"photo.jpg", PixelFormat24bppRGB, L"image/jpeg"}};
    testsupport::TempFolder temp;
    for (const auto& c : cases) {
        const std::wstring path = temp.File(c.name);
        ASSERT_TRUE(SavePicture(path, c.format, c.mime)) << c.name;
        UniqueGpBitmap sheet = LoadStateSheet(path);
        ASSERT_TRUE(HasImage(sheet.get())) << c.name;
        {
            Gdiplus::Bitmap own(path.c_str(), FALSE);
            ASSERT_EQ(sheet->GetWidth(), own.GetWidth()) << c.name;
            ASSERT_EQ(sheet->GetHeight(), own.GetHeight()) << c.name;
            EXPECT_EQ(sheet->GetPixelFormat(), own.GetPixelFormat()) << c.name;
            int wrong = 0;
            for (INT y = 0; y < 17; ++y)
                for (INT x = 0; x < 23; ++x) {
                    Gdiplus::Color a, b;
                    sheet->GetPixel(x, y, &a);
                    own.GetPixel(x, y, &b);
                    wrong += a.GetValue() != b.GetValue();
                }
            EXPECT_EQ(wrong, 0) << c.name;
        }
        EXPECT_TRUE(DeleteFileW(path.c_str())) << c.name << ": the sheet still holds its file";
        EXPECT_EQ(sheet->GetWidth(), 23u) << c.name;
    }
}

TEST(CutImage, CopiesTheRectangleOfTheSheet)
{
    testsupport::TempFolder temp;
    skintest::WriteBmp(temp.File(L"sheet.bmp"), 40, 30, [](int x, int y) { return RGB(x * 5, y * 7, 50); });
    UniqueGpBitmap sheet = LoadStateSheet(temp.File(L"sheet.bmp"));
    ASSERT_TRUE(HasImage(sheet.get()));
    UniqueGpBitmap cut = CutImage(sheet.get(), 10, 5, 20, 10);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetWidth(), 20u);
    EXPECT_EQ(cut->GetHeight(), 10u);
    EXPECT_EQ(cut->GetPixelFormat(), sheet->GetPixelFormat());
    Gdiplus::Color c;
    cut->GetPixel(3, 4, &c);
    EXPECT_EQ(RGB(c.GetR(), c.GetG(), c.GetB()), RGB(13 * 5, 9 * 7, 50));
}

TEST(CutImage, NothingToCutGivesNoImage)
{
    testsupport::TempFolder temp;
    skintest::WriteSolidBmp(temp.File(L"sheet.bmp"), 10, 10, RGB(1, 2, 3));
    UniqueGpBitmap sheet = LoadStateSheet(temp.File(L"sheet.bmp"));
    UniqueGpBitmap missing = LoadStateSheet(temp.File(L"missing.png"));
    ASSERT_TRUE(missing) << "a sheet object exists even when its file does not";
    EXPECT_FALSE(HasImage(missing.get()));
    EXPECT_EQ(missing->GetWidth(), 0u);
    EXPECT_FALSE(CutImage(missing.get(), 0, 0, 5, 5));
    EXPECT_FALSE(CutImage(nullptr, 0, 0, 5, 5));
    EXPECT_FALSE(CutImage(sheet.get(), 0, 0, 0, 0));
    EXPECT_FALSE(CutImage(sheet.get(), 5, 5, 10, 10));
}

} // namespace
