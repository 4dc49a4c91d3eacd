// The focus mark that follows a control's outline.
#include "skin/OutlineFocusMark.h"

namespace {

// A one-pixel frame inside the outline: the outline less the outline moved
// in by two pixels from every side.
UniqueRegion InnerFrame(HRGN outline)
{
    UniqueRegion frame(CreateRectRgn(0, 0, 0, 0));
    UniqueRegion inner(CreateRectRgn(0, 0, 0, 0));
    UniqueRegion moved(CreateRectRgn(0, 0, 0, 0));
    if (!frame || !inner || !moved)
        return UniqueRegion();
    CombineRgn(inner.Get(), outline, nullptr, RGN_COPY);
    const POINT shifts[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (POINT s : shifts) {
        CombineRgn(moved.Get(), outline, nullptr, RGN_COPY);
        OffsetRgn(moved.Get(), s.x, s.y);
        CombineRgn(inner.Get(), inner.Get(), moved.Get(), RGN_AND);
    }
    CombineRgn(frame.Get(), outline, inner.Get(), RGN_DIFF);
    return frame;
}

// Alternating pixels; the brush keeps its own copy of the pattern.
UniqueBrush DotBrush()
{
    static const WORD kDots[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    UniqueBitmap pattern(CreateBitmap(8, 8, 1, 1, kDots));
    return pattern ? UniqueBrush(CreatePatternBrush(pattern.Get())) : UniqueBrush();
}

} // namespace

void COutlineFocusMark::Draw(HDC dc, HRGN outline)
{
    if (!outline)
        return;
    if (!m_frame)
        m_frame = InnerFrame(outline);
    if (!m_brush)
        m_brush = DotBrush();
    if (!m_frame || !m_brush)
        return;
    // The pattern's clear bits take the text colour and its set bits the
    // background colour: white inverts, black leaves the pixel.
    int saved = SaveDC(dc);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 0, 0));
    SelectObject(dc, m_brush.Get());
    ExtSelectClipRgn(dc, m_frame.Get(), RGN_AND);
    RECT box = {};
    GetRgnBox(m_frame.Get(), &box);
    PatBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
    RestoreDC(dc, saved);
}
