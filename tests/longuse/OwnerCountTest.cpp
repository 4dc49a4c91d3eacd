// The live-object counts of our owners: each handle or GDI+ object held is
// counted once, through moves, hand-overs and replacement.
#include <gtest/gtest.h>

#include <utility>

#include "winbase/GdiHandles.h"
#include "win/GdiplusSupport.h"

namespace {

HBITMAP NewBitmap()
{
    return CreateBitmap(4, 4, 1, 32, nullptr);
}

TEST(OwnerCount, GdiHandlesAreCountedOnceWhileOwned)
{
    const long base = LiveGdiObjects();
    {
        UniqueBitmap a(NewBitmap());
        UniqueRegion r(CreateRectRgn(0, 0, 2, 2));
        UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
        EXPECT_EQ(LiveGdiObjects(), base + 3);
        UniqueBitmap b(std::move(a));
        EXPECT_EQ(LiveGdiObjects(), base + 3) << "a move hands the handle on";
        b = UniqueBitmap(NewBitmap());
        EXPECT_EQ(LiveGdiObjects(), base + 3) << "the replaced handle was freed";
        b.Reset(b.Get());
        EXPECT_EQ(LiveGdiObjects(), base + 3) << "taking the same handle again changes nothing";
        HRGN given = r.Release();
        EXPECT_EQ(LiveGdiObjects(), base + 2) << "a released handle is no longer ours";
        DeleteObject(given);
        UniqueBitmap none(nullptr);
        EXPECT_EQ(LiveGdiObjects(), base + 2);
    }
    EXPECT_EQ(LiveGdiObjects(), base);
    // Kernel handles are no GDI objects.
    UniqueKernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(LiveGdiObjects(), base);
}

TEST(OwnerCount, GdiplusObjectsAreCountedOnceWhileOwned)
{
    GdiplusSession session;
    ASSERT_TRUE(session.Started());
    const long base = LiveGdiplusObjects();
    {
        UniqueGpBitmap a(new Gdiplus::Bitmap(4, 4, PixelFormat32bppARGB));
        EXPECT_EQ(LiveGdiplusObjects(), base + 1);
        UniqueGpBitmap b = std::move(a);
        EXPECT_EQ(LiveGdiplusObjects(), base + 1);
        EXPECT_TRUE(a == nullptr);
        b.reset(new Gdiplus::Bitmap(2, 2, PixelFormat32bppARGB));
        EXPECT_EQ(LiveGdiplusObjects(), base + 1);
        delete b.release();
        EXPECT_EQ(LiveGdiplusObjects(), base);
        b = UniqueGpBitmap(new Gdiplus::Bitmap(2, 2, PixelFormat32bppARGB));
        b = nullptr;
        EXPECT_EQ(LiveGdiplusObjects(), base);
        b.reset(new Gdiplus::Bitmap(2, 2, PixelFormat32bppARGB));
    }
    EXPECT_EQ(LiveGdiplusObjects(), base);
}

} // namespace
