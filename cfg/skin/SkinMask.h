#pragma once
// Outlines as horizontal runs of pixels and as the rectangles of a region.
// Plain logic on a pixel buffer, so that it can be checked against a
// per-pixel reference without any window.
#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels [x0, x1) of row y.
struct tagMASKRUN {
    int x0;
    int x1;
    int y;
};

// Pixels [x0, x1) of rows [y0, y1).
struct tagMASKRECT {
    int x0;
    int y0;
    int x1;
    int y1;
};

// A top-down 32-bit image: bytes blue, green, red and an unused fourth byte
// per pixel, rows `stride` bytes apart.
struct tagPIXELS32 {
    const uint8_t* bits;
    int width;
    int height;
    int stride;
};

// The most rectangles an outline may have. A window region of tens of
// thousands of rectangles makes the display refuse the window or freezes it
// for seconds; every real skin needs far fewer.
constexpr size_t MASK_OUTLINE_MAX_RECTS = 4000;

// Runs of the pixels whose colour is not `outside` (0x00RRGGBB), row by row
// from the top, left to right. Colours compare exactly; the fourth byte is
// ignored.
std::vector<tagMASKRUN> FindRunsExceptColor(const tagPIXELS32& image, uint32_t outside);

// The outline of the pixels whose colour is not `outside`, in at most
// maxRects rectangles, top to bottom. Rows with the same runs share one band
// of rectangles, which is exact. When the exact outline needs more than
// maxRects, a coarser one that still covers every inside pixel is taken:
// rows are joined in groups of 2, 4, 8, ... and gaps narrower than the group
// closed, until it fits; the bounding rectangle of the inside pixels is the
// last resort. No inside pixel gives no rectangle.
std::vector<tagMASKRECT> OutlineExceptColor(const tagPIXELS32& image, uint32_t outside,
                                            size_t maxRects = MASK_OUTLINE_MAX_RECTS);

// The outline of a skinned window's mask: every pixel that is not exactly
// white (red, green and blue all 255) is inside; 254 in any channel is inside.
inline std::vector<tagMASKRUN> FindMaskRuns(const tagPIXELS32& image)
{
    return FindRunsExceptColor(image, 0xFFFFFFu);
}
inline std::vector<tagMASKRECT> MaskOutline(const tagPIXELS32& image, size_t maxRects = MASK_OUTLINE_MAX_RECTS)
{
    return OutlineExceptColor(image, 0xFFFFFFu, maxRects);
}
