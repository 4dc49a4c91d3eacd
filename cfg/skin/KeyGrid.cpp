#include "KeyGrid.h"

#include <windowsx.h>

#include "DoubleBuffer.h"
#include "ItemsAccessible.h"
#include "SkinImages.h"
#include "SkinLoad.h"

namespace {

constexpr wchar_t kKeyGridClass[] = L"Skin Key Grid";
// Key p's tool in the window's tooltip; clear of the id a control's own
// tool takes.
constexpr UINT_PTR kFirstToolId = 0x100;
const std::wstring kNone;

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool HasArea(const RECT& rc)
{
    return rc.right > rc.left && rc.bottom > rc.top;
}

} // namespace

// What assistive tools read of the grid: its keys, by position + 1. The
// grid is looked up afresh on every call, so a tool that keeps the object
// past the grid's life reads an empty one.
class CKeyGridAccessible final : public CItemsAccessible {
public:
    explicit CKeyGridAccessible(HWND hwnd) : CItemsAccessible(hwnd) {}

protected:
    long ItemCount() const override { return Grid() ? Grid()->KeyCount() : 0; }
    std::wstring ItemName(int index) const override { return Grid() ? Grid()->GetAccessibleName(index) : kNone; }
    long ItemRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
    long SelfRole() const override { return ROLE_SYSTEM_GROUPING; }
    long ItemState(int index) const override
    {
        const CKeyGrid* grid = Grid();
        RECT rc = {};
        if (!grid || !grid->KeyRect(index, &rc))
            return STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE;
        long state = STATE_SYSTEM_FOCUSABLE;
        if (grid->GetCheck(index))
            state |= STATE_SYSTEM_CHECKED;
        if (grid->IsPressed(index))
            state |= STATE_SYSTEM_PRESSED;
        if (grid->HotKey() == index)
            state |= STATE_SYSTEM_HOTTRACKED;
        if (grid->FocusedKey() == index && GetFocus() == Window())
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(Window()))
            state |= STATE_SYSTEM_INVISIBLE;
        if (!IsWindowEnabled(Window()))
            state |= STATE_SYSTEM_UNAVAILABLE;
        return state;
    }
    bool ItemRect(int index, RECT* screen) const override
    {
        const CKeyGrid* grid = Grid();
        if (!grid || !grid->KeyRect(index, screen))
            return false;
        MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(screen), 2);
        return true;
    }
    int ItemAt(POINT client) const override { return Grid() ? Grid()->KeyAt(client) : -1; }
    int FocusedItem() const override { return Grid() && GetFocus() == Window() ? Grid()->FocusedKey() : -1; }
    std::wstring ItemDefaultAction(int index) const override
    {
        RECT rc = {};
        return Grid() && Grid()->KeyRect(index, &rc) ? L"Press" : L"";
    }
    bool DoItemDefaultAction(int index) override
    {
        RECT rc = {};
        if (!Grid() || !Grid()->KeyRect(index, &rc) || !IsWindowEnabled(Window()))
            return false;
        return PostMessageW(Window(), WM_KEYGRID_CLICK, static_cast<WPARAM>(index), 0) != FALSE;
    }

private:
    const CKeyGrid* Grid() const
    {
        return IsWindow(Window()) ? dynamic_cast<const CKeyGrid*>(CWindow::FromHandle(Window())) : nullptr;
    }
};

CKeyGrid::~CKeyGrid()
{
    RemoveTools();
}

void CKeyGrid::RemoveTools()
{
    // The window's tooltip outlives the grid; the keys' tools must not.
    if (CToolTip* tooltip = CToolTip::ForWindow(Hwnd(), false))
        if (tooltip->Hwnd() == m_tooltip)
            for (int p = 0; p < KeyCount(); ++p)
                tooltip->RemoveTool(Hwnd(), ToolId(p));
}

bool CKeyGrid::Create(HWND parent, const tagLAYOUT& layout, const SkinSheets& sheets)
{
    const RECT bounds = PlaceKeys(layout);
    Gdiplus::Bitmap* from[SHEET_COUNT] = {sheets.Main.get(), sheets.Over.get(), sheets.Down.get(),
                                          sheets.Disabled.get()};
    for (int s = 0; s < SHEET_COUNT; ++s)
        CutSheet(static_cast<Sheet>(s), from[s], bounds);
    if (!RegisterWindowClass(kKeyGridClass, 0, LoadCursorW(nullptr, IDC_ARROW), nullptr))
        return false;
    if (!CWindow::Create(0, kKeyGridClass, layout.Name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, bounds, parent,
                         SKIN_BUTTON_ID))
        return false;
    // Beneath its siblings it never paints over a control that overlaps its
    // box, and a control there takes the mouse first.
    SetWindowPos(Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (layout.KeysOnly)
        ClipToKeys();
    return true;
}

void CKeyGrid::ClipToKeys()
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

RECT CKeyGrid::PlaceKeys(const tagLAYOUT& layout)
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

// The part of a sheet under the grid, as the grid's own picture of it.
void CKeyGrid::CutSheet(Sheet which, Gdiplus::Bitmap* from, const RECT& bounds)
{
    if (!HasImage(from) || !HasArea(bounds))
        return;
    // The part under the grid, in the sheet's own pixels;
    // what lies past the sheet's edge stays transparent.
    const RECT sheet = {0, 0, static_cast<LONG>(from->GetWidth()), static_cast<LONG>(from->GetHeight())};
    RECT part = {};
    if (!IntersectRect(&part, &sheet, &bounds))
        return;
    void* bits = nullptr;
    tagPICTURE& picture = m_sheets[which];
    picture.Bitmap = CreateTopDownDib32(bounds.right - bounds.left, bounds.bottom - bounds.top, &bits);
    if (!picture.Bitmap)
        return;
    picture.Size = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    picture.Alpha = Gdiplus::IsAlphaPixelFormat(from->GetPixelFormat()) != FALSE;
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
    for (int y = 0; y < lock.Height; ++y) {
        const auto* row = static_cast<const uint8_t*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride;
        auto* to = static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(part.top - bounds.top + y) * stride +
                   (part.left - bounds.left) * 4;
        if (!rgb24) {
            memcpy(to, row, static_cast<size_t>(lock.Width) * 4);
            continue;
        }
        for (int x = 0; x < lock.Width; ++x) {
            to[x * 4] = row[x * 3];
            to[x * 4 + 1] = row[x * 3 + 1];
            to[x * 4 + 2] = row[x * 3 + 2];
            to[x * 4 + 3] = 255;
        }
    }
    from->UnlockBits(&data);
    // A picture that does not cover the grid is drawn blended.
    if (!EqualRect(&part, &bounds))
        picture.Alpha = true;
}

// The shaped key's pictures and outline, as a region button cuts them.
void CKeyGrid::LoadShapedKey(const tagLAYOUT& layout)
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

bool CKeyGrid::IsKey(int position) const
{
    return position >= 0 && position < KeyCount() && HasArea(m_keys[static_cast<size_t>(position)].Rect);
}

bool CKeyGrid::KeyRect(int position, RECT* rc) const
{
    if (!IsKey(position))
        return false;
    *rc = m_keys[static_cast<size_t>(position)].Rect;
    return true;
}

int CKeyGrid::KeyAt(POINT pt) const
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

int CKeyGrid::FirstKey() const
{
    for (int p = 0; p < KeyCount(); ++p)
        if (IsKey(p))
            return p;
    return -1;
}

bool CKeyGrid::GetCheck(int position) const
{
    return position >= 0 && position < KeyCount() && m_keys[static_cast<size_t>(position)].Checked;
}

bool CKeyGrid::IsPressed(int position) const
{
    return position >= 0 && (position == m_pressedOver || (m_spaceDown && position == m_focus));
}

void CKeyGrid::SetCheck(int position, bool checked)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Checked == checked)
        return;
    m_keys[static_cast<size_t>(position)].Checked = checked;
    InvalidateKey(position);
    if (Hwnd())
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Hwnd(), OBJID_CLIENT, position + 1);
}

const std::wstring& CKeyGrid::GetTooltipText(int position) const
{
    return position >= 0 && position < KeyCount() ? m_keys[static_cast<size_t>(position)].Tip : kNone;
}

const std::wstring& CKeyGrid::GetAccessibleName(int position) const
{
    if (position < 0 || position >= KeyCount())
        return kNone;
    const tagKEY& key = m_keys[static_cast<size_t>(position)];
    return key.Name.empty() ? key.Caption : key.Name;
}

void CKeyGrid::SetAccessibleName(int position, const std::wstring& name)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Name == name)
        return;
    m_keys[static_cast<size_t>(position)].Name = name;
    if (Hwnd())
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Hwnd(), OBJID_CLIENT, position + 1);
}

UINT_PTR CKeyGrid::ToolId(int position) const
{
    return kFirstToolId + static_cast<UINT_PTR>(position);
}

void CKeyGrid::SetTooltipText(int position, const std::wstring& text)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Tip == text)
        return;
    m_keys[static_cast<size_t>(position)].Tip = text;
    // Before the first mouse message the tools are not made yet; they are
    // made then with the texts of that time.
    if (!m_tooltip)
        return;
    CToolTip* tooltip = CToolTip::ForWindow(Hwnd(), false);
    if (!tooltip || tooltip->Hwnd() != m_tooltip) {
        m_tooltip = nullptr;
        AddTools();
        return;
    }
    if (text.empty() || !IsKey(position))
        tooltip->RemoveTool(Hwnd(), ToolId(position));
    else
        tooltip->SetTool(Hwnd(), ToolId(position), m_keys[static_cast<size_t>(position)].Rect, text);
}

// The window's tooltip is made only once the pointer reaches a key that has
// a hint: a start costs no tooltip at all.
void CKeyGrid::AddTools()
{
    bool any = false;
    for (int p = 0; p < KeyCount() && !any; ++p)
        any = IsKey(p) && !m_keys[static_cast<size_t>(p)].Tip.empty();
    if (!any || !Hwnd())
        return;
    CToolTip* tooltip = CToolTip::ForWindow(Hwnd(), true);
    if (!tooltip)
        return;
    m_tooltip = tooltip->Hwnd();
    auto add = [&](int p) {
        const tagKEY& key = m_keys[static_cast<size_t>(p)];
        if (IsKey(p) && !key.Tip.empty())
            tooltip->SetTool(Hwnd(), ToolId(p), key.Rect, key.Tip);
    };
    // The shaped key's tool goes last, so the keys beside it keep their own
    // hints where its box overlaps them.
    for (int p = 0; p < KeyCount(); ++p)
        if (p != m_shapedPosition)
            add(p);
    if (m_shapedPosition >= 0)
        add(m_shapedPosition);
}

void CKeyGrid::RelayToTooltip(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!m_tooltip)
        AddTools();
    CToolTip* tooltip = m_tooltip ? CToolTip::ForWindow(Hwnd(), false) : nullptr;
    if (!tooltip || tooltip->Hwnd() != m_tooltip)
        return;
    MSG relayed = {Hwnd(), msg, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    const DWORD pos = GetMessagePos();
    relayed.pt = {GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
    tooltip->Relay(&relayed);
}

void CKeyGrid::InvalidateKey(int position) const
{
    RECT rc = {};
    if (Hwnd() && KeyRect(position, &rc))
        InvalidateRect(Hwnd(), &rc, FALSE);
}

void CKeyGrid::MoveLook(int* holder, int position)
{
    if (position == *holder)
        return;
    InvalidateKey(*holder);
    *holder = position;
    InvalidateKey(*holder);
}

void CKeyGrid::SetHot(int position)
{
    MoveLook(&m_hot, position);
}

void CKeyGrid::SetPressed(int position)
{
    MoveLook(&m_pressedOver, position);
}

void CKeyGrid::SetFocusKey(int position)
{
    if (!IsKey(position) || position == m_focus)
        return;
    MoveLook(&m_focus, position);
    if (GetFocus() == Hwnd())
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Hwnd(), OBJID_CLIENT, position + 1);
}

void CKeyGrid::Click(int position)
{
    if (!IsKey(position))
        return;
    m_clicked = position;
    if (HWND parent = GetParent(Hwnd()))
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), BN_CLICKED),
                     reinterpret_cast<LPARAM>(Hwnd()));
}

LRESULT CKeyGrid::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST)
        RelayToTooltip(msg, wParam, lParam);
    LRESULT result = 0;
    if (OnMouseMessage(msg, wParam, lParam, &result) || OnFocusMessage(msg, wParam, lParam, &result))
        return result;
    switch (msg) {
    case WM_KEYGRID_CLICK:
        Click(static_cast<int>(wParam));
        return 0;
    case WM_GETOBJECT: {
        LRESULT object = 0;
        if (CItemsAccessible::AnswerClient<CKeyGridAccessible>(Hwnd(), wParam, lParam, &object))
            return object;
        return DefaultProc(msg, wParam, lParam);
    }
    case WM_ERASEBKGND:
        // The pictures cover the whole grid.
        return 1;
    case WM_PAINT: {
        ScopedPaint paint(Hwnd());
        Paint(paint.DC());
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_DESTROY:
        RemoveTools();
        m_tooltip = nullptr;
        return DefaultProc(msg, wParam, lParam);
    default:
        return CWindow::WindowProc(msg, wParam, lParam);
    }
}

bool CKeyGrid::OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_NCHITTEST: {
        // Between the keys the window beneath takes the mouse, as it did
        // before there was a grid over it.
        POINT pt = PointOf(lParam);
        ScreenToClient(Hwnd(), &pt);
        *result = KeyAt(pt) >= 0 ? HTCLIENT : HTTRANSPARENT;
        return true;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, PointOf(lParam));
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown(PointOf(lParam));
        return true;
    case WM_LBUTTONUP:
        OnLButtonUp(PointOf(lParam));
        return true;
    case WM_CAPTURECHANGED:
        // A press whose capture went elsewhere has lost its release, and
        // the grid no longer sees the pointer leave.
        if (reinterpret_cast<HWND>(lParam) != Hwnd())
            DropMouse();
        return true;
    case WM_SHOWWINDOW:
        // A hidden grid must not keep the mouse, nor a look for a pointer
        // it no longer sees.
        if (!wParam) {
            if (GetCapture() == Hwnd())
                ReleaseCapture();
            DropMouse();
        }
        *result = DefaultProc(msg, wParam, lParam);
        return true;
    default:
        return false;
    }
}

void CKeyGrid::DropMouse()
{
    m_pressed = -1;
    SetPressed(-1);
    SetHot(-1);
}

bool CKeyGrid::OnFocusMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(lParam & KEY_REPEAT_FLAG) && IsKey(m_focus)) {
            m_spaceDown = true;
            InvalidateKey(m_focus);
        }
        return true;
    case WM_KEYUP:
        if (wParam == VK_SPACE && m_spaceDown) {
            m_spaceDown = false;
            InvalidateKey(m_focus);
            Click(m_focus);
        }
        return true;
    case WM_SETFOCUS:
        if (!IsKey(m_focus))
            m_focus = FirstKey();
        m_focusMark.OnSetFocus(Hwnd());
        InvalidateKey(m_focus);
        if (IsKey(m_focus))
            NotifyWinEvent(EVENT_OBJECT_FOCUS, Hwnd(), OBJID_CLIENT, m_focus + 1);
        return true;
    case WM_KILLFOCUS:
        m_focusMark.OnKillFocus();
        m_spaceDown = false;
        InvalidateKey(m_focus);
        SetHot(-1);
        return true;
    case WM_UPDATEUISTATE:
        *result = DefaultProc(msg, wParam, lParam);
        if (m_focusMark.OnUpdateUiState(Hwnd(), wParam))
            InvalidateKey(m_focus);
        return true;
    default:
        return OnFocusStopMessage(msg, wParam, lParam, result);
    }
}

bool CKeyGrid::OnFocusStopMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (msg) {
    case WM_FOCUSSTOP_COUNT:
        *result = KeyCount();
        return true;
    case WM_FOCUSSTOP_RECT:
        *result = lParam && KeyRect(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam)) ? TRUE : FALSE;
        return true;
    case WM_FOCUSSTOP_CURRENT:
        *result = m_focus;
        return true;
    case WM_FOCUSSTOP_SELECT: {
        const int was = m_focus;
        SetFocusKey(static_cast<int>(wParam));
        // A move within the grid gives no new focus: the mark follows the
        // keyboard as a focus change would show it.
        if (GetFocus() == Hwnd() && m_focus != was && m_focusMark.OnSetFocus(Hwnd()))
            InvalidateKey(m_focus);
        *result = 0;
        return true;
    }
    default:
        return false;
    }
}

void CKeyGrid::OnMouseMove(WPARAM keys, POINT pt)
{
    const int under = KeyAt(pt);
    if (m_pressed >= 0) {
        // A held press shows its key pressed only while over it, and lights
        // nothing else.
        SetPressed(under == m_pressed ? m_pressed : -1);
        SetHot(under == m_pressed ? m_pressed : -1);
        return;
    }
    // With the left button held, a drag that began elsewhere lights nothing;
    // nor does anything light while the program is not active.
    if (under < 0 || (keys & MK_LBUTTON) || !GetActiveWindow()) {
        SetHot(-1);
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        return;
    }
    if (GetCapture() != Hwnd())
        SetCapture(Hwnd());
    SetHot(under);
}

void CKeyGrid::OnLButtonDown(POINT pt)
{
    const int under = KeyAt(pt);
    if (under < 0) {
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        return;
    }
    // A click takes the focus but shows no focus mark.
    m_focusMark.BeginMousePress();
    SetFocusKey(under);
    if (GetFocus() != Hwnd())
        SetFocus(Hwnd());
    m_focusMark.EndMousePress();
    if (m_focusMark.OnKillFocus())
        InvalidateKey(m_focus);
    SetCapture(Hwnd());
    m_pressed = under;
    SetPressed(under);
    SetHot(under);
}

void CKeyGrid::OnLButtonUp(POINT pt)
{
    const int pressed = m_pressed;
    const int under = KeyAt(pt);
    m_pressed = -1;
    SetPressed(-1);
    if (pressed >= 0 && under == pressed) {
        // The command may open a dialog, which must have the mouse.
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        SetHot(-1);
        Click(pressed);
        return;
    }
    SetHot(under >= 0 && GetActiveWindow() ? under : -1);
    if (m_hot < 0 && GetCapture() == Hwnd())
        ReleaseCapture();
}

CKeyGrid::Sheet CKeyGrid::LookOf(int position) const
{
    // As a push button of the skin: checked or pressed shows down, lit
    // shows over.
    if (GetCheck(position) || IsPressed(position))
        return SHEET_DOWN;
    if (position == m_hot)
        return SHEET_OVER;
    return IsWindowEnabled(Hwnd()) ? SHEET_NORMAL : SHEET_DISABLED;
}

void CKeyGrid::DrawPicture(HDC dc, const tagPICTURE& picture, const RECT& to, POINT from) const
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

void CKeyGrid::Paint(HDC target)
{
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    DoubleBuffer buffer(target, client);
    HDC dc = buffer.DC();
    // The background and every key in its normal look are the Main sheet.
    const Sheet base = IsWindowEnabled(Hwnd()) ? SHEET_NORMAL : SHEET_DISABLED;
    DrawPicture(dc, m_sheets[SHEET_NORMAL], client, POINT{0, 0});
    for (int p = 0; p < KeyCount(); ++p) {
        if (p == m_shapedPosition || !IsKey(p))
            continue;
        const Sheet look = LookOf(p);
        if (look == SHEET_NORMAL && base == SHEET_NORMAL)
            continue;
        const RECT& rc = m_keys[static_cast<size_t>(p)].Rect;
        DrawPicture(dc, m_sheets[look], rc, POINT{rc.left, rc.top});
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
    for (int p = 0; p < KeyCount(); ++p)
        DrawCaption(dc, p);
    DrawFocus(dc);
}

void CKeyGrid::DrawCaption(HDC dc, int position) const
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

void CKeyGrid::DrawFocus(HDC dc)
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
