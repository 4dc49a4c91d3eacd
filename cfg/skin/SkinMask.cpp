#include "SkinMask.h"

#include <cstddef>

std::vector<tagMASKRUN> FindRunsExceptColor(const tagPIXELS32& image, uint32_t outside)
{
    std::vector<tagMASKRUN> runs;
    if (!image.bits || image.width <= 0 || image.height <= 0)
        return runs;
    const uint8_t blue = static_cast<uint8_t>(outside);
    const uint8_t green = static_cast<uint8_t>(outside >> 8);
    const uint8_t red = static_cast<uint8_t>(outside >> 16);
    auto isOutside = [&](const uint8_t* px) { return px[0] == blue && px[1] == green && px[2] == red; };
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.bits + static_cast<ptrdiff_t>(y) * image.stride;
        int x = 0;
        while (x < image.width) {
            while (x < image.width && isOutside(row + 4 * x))
                ++x;
            if (x >= image.width)
                break;
            int x0 = x;
            while (x < image.width && !isOutside(row + 4 * x))
                ++x;
            runs.push_back({x0, x, y});
        }
    }
    return runs;
}
