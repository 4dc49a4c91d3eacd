#pragma once
// A sheet kept packed while it is not drawn: a page's background picture
// while another page is shown.
#include "skin/PackedPixels.h"
#include "win/GdiplusSupport.h"

struct PackedSheet {
    PackedPixels Pixels;
    Gdiplus::PixelFormat Format = 0;
};

// Packs the sheet's pixels as they are; false, and packed left empty, for a
// sheet without an image or in a format other than the 24- and 32-bit ones
// the sheets are decoded into.
bool PackSheet(Gdiplus::Bitmap* sheet, PackedSheet* packed);
// The sheet again, written into *into when that is a bitmap of the same size
// and format (so that one allocation serves every page), else into a new
// one; false, and *into left as it was, when nothing was packed or no bitmap
// could be had.
bool UnpackSheet(const PackedSheet& packed, UniqueGpBitmap* into);
