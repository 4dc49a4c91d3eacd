// The lighting page's colour choice by hand: the picker, dragged over the
// page's picture, and the three colour boxes, read back while they are typed
// in.
#include "app/pages/LightingPage.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "app/model/EditModel.h"
#include "app/MainLogic.h"

namespace {

constexpr int kMarkRadius = 5;

RECT MarkRect(POINT pt)
{
    return {pt.x - kMarkRadius - 1, pt.y - kMarkRadius - 1, pt.x + kMarkRadius + 2, pt.y + kMarkRadius + 2};
}

} // namespace

bool CLightingPage::OnPickerMouse(UINT msg, LPARAM lParam)
{
    HWND frame = m_host.FrameWindow();
    int x = GET_X_LPARAM(lParam);
    int y = GET_Y_LPARAM(lParam);
    switch (msg) {
    case WM_LBUTTONDOWN: {
        const POINT pt = {x, y};
        if (!Built() || !IsWindowVisible(m_edits[0].Hwnd()) || !PtInRect(&m_picker, pt))
            return false;
        m_host.CloseAllPopups();
        EndTyping();
        // One drag, however many colours it passes, is one step to undo.
        m_host.Model().BeginGesture();
        m_pickerDrag = true;
        SetCapture(frame);
        break;
    }
    case WM_MOUSEMOVE:
        if (!m_pickerDrag)
            return false;
        // Dragged past the edge, the picker's nearest point is taken.
        x = std::clamp(x, static_cast<int>(m_picker.left), static_cast<int>(m_picker.right) - 1);
        y = std::clamp(y, static_cast<int>(m_picker.top), static_cast<int>(m_picker.bottom) - 1);
        break;
    case WM_LBUTTONUP:
        if (!m_pickerDrag)
            return false;
        m_pickerDrag = false;
        m_host.Model().EndGesture();
        ReleaseCapture();
        return true;
    case WM_CAPTURECHANGED:
        if (m_pickerDrag)
            m_host.Model().EndGesture();
        m_pickerDrag = false;
        return false;
    default:
        return false;
    }
    PickAt(x, y);
    return true;
}

void CLightingPage::PickAt(int x, int y)
{
    if (x == m_pick.x && y == m_pick.y)
        return;
    // The page's own picture, not the screen: the mark drawn over the last
    // point must not be picked up.
    const COLORREF c = m_host.BackgroundPixel(POINT{x, y});
    if (c == CLR_INVALID)
        return;
    if (m_pick.x >= 0) {
        const RECT old = MarkRect(m_pick);
        m_host.Invalidate(&old);
    }
    m_pick = {x, y};
    m_pickedColor = c & 0xFFFFFF;
    const RECT mark = MarkRect(m_pick);
    m_host.Invalidate(&mark);
    m_host.Model().SetLedColor(m_pickedColor);
    InvalidatePreview();
    SetColorEdits(Color());
    CheckSwatch(-1);
    m_host.OnEdited();
}

void CLightingPage::PaintPickerMark(HDC dc) const
{
    // Shown while the picked colour is the one in effect.
    if (m_pick.x < 0 || (Color() & 0xFFFFFF) != m_pickedColor)
        return;
    ScopedSelect brush(dc, GetStockObject(NULL_BRUSH));
    for (HPEN pen : {m_markDark.Get(), m_markLight.Get()}) {
        ScopedSelect select(dc, pen);
        Ellipse(dc, m_pick.x - kMarkRadius, m_pick.y - kMarkRadius, m_pick.x + kMarkRadius + 1,
                m_pick.y + kMarkRadius + 1);
    }
}

void CLightingPage::ReadColorEdits()
{
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        HWND edit = m_edits[i].Hwnd();
        wchar_t text[16] = {};
        GetWindowTextW(edit, text, 16);
        const tagCOLOREDIT value = ParseColorEdit(text);
        if (value.Corrected)
            m_host.WriteControlText(edit, std::to_wstring(kColorComponentMax));
        parts[i] = value.Value;
    }
    // A run of typing in one box is one step to undo: it lasts while that
    // box keeps the focus and no other colour is chosen.
    const HWND focus = GetFocus();
    if (focus != m_typingIn) {
        EndTyping();
        for (const CWindow& box : m_edits)
            if (box.Hwnd() == focus) {
                m_typingIn = focus;
                m_host.Model().BeginGesture();
            }
    }
    const uint32_t before = Color();
    m_host.Model().SetLedColor(ColorFromComponents(parts[0], parts[1], parts[2]));
    CheckSwatch(-1);
    InvalidatePreview();
    if (Color() != before)
        m_host.OnEdited();
}

void CLightingPage::EndTyping()
{
    if (!m_typingIn)
        return;
    m_typingIn = nullptr;
    m_host.Model().EndGesture();
}
