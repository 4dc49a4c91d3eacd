#pragma once
// Where a dialog that edits one thing on screen opens: beside that thing, so
// that the user sees what is being changed while answering. Plain
// arithmetic on rectangles, without windows.
#include <cstdint>

#include "skin/SkinItem.h"

struct tagPLACEDAT {
    int32_t x;
    int32_t y;
};

// The top-left corner for a window of width x height that edits anchor
// (screen coordinates), kept inside work (the work area of the owner's
// monitor): below the anchor, lined up with its left edge; above it when
// below does not fit; to its right or left when neither does; and only when
// no side fits, below it, pushed up into the work area. gap is left between
// the anchor and the window. A window larger than the work area keeps its
// top-left corner on it.
tagPLACEDAT PlaceBeside(const SKINRECT& anchor, int32_t width, int32_t height, const SKINRECT& work, int32_t gap);
