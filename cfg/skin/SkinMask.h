#pragma once
// Outlines as horizontal runs of pixels. Plain logic on a pixel buffer, so
// that it can be checked against a per-pixel reference without any window.
#include <cstdint>
#include <vector>

// Pixels [x0, x1) of row y.
struct tagMASKRUN {
    int x0;
    int x1;
    int y;
};

// A top-down 32-bit image: bytes blue, green, red and an unused fourth byte
// per pixel, rows `stride` bytes apart.
struct tagPIXELS32 {
    const uint8_t* bits;
    int width;
    int height;
    int stride;
};

// Runs of the pixels whose colour is not `outside` (0x00RRGGBB), row by row
// from the top, left to right. Colours compare exactly; the fourth byte is
// ignored.
std::vector<tagMASKRUN> FindRunsExceptColor(const tagPIXELS32& image, uint32_t outside);

// The outline of a skinned window's mask: every pixel that is not exactly
// white (red, green and blue all 255) is inside; 254 in any channel is inside.
inline std::vector<tagMASKRUN> FindMaskRuns(const tagPIXELS32& image)
{
    return FindRunsExceptColor(image, 0xFFFFFFu);
}
