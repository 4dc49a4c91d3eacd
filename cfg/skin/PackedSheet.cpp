// Sheets packed into runs and written back into a bitmap.
#include "skin/PackedSheet.h"

#include "skin/SkinImages.h"

namespace {

int PixelBytesOf(Gdiplus::PixelFormat format)
{
    switch (format) {
    case PixelFormat24bppRGB:
        return 3;
    case PixelFormat32bppRGB:
    case PixelFormat32bppARGB:
    case PixelFormat32bppPARGB:
        return 4;
    default:
        return 0;
    }
}

} // namespace

bool PackSheet(Gdiplus::Bitmap* sheet, PackedSheet* packed)
{
    packed->Pixels.Clear();
    packed->Format = 0;
    if (!HasImage(sheet))
        return false;
    const Gdiplus::PixelFormat format = sheet->GetPixelFormat();
    const int bytes = PixelBytesOf(format);
    if (bytes == 0)
        return false;
    Gdiplus::Rect all(0, 0, static_cast<INT>(sheet->GetWidth()), static_cast<INT>(sheet->GetHeight()));
    Gdiplus::BitmapData data = {};
    if (sheet->LockBits(&all, Gdiplus::ImageLockModeRead, format, &data) != Gdiplus::Ok)
        return false;
    // Rows bottom-up come with a negative stride; the packed rows are
    // always top-down.
    packed->Pixels.Pack(static_cast<const uint8_t*>(data.Scan0), all.Width, all.Height, data.Stride, bytes);
    sheet->UnlockBits(&data);
    if (packed->Pixels.Empty())
        return false;
    packed->Format = format;
    return true;
}

bool UnpackSheet(const PackedSheet& packed, UniqueGpBitmap* into)
{
    if (packed.Pixels.Empty())
        return false;
    const int width = packed.Pixels.Width();
    const int height = packed.Pixels.Height();
    UniqueGpBitmap fresh;
    Gdiplus::Bitmap* target = into->get();
    if (!HasImage(target) || static_cast<int>(target->GetWidth()) != width ||
        static_cast<int>(target->GetHeight()) != height || target->GetPixelFormat() != packed.Format) {
        fresh.reset(new Gdiplus::Bitmap(width, height, packed.Format));
        if (!HasImage(fresh.get()))
            return false;
        target = fresh.get();
    }
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data = {};
    if (target->LockBits(&all, Gdiplus::ImageLockModeWrite, packed.Format, &data) != Gdiplus::Ok)
        return false;
    const bool written = packed.Pixels.Unpack(static_cast<uint8_t*>(data.Scan0), data.Stride);
    target->UnlockBits(&data);
    if (!written)
        return false;
    if (fresh)
        *into = std::move(fresh);
    return true;
}
