#pragma once
// Loading skin images and cutting them into control images and outlines.
#include <windows.h>

#include <string>
#include <vector>

#include "winbase/GdiHandles.h"
#include "win/GdiplusSupport.h"
#include "skin/SkinMask.h"

// Loads a BMP, JPEG or GIF file through the OLE picture loader into a GDI
// bitmap. A file whose header declares more than MAX_SKIN_IMAGE_SIDE pixels
// either way, or no readable size, is refused before it is decoded, as a
// missing one. On success the bitmap object's previous bitmap is deleted and
// replaced, and width and height (either may be null) receive its size; on
// failure the bitmap object is left as it was, the size reads 0 x 0 and the
// result is false.
bool LoadPictureFile(const std::wstring& path, UniqueBitmap* bitmap, int* width, int* height);
// The same, giving the bitmap itself; empty when the file cannot be loaded.
UniqueBitmap LoadPictureFile(const std::wstring& path);

// A state sheet: a GDI+ bitmap made from the file (no colour management),
// decoded from a copy in memory so that no skin file stays open.
// The object always exists; when the file cannot be read it holds no image.
// Only PNG, BMP, JPEG and GIF files whose header declares at most
// MAX_SKIN_IMAGE_SIDE pixels either way are decoded; any other file gives an
// object without an image, as a missing one does.
UniqueGpBitmap LoadStateSheet(const std::wstring& path);
// True when image exists and holds a picture (a failed load holds none).
bool HasImage(Gdiplus::Image* image);
// A copy of the rectangle (x, y, width, height) of the sheet in the sheet's
// own pixel format; null when the sheet holds no image or the rectangle does
// not lie within it.
UniqueGpBitmap CutImage(Gdiplus::Bitmap* sheet, int x, int y, int width, int height);

// The outline of a mask bitmap: the union of its non-white pixels (blue,
// green and red not all exactly 255), exact as long as it takes at most
// MASK_OUTLINE_MAX_RECTS rectangles and a coarser cover of them beyond (see
// OutlineExceptColor). An all-white mask gives an empty but real region; a
// null bitmap or a failure gives none.
UniqueRegion CreateRegionFromMask(HBITMAP mask);

// A top-down 32-bit DIB section of width x height for dc (the screen's for
// null); bits receives its pixels.
UniqueBitmap CreateTopDownDib32(int width, int height, void** bits, HDC dc = nullptr);
// The outline of a shaped control's picture: the picture's rectangle less
// every pixel of the colour of its top-left pixel, with the rectangle cap of
// every outline; size receives the picture's size. None for no picture.
UniqueRegion OutlineExceptCornerColour(HBITMAP picture, SIZE* size);

// The pixels of a bitmap as a top-down 32-bit image kept in *pixels; false
// for a null or empty bitmap.
bool ReadBitmapPixels32(HBITMAP bitmap, std::vector<uint8_t>* pixels, tagPIXELS32* image);
// The union of the rectangles, built in partial regions of at most 2000
// rectangles; none give an empty but real region.
UniqueRegion RegionFromRects(const std::vector<tagMASKRECT>& rects);

// Width and height of a GDI bitmap; 0 x 0 for none.
SIZE GetBitmapSize(HBITMAP bitmap);
