// Where a dialog opens beside what it edits.
#include "skin/DialogPlacement.h"

#include <algorithm>

namespace {

// at moved as little as it takes to keep extent within [low, high); never
// before low.
int32_t KeepWithin(int32_t at, int32_t extent, int32_t low, int32_t high)
{
    return std::max(low, std::min(at, high - extent));
}

} // namespace

tagPLACEDAT PlaceBeside(const SKINRECT& anchor, int32_t width, int32_t height, const SKINRECT& work, int32_t gap)
{
    const int32_t x = KeepWithin(anchor.left, width, work.left, work.right);
    const int32_t below = anchor.bottom + gap;
    if (below + height <= work.bottom)
        return {x, KeepWithin(below, height, work.top, work.bottom)};
    const int32_t above = anchor.top - gap - height;
    if (above >= work.top)
        return {x, KeepWithin(above, height, work.top, work.bottom)};
    const int32_t y = KeepWithin(anchor.top, height, work.top, work.bottom);
    const int32_t right = anchor.right + gap;
    if (right + width <= work.right)
        return {right, y};
    const int32_t left = anchor.left - gap - width;
    if (left >= work.left)
        return {left, y};
    return {x, KeepWithin(below, height, work.top, work.bottom)};
}
