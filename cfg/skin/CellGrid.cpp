// The grid's layout: where its keys lie, the shaped key's outline, the window and the state of each key.
#include "skin/CellGrid.h"

#include <algorithm>

#include "skin/SkinImages.h"
#include "skin/SkinLoad.h"
#include "skin/SkinSheets.h"

bool CCellGrid::HasArea(const RECT& rc)
{
    return rc.right > rc.left && rc.bottom > rc.top;
}

bool CCellGrid::Create(HWND parent, const tagLAYOUT& layout, const SkinSheets& sheets)
{
    const RECT bounds = PlaceKeys(layout);
    Gdiplus::Bitmap* from[SHEET_COUNT] = {sheets.Main.get(), sheets.Over.get(), sheets.Down.get(),
                                          sheets.Disabled.get()};
    PackKeys(bounds.right - bounds.left);
    const bool keysOnly = layout.KeysOnly;
    for (int s = 0; s < SHEET_COUNT; ++s)
        CutSheet(static_cast<Sheet>(s), from[s], bounds, s != SHEET_NORMAL || keysOnly);
    if (sheets.StatesToCome())
        sheets.Later([this, bounds](SheetLook look, Gdiplus::Bitmap* sheet) {
            if (look > SHEET_LOOK_NORMAL && look < SHEET_LOOK_COUNT)
                CutSheet(static_cast<Sheet>(look), sheet, bounds, true);
        });
    if (!RegisterWindowClass(kCellGridClass, 0, LoadCursorW(nullptr, IDC_ARROW), nullptr))
        return false;
    if (!CWindow::Create(0, kCellGridClass, layout.Name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, bounds,
                         parent, SKIN_BUTTON_ID))
        return false;
    // Beneath its siblings it never paints over a control that overlaps its
    // box, and a control there takes the mouse first.
    SetWindowPos(Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (layout.KeysOnly)
        ClipToKeys();
    return true;
}

void CCellGrid::ClipToKeys()
{
    UniqueRegion keys(CreateRectRgn(0, 0, 0, 0));
    for (int p = 0; p < KeyCount() && keys; ++p) {
        const RECT& rc = m_keys[static_cast<size_t>(p)].Rect;
        if (!IsKey(p))
            continue;
        UniqueRegion one(CreateRectRgnIndirect(&rc));
        CombineRgn(keys.Get(), keys.Get(), one.Get(), RGN_OR);
    }
    if (m_shapedOutline && keys)
        CombineRgn(keys.Get(), keys.Get(), m_shapedOutline.Get(), RGN_OR);
    // The window owns the region once it is set.
    if (keys && SetWindowRgn(Hwnd(), keys.Get(), FALSE))
        keys.Release();
}

RECT CCellGrid::PlaceKeys(const tagLAYOUT& layout)
{
    m_keys.assign(layout.Keys.size(), tagKEY());
    for (size_t p = 0; p < layout.Keys.size(); ++p) {
        m_keys[p].Rect = layout.Keys[p];
        if (p < layout.Captions.size()) {
            m_keys[p].Caption = layout.Captions[p].first;
            m_keys[p].Look = layout.Captions[p].second;
        }
    }
    m_shapedPosition = layout.ShapedPosition >= 0 && layout.ShapedPosition < KeyCount() ? layout.ShapedPosition : -1;
    if (m_shapedPosition >= 0)
        LoadShapedKey(layout);

    RECT bounds = {};
    for (const tagKEY& key : m_keys)
        if (HasArea(key.Rect))
            UnionRect(&bounds, &bounds, &key.Rect);
    if (!HasArea(bounds))
        bounds = RECT{0, 0, 0, 0};
    // From here on every rectangle is in the grid's own coordinates.
    for (tagKEY& key : m_keys)
        if (HasArea(key.Rect))
            OffsetRect(&key.Rect, -bounds.left, -bounds.top);
    if (m_shapedOutline)
        OffsetRgn(m_shapedOutline.Get(), -bounds.left, -bounds.top);
    return bounds;
}

void CCellGrid::PackKeys(LONG width)
{
    m_packedAt.assign(m_keys.size(), POINT{});
    LONG x = 0;
    LONG y = 0;
    LONG row = 0;
    for (int p = 0; p < KeyCount(); ++p) {
        // The shaped key has pictures of its own.
        if (p == m_shapedPosition || !IsKey(p))
            continue;
        const RECT& rc = m_keys[static_cast<size_t>(p)].Rect;
        const LONG w = rc.right - rc.left;
        if (x > 0 && x + w > width) {
            y += row;
            x = 0;
            row = 0;
        }
        m_packedAt[static_cast<size_t>(p)] = POINT{x, y};
        x += w;
        row = std::max(row, rc.bottom - rc.top);
    }
    m_packedSize = SIZE{width, y + row};
}

POINT CCellGrid::SourceOf(Sheet look, int position) const
{
    if (m_packed[look])
        return m_packedAt[static_cast<size_t>(position)];
    const RECT& rc = m_keys[static_cast<size_t>(position)].Rect;
    return POINT{rc.left, rc.top};
}

// The shaped key's pictures, and its outline traced from the normal one.
void CCellGrid::LoadShapedKey(const tagLAYOUT& layout)
{
    // A disabled shaped key shows its normal picture.
    const std::wstring* paths[SHEET_COUNT] = {&layout.ShapedNormal, &layout.ShapedOver, &layout.ShapedDown, nullptr};
    for (int s = 0; s < SHEET_COUNT; ++s) {
        if (!paths[s])
            continue;
        m_shaped[s].Bitmap = LoadPictureFile(*paths[s]);
        m_shaped[s].Size = GetBitmapSize(m_shaped[s].Bitmap.Get());
    }
    SIZE size = {};
    m_shapedOutline = OutlineExceptCornerColour(m_shaped[SHEET_NORMAL].Bitmap.Get(), &size);
    const POINT at = layout.ShapedCorner;
    if (m_shapedOutline)
        OffsetRgn(m_shapedOutline.Get(), at.x, at.y);
    m_keys[static_cast<size_t>(m_shapedPosition)].Rect = {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

bool CCellGrid::IsKey(int position) const
{
    return position >= 0 && position < KeyCount() && HasArea(m_keys[static_cast<size_t>(position)].Rect);
}

bool CCellGrid::KeyRect(int position, RECT* rc) const
{
    if (!IsKey(position))
        return false;
    *rc = m_keys[static_cast<size_t>(position)].Rect;
    return true;
}

int CCellGrid::KeyAt(POINT pt) const
{
    // The shaped key lies over the others, and a key made earlier over one
    // made later, as their windows did.
    if (m_shapedPosition >= 0 && m_shapedOutline && PtInRegion(m_shapedOutline.Get(), pt.x, pt.y))
        return m_shapedPosition;
    for (int p = 0; p < KeyCount(); ++p)
        if (p != m_shapedPosition && IsKey(p) && PtInRect(&m_keys[static_cast<size_t>(p)].Rect, pt))
            return p;
    return -1;
}

int CCellGrid::FirstKey() const
{
    for (int p = 0; p < KeyCount(); ++p)
        if (IsKey(p))
            return p;
    return -1;
}

bool CCellGrid::GetCheck(int position) const
{
    return position >= 0 && position < KeyCount() && m_keys[static_cast<size_t>(position)].Checked;
}

bool CCellGrid::IsPressed(int position) const
{
    return position >= 0 && (position == m_pressedOver || (m_spaceDown && position == m_focus));
}

void CCellGrid::SetCheck(int position, bool checked)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Checked == checked)
        return;
    m_keys[static_cast<size_t>(position)].Checked = checked;
    InvalidateKey(position);
    if (Hwnd())
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Hwnd(), OBJID_CLIENT, position + 1);
}

void CCellGrid::SetLegend(int position, const std::wstring& text, const std::wstring& note)
{
    if (position < 0 || position >= KeyCount())
        return;
    tagKEY& key = m_keys[static_cast<size_t>(position)];
    if (key.Legend == text && key.LegendNote == note)
        return;
    key.Legend = text;
    key.LegendNote = note;
    InvalidateKey(position);
}

const std::wstring& CCellGrid::GetLegend(int position) const
{
    static const std::wstring none;
    return position >= 0 && position < KeyCount() ? m_keys[static_cast<size_t>(position)].Legend : none;
}

void CCellGrid::SetLit(int position, bool lit)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Lit == lit)
        return;
    m_keys[static_cast<size_t>(position)].Lit = lit;
    InvalidateKey(position);
}

bool CCellGrid::GetLit(int position) const
{
    return position >= 0 && position < KeyCount() && m_keys[static_cast<size_t>(position)].Lit;
}

void CCellGrid::SetCaption(int position, const std::wstring& caption)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Caption == caption)
        return;
    m_keys[static_cast<size_t>(position)].Caption = caption;
    InvalidateKey(position);
}
