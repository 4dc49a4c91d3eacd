// The grid's painting: the pictures cut from the sheets, each key in its look, captions and focus mark.
#include "skin/CellGrid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "winbase/DoubleBuffer.h"
#include "skin/SkinConstants.h"
#include "skin/SkinImages.h"

namespace {

// A legend's plate takes the red of a remapped key's glow, darker, so that
// its white letters read on it at the picture's size.
constexpr COLORREF kLegendPlate = RGB(72, 14, 22);
constexpr COLORREF kLegendEdge = RGB(226, 36, 56);
constexpr COLORREF kLegendText = RGB(255, 255, 255);
constexpr COLORREF kLegendNote = RGB(236, 168, 174);
constexpr COLORREF kLitFrame = RGB(255, 204, 40);
constexpr int kLegendInset = 2;
constexpr int kLegendTextHeight = 12;
constexpr int kLegendSmallest = 8;
constexpr int kLegendNoteHeight = 9;
// Below this a plate has room for the legend alone.
constexpr int kLegendRoomForNote = 22;

} // namespace

// The part of a sheet under the grid, or under its keys alone, as the
// grid's own picture of it.
void CCellGrid::CutSheet(Sheet which, Gdiplus::Bitmap* from, const RECT& bounds, bool packed)
{
    if (!HasImage(from) || !HasArea(bounds))
        return;
    // What lies past the sheet's edge stays transparent.
    const RECT sheet = {0, 0, static_cast<LONG>(from->GetWidth()), static_cast<LONG>(from->GetHeight())};
    RECT part = {};
    if (!IntersectRect(&part, &sheet, &bounds))
        return;
    // Each piece: a rectangle of the grid and where it goes in the picture.
    std::vector<std::pair<RECT, POINT>> pieces;
    SIZE size = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    if (packed) {
        size = m_packedSize;
        for (int p = 0; p < KeyCount(); ++p)
            if (p != m_shapedPosition && IsKey(p))
                pieces.emplace_back(m_keys[static_cast<size_t>(p)].Rect, m_packedAt[static_cast<size_t>(p)]);
    } else {
        pieces.emplace_back(RECT{0, 0, size.cx, size.cy}, POINT{0, 0});
    }
    if (size.cx <= 0 || size.cy <= 0)
        return;
    void* bits = nullptr;
    tagPICTURE& picture = m_sheets[which];
    picture.Bitmap = CreateTopDownDib32(size.cx, size.cy, &bits);
    if (!picture.Bitmap)
        return;
    picture.Size = size;
    picture.Alpha = Gdiplus::IsAlphaPixelFormat(from->GetPixelFormat()) != FALSE;
    m_packed[which] = packed;
    Gdiplus::Rect lock(part.left, part.top, part.right - part.left, part.bottom - part.top);
    Gdiplus::BitmapData data = {};
    // A sheet without alpha is read in its own format and widened here:
    // the library's own conversion goes pixel by pixel.
    const bool rgb24 = from->GetPixelFormat() == PixelFormat24bppRGB;
    if (from->LockBits(&lock, Gdiplus::ImageLockModeRead, rgb24 ? PixelFormat24bppRGB : PixelFormat32bppPARGB, &data) !=
        Gdiplus::Ok) {
        picture.Bitmap.Reset();
        return;
    }
    const int stride = picture.Size.cx * 4;
    for (const auto& [piece, at] : pieces) {
        RECT wanted = piece;
        OffsetRect(&wanted, bounds.left, bounds.top);
        RECT shown = {};
        // A picture that does not cover its place is drawn blended.
        if (!IntersectRect(&shown, &wanted, &part) || !EqualRect(&shown, &wanted))
            picture.Alpha = true;
        const int width = shown.right - shown.left;
        for (LONG y = shown.top; y < shown.bottom; ++y) {
            const auto* row = static_cast<const uint8_t*>(data.Scan0) +
                              static_cast<ptrdiff_t>(y - part.top) * data.Stride +
                              (shown.left - part.left) * (rgb24 ? 3 : 4);
            auto* to = static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(at.y + y - wanted.top) * stride +
                       (at.x + shown.left - wanted.left) * 4;
            if (!rgb24) {
                memcpy(to, row, static_cast<size_t>(width) * 4);
                continue;
            }
            for (int x = 0; x < width; ++x) {
                to[x * 4] = row[x * 3];
                to[x * 4 + 1] = row[x * 3 + 1];
                to[x * 4 + 2] = row[x * 3 + 2];
                to[x * 4 + 3] = 255;
            }
        }
    }
    from->UnlockBits(&data);
    if (packed && which != SHEET_NORMAL)
        PackKeyLooks(which, bits);
}

void CCellGrid::PackKeyLooks(Sheet which, const void* bits)
{
    tagPICTURE& picture = m_sheets[which];
    std::vector<PackedPixels>& looks = m_keyLooks[which];
    looks.assign(m_keys.size(), PackedPixels());
    const int stride = picture.Size.cx * 4;
    GdiFlush();
    for (int p = 0; p < KeyCount(); ++p) {
        if (p == m_shapedPosition || !IsKey(p))
            continue;
        const RECT& rc = m_keys[static_cast<size_t>(p)].Rect;
        const POINT at = m_packedAt[static_cast<size_t>(p)];
        const auto* first = static_cast<const uint8_t*>(bits) + static_cast<ptrdiff_t>(at.y) * stride + at.x * 4;
        looks[static_cast<size_t>(p)].Pack(first, rc.right - rc.left, rc.bottom - rc.top, stride, 4);
    }
    picture.Bitmap.Reset();
}

void CCellGrid::DrawKeyLook(HDC dc, Sheet look, int position)
{
    const PackedPixels& pixels = m_keyLooks[look][static_cast<size_t>(position)];
    if (pixels.Empty())
        return;
    const SIZE need = {pixels.Width(), pixels.Height()};
    if (!m_scratch.Bitmap || m_scratch.Size.cx < need.cx || m_scratch.Size.cy < need.cy) {
        const SIZE size = {std::max(need.cx, m_scratch.Size.cx), std::max(need.cy, m_scratch.Size.cy)};
        m_scratch.Bitmap = CreateTopDownDib32(size.cx, size.cy, &m_scratchBits);
        m_scratch.Size = m_scratch.Bitmap ? size : SIZE{};
        if (!m_scratch.Bitmap)
            return;
    }
    // The last drawing from the scratch picture is done before it is
    // written again.
    GdiFlush();
    pixels.Unpack(static_cast<uint8_t*>(m_scratchBits), m_scratch.Size.cx * 4);
    m_scratch.Alpha = m_sheets[look].Alpha;
    DrawPicture(dc, m_scratch, m_keys[static_cast<size_t>(position)].Rect, POINT{0, 0});
}

void CCellGrid::InvalidateKey(int position) const
{
    RECT rc = {};
    if (Hwnd() && KeyRect(position, &rc))
        InvalidateRect(Hwnd(), &rc, FALSE);
}

CCellGrid::Sheet CCellGrid::LookOf(int position) const
{
    // As a push button of the skin: checked or pressed shows down, lit
    // shows over.
    if (GetCheck(position) || IsPressed(position))
        return SHEET_DOWN;
    if (position == m_hot)
        return SHEET_OVER;
    return IsWindowEnabled(Hwnd()) ? SHEET_NORMAL : SHEET_DISABLED;
}

void CCellGrid::DrawPicture(HDC dc, const tagPICTURE& picture, const RECT& to, POINT from) const
{
    if (!picture.Bitmap)
        return;
    UniqueMemoryDC memory(CreateCompatibleDC(dc));
    if (!memory)
        return;
    ScopedSelect select(memory.Get(), picture.Bitmap.Get());
    const int w = to.right - to.left;
    const int h = to.bottom - to.top;
    if (!picture.Alpha) {
        BitBlt(dc, to.left, to.top, w, h, memory.Get(), from.x, from.y, SRCCOPY);
        return;
    }
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The blend of the core graphics library itself: the separate image
    // library that offers the same call would be one more to load at start.
    GdiAlphaBlend(dc, to.left, to.top, w, h, memory.Get(), from.x, from.y, w, h, blend);
}

bool CCellGrid::PaintOnParent(HDC parentDc, const RECT& place)
{
    if (!Hwnd())
        return false;
    const int saved = SaveDC(parentDc);
    // Where the grid has a shape (its keys alone), the rest of its box is
    // the parent's: the clip takes device coordinates.
    UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    if (shape && GetWindowRgn(Hwnd(), shape.Get()) != ERROR) {
        POINT corner = {place.left, place.top};
        LPtoDP(parentDc, &corner, 1);
        OffsetRgn(shape.Get(), corner.x, corner.y);
        ExtSelectClipRgn(parentDc, shape.Get(), RGN_AND);
    }
    OffsetViewportOrgEx(parentDc, place.left, place.top, nullptr);
    IntersectClipRect(parentDc, 0, 0, place.right - place.left, place.bottom - place.top);
    Paint(parentDc);
    RestoreDC(parentDc, saved);
    return true;
}

void CCellGrid::Paint(HDC target)
{
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    DoubleBuffer buffer(target, client);
    HDC dc = buffer.DC();
    // The background and every key in its normal look are the Main sheet,
    // drawn whole unless it holds the keys alone.
    const Sheet base = IsWindowEnabled(Hwnd()) ? SHEET_NORMAL : SHEET_DISABLED;
    const bool whole = !m_packed[SHEET_NORMAL];
    if (whole)
        DrawPicture(dc, m_sheets[SHEET_NORMAL], client, POINT{0, 0});
    for (int p = 0; p < KeyCount(); ++p) {
        if (p == m_shapedPosition || !IsKey(p))
            continue;
        const Sheet look = LookOf(p);
        if (look == SHEET_NORMAL && base == SHEET_NORMAL && whole)
            continue;
        if (!m_keyLooks[look].empty())
            DrawKeyLook(dc, look, p);
        else
            DrawPicture(dc, m_sheets[look], m_keys[static_cast<size_t>(p)].Rect, SourceOf(look, p));
    }
    if (IsKey(m_shapedPosition) && m_shapedOutline) {
        const Sheet look = LookOf(m_shapedPosition);
        const tagPICTURE& picture = m_shaped[look == SHEET_DISABLED ? SHEET_NORMAL : look];
        const int saved = SaveDC(dc);
        ExtSelectClipRgn(dc, m_shapedOutline.Get(), RGN_AND);
        const RECT& box = m_keys[static_cast<size_t>(m_shapedPosition)].Rect;
        const RECT to = {box.left, box.top, box.left + picture.Size.cx, box.top + picture.Size.cy};
        DrawPicture(dc, picture, to, POINT{0, 0});
        RestoreDC(dc, saved);
    }
    for (int p = 0; p < KeyCount(); ++p) {
        DrawLegend(dc, p);
        DrawLit(dc, p);
        DrawCaption(dc, p);
    }
    DrawFocus(dc);
}

void CCellGrid::DrawCaption(HDC dc, int position) const
{
    const tagKEY& key = m_keys[static_cast<size_t>(position)];
    if (key.Caption.empty() || !IsKey(position))
        return;
    // The colours of a push button of the skin: a checked one keeps its
    // normal colour.
    COLORREF colour = key.Look.Normal;
    if (!GetCheck(position) && IsPressed(position))
        colour = key.Look.Pressed;
    else if (!GetCheck(position) && position == m_hot)
        colour = key.Look.Lit;
    SetTextColor(dc, colour);
    DrawButtonCaption(dc, key.Rect, key.Caption, key.Look);
}

void CCellGrid::DrawFitted(HDC dc, const RECT& box, const std::wstring& text, int height, int weight) const
{
    const int width = box.right - box.left;
    for (int h = height;; --h) {
        UniqueFont& font = m_legendFonts[{h, weight}];
        if (!font)
            font.Reset(CreateFontW(-h, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, SKIN_FONT_QUALITY, SKIN_FONT_PITCH_FAMILY, SKIN_FONT_FACE));
        ScopedSelect select(dc, font.Get());
        SIZE extent = {};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        if (extent.cx <= width || h <= kLegendSmallest) {
            RECT to = box;
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &to,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            return;
        }
    }
}

void CCellGrid::DrawLegend(HDC dc, int position) const
{
    const tagKEY& key = m_keys[static_cast<size_t>(position)];
    if (key.Legend.empty() || !IsKey(position))
        return;
    RECT plate = key.Rect;
    InflateRect(&plate, -kLegendInset, -kLegendInset);
    if (!HasArea(plate))
        return;
    const int saved = SaveDC(dc);
    if (position == m_shapedPosition && m_shapedOutline)
        ExtSelectClipRgn(dc, m_shapedOutline.Get(), RGN_AND);
    // The DC's own brush: nothing to make and free at every paint.
    const HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc, kLegendPlate);
    FillRect(dc, &plate, brush);
    SetDCBrushColor(dc, kLegendEdge);
    FrameRect(dc, &plate, brush);
    SetBkMode(dc, TRANSPARENT);
    RECT text = plate;
    InflateRect(&text, -1, -1);
    if (!key.LegendNote.empty() && text.bottom - text.top >= kLegendRoomForNote) {
        RECT note = text;
        note.bottom = note.top + kLegendNoteHeight + 1;
        SetTextColor(dc, kLegendNote);
        DrawFitted(dc, note, key.LegendNote, kLegendNoteHeight, FW_NORMAL);
        text.top = note.bottom;
    }
    SetTextColor(dc, kLegendText);
    DrawFitted(dc, text, key.Legend, kLegendTextHeight, FW_BOLD);
    RestoreDC(dc, saved);
}

void CCellGrid::DrawLit(HDC dc, int position) const
{
    const tagKEY& key = m_keys[static_cast<size_t>(position)];
    if (!key.Lit || !IsKey(position))
        return;
    const HBRUSH frame = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    const COLORREF before = SetDCBrushColor(dc, kLitFrame);
    if (position == m_shapedPosition && m_shapedOutline) {
        FrameRgn(dc, m_shapedOutline.Get(), frame, 2, 2);
    } else {
        RECT rc = key.Rect;
        FrameRect(dc, &rc, frame);
        InflateRect(&rc, -1, -1);
        FrameRect(dc, &rc, frame);
    }
    SetDCBrushColor(dc, before);
}

void CCellGrid::DrawFocus(HDC dc)
{
    if (!m_focusMark.Shown() || GetFocus() != Hwnd() || !IsKey(m_focus))
        return;
    const RECT& rc = m_keys[static_cast<size_t>(m_focus)].Rect;
    // The dots start at the key's own corner, as on a key of its own.
    POINT oldOrigin = {};
    SetBrushOrgEx(dc, rc.left, rc.top, &oldOrigin);
    if (m_focus == m_shapedPosition)
        m_outlineMark.Draw(dc, m_shapedOutline.Get());
    else
        DrawFocusMark(dc, rc);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
}
