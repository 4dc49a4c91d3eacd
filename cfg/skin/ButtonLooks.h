#pragma once
// A skin button's four pictures, cut from its window's state sheets.
#include "skin/PackedSheet.h"
#include "win/GdiplusSupport.h"

// The normal picture is kept whole; the lit, pressed and disabled ones show
// one at a time (for a moment, or while the button is checked), so they are
// kept packed and one of them is unpacked at a time to be drawn. Looks are
// numbered normal, over, down, disabled.
class CButtonLooks {
public:
    static constexpr int kCount = 4;

    // Cuts the look's picture from the sheet at (x, y, width, height); a
    // null sheet, or a rectangle that does not lie on it, leaves the look
    // without one. A look out of range does nothing.
    void Set(int look, Gdiplus::Bitmap* sheet, int x, int y, int width, int height);
    // The look's picture to draw, or null when it has none. Valid until the
    // next call.
    Gdiplus::Bitmap* Picture(int look);

private:
    UniqueGpBitmap m_whole[kCount]; // the normal look, and any that could not be packed
    PackedSheet m_packed[kCount];
    UniqueGpBitmap m_unpacked;
    int m_unpackedLook = -1;
};
