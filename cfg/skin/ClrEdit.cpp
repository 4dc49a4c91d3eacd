// The text field of the skinned windows.
#include "skin/ClrEdit.h"

bool CClrEdit::Create(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    return CWindow::Create(0, L"EDIT", L"", style, rect, parent, id);
}

LRESULT CClrEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // A read-only or disabled edit asks as a static control does.
    case WM_REFLECT_CTLCOLOREDIT:
    case WM_REFLECT_CTLCOLORSTATIC:
        return OnCtlColor(reinterpret_cast<HDC>(wParam));
    case WM_ERASEBKGND:
        return TRUE;
    default:
        return CWindow::WindowProc(msg, wParam, lParam);
    }
}

LRESULT CClrEdit::OnCtlColor(HDC dc)
{
    m_backBrush.Reset();
    m_backBrush.Reset(CreateSolidBrush(m_backColor));
    SetTextColor(dc, m_textColor);
    SetBkColor(dc, m_backColor);
    return reinterpret_cast<LRESULT>(m_backBrush.Get());
}
