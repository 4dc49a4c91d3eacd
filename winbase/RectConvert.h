#pragma once
// The one conversion between the plain rectangles of platform-free code and
// the platform's RECT.
#include <windows.h>

// From a record with the platform's four edges (left, top, right, bottom).
template <typename Edges> RECT ToRect(const Edges& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// From a corner and a size, as placements are written.
inline RECT RectFromOrigin(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}
