// What the frame gives its pages, and the routing to them.
#include "DTCfgDlg.h"

#include "SkinLoad.h"

void CDTCfgDlg::Invalidate(const RECT* rc)
{
    ::InvalidateRect(Hwnd(), rc, TRUE);
}

void CDTCfgDlg::EnableFrameCommands(bool enable)
{
    for (CBitmapBtn* b : {&m_controls.Ok, &m_controls.Apply})
        EnableWindow(b->Hwnd(), enable ? TRUE : FALSE);
}

void CDTCfgDlg::SelectGroup(int group)
{
    SelectGroupButton(group);
    RefreshControls();
}

void CDTCfgDlg::WriteControlText(HWND control, const std::wstring& text)
{
    const bool was = m_writingControls;
    m_writingControls = true;
    SetWindowTextW(control, text.c_str());
    m_writingControls = was;
}

COLORREF CDTCfgDlg::BackgroundPixel(POINT pt)
{
    RECT client;
    GetClientRect(Hwnd(), &client);
    return SkinBackgroundPixel(m_backgrounds[PageIndex(m_currentPage)].get(), client, pt);
}

CPage* CDTCfgDlg::PageObject(unsigned page)
{
    switch (page) {
    case PAGE_MAIN:
        return &m_keyPage;
    case PAGE_MACRO:
        return &m_macroPage;
    case PAGE_ADVANCE:
        return &m_groupPage;
    case PAGE_COLOR:
        return &m_lightingPage;
    default:
        return nullptr;
    }
}

bool CDTCfgDlg::RoutePageMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A page's private messages reach it whichever page is shown: the
    // recorder's hook keeps sending while another page is up. A page not
    // built yet has nothing that could have sent one.
    for (unsigned id : {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR})
        if (PageObject(id)->Built() && PageObject(id)->OnMessage(msg, wParam, lParam, result))
            return true;
    return false;
}
