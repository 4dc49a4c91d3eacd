// What the frame gives its pages, and the routing to them.
#include "DTCfgDlg.h"

void CDTCfgDlg::Invalidate(const RECT* rc)
{
    ::InvalidateRect(Hwnd(), rc, TRUE);
}

void CDTCfgDlg::EnableFrameCommands(bool enable)
{
    for (CBitmapBtn* b : {&m_controls.Ok, &m_controls.Apply})
        EnableWindow(b->Hwnd(), enable ? TRUE : FALSE);
}

CPage* CDTCfgDlg::PageObject(unsigned page)
{
    return page == PAGE_MACRO ? &m_macroPage : nullptr;
}

bool CDTCfgDlg::RoutePageMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A page's private messages reach it whichever page is shown: the
    // recorder's hook keeps sending while another page is up.
    return m_macroPage.OnMessage(msg, wParam, lParam, result);
}
