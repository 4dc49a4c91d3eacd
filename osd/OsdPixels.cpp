// The overlays' pixels: letters over a dark edge, fills, premultiplied colours.
#include "osd/OsdPixels.h"

#include <algorithm>
#include <vector>

namespace osd {

namespace {

// How dark the edge around the letters is at full coverage: enough to part
// the letters from a background of their own colour, not so much that a
// small text turns into a black smudge.
constexpr uint32_t kEdgeOpacity = 208;

struct Span {
    int left, top, right, bottom;
};

Span Clip(const OsdPixels& p, const OsdRect& r)
{
    const int64_t right = static_cast<int64_t>(r.x) + r.width;
    const int64_t bottom = static_cast<int64_t>(r.y) + r.height;
    return {std::max(r.x, 0), std::max(r.y, 0), static_cast<int>(std::min<int64_t>(right, p.width)),
            static_cast<int>(std::min<int64_t>(bottom, p.height))};
}

uint32_t Coverage(uint32_t word)
{
    return std::max({word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF});
}

} // namespace

uint32_t Premultiplied(uint32_t color, uint32_t alpha)
{
    const uint32_t r = (color & 0xFF) * alpha / 255;
    const uint32_t g = ((color >> 8) & 0xFF) * alpha / 255;
    const uint32_t b = ((color >> 16) & 0xFF) * alpha / 255;
    return alpha << 24 | r << 16 | g << 8 | b;
}

void OutlineText(const OsdPixels& p, uint32_t color)
{
    if (!p.bits || p.width <= 0 || p.height <= 0)
        return;
    const size_t w = static_cast<size_t>(p.width);
    const size_t h = static_cast<size_t>(p.height);
    std::vector<uint8_t> cover(w * h);
    for (size_t i = 0; i < w * h; ++i)
        cover[i] = static_cast<uint8_t>(Coverage(p.bits[i]));
    // The edge is the coverage spread by one pixel each way: first along
    // the rows, then down the columns of that.
    std::vector<uint8_t> across(w * h);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* row = &cover[y * w];
        for (size_t x = 0; x < w; ++x) {
            uint8_t m = row[x];
            if (x > 0)
                m = std::max(m, row[x - 1]);
            if (x + 1 < w)
                m = std::max(m, row[x + 1]);
            across[y * w + x] = m;
        }
    }
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            uint32_t edge = across[y * w + x];
            if (y > 0)
                edge = std::max<uint32_t>(edge, across[(y - 1) * w + x]);
            if (y + 1 < h)
                edge = std::max<uint32_t>(edge, across[(y + 1) * w + x]);
            const uint32_t c = cover[y * w + x];
            // The letter over its edge: the edge adds only darkness, so the
            // colour stays the letter's premultiplied colour.
            const uint32_t alpha = c + (edge * kEdgeOpacity / 255) * (255 - c) / 255;
            p.bits[y * w + x] = (Premultiplied(color, c) & 0x00FFFFFF) | alpha << 24;
        }
    }
}

void FillOpaque(const OsdPixels& p, const OsdRect& rect, uint32_t color)
{
    const Span s = Clip(p, rect);
    const uint32_t word = Premultiplied(color, 255);
    for (int y = s.top; y < s.bottom; ++y)
        for (int x = s.left; x < s.right; ++x)
            p.bits[static_cast<size_t>(y) * p.width + x] = word;
}

void MakeOpaque(const OsdPixels& p, const OsdRect& rect)
{
    const Span s = Clip(p, rect);
    for (int y = s.top; y < s.bottom; ++y)
        for (int x = s.left; x < s.right; ++x)
            p.bits[static_cast<size_t>(y) * p.width + x] |= 0xFF000000u;
}

uint32_t AlphaAt(const OsdPixels& p, int x, int y)
{
    if (!p.bits || x < 0 || y < 0 || x >= p.width || y >= p.height)
        return 0;
    return p.bits[static_cast<size_t>(y) * p.width + x] >> 24;
}

} // namespace osd
