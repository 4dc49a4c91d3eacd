#pragma once
// The pictures of the layered overlays, pixel by pixel: 32-bit words
// 0xAARRGGBB with the colour premultiplied by the alpha, row after row from
// the top, as the platform blends them onto the screen. Free of the
// platform headers.
#include "osd/OsdLayout.h"

#include <cstdint>

namespace osd {

// A picture the caller owns: width x height words.
struct OsdPixels {
    uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
};

// The pixel of a colour 0x00BBGGRR at an opacity 0..255, premultiplied.
uint32_t Premultiplied(uint32_t color, uint32_t alpha);

// Turns a text drawn in grey levels, white on black (the brightest channel
// is how much of the pixel the letters cover), into the text's colour over a
// thin dark edge one pixel wide, so that the letters read on a light
// background as well as on a dark one.
void OutlineText(const OsdPixels& pixels, uint32_t color);

// Fills a rectangle opaquely with a colour, cut to the picture.
void FillOpaque(const OsdPixels& pixels, const OsdRect& rect, uint32_t color);

// Makes every pixel of a rectangle opaque, keeping its colour: where a
// bitmap was copied in.
void MakeOpaque(const OsdPixels& pixels, const OsdRect& rect);

// The opacity of pixel (x, y), 0 outside the picture.
uint32_t AlphaAt(const OsdPixels& pixels, int x, int y);

} // namespace osd
