// Pages, painting, the mouse on the background and the timers.
#include "DTCfgDlg.h"

#include <windowsx.h>

#include "ConfigRecord.h"
#include "DoubleBuffer.h"
#include "SkinLoad.h"

void CDTCfgDlg::ShowPage(unsigned page)
{
    const int index = PageIndex(page);
    for (int i = 0; i < kPageCount; ++i)
        m_controls.Tabs[i].SetCheck(i == index && IsPageId(page));
    m_hoverEnabled = page == PAGE_MAIN;
    // Each control shown or hidden would otherwise erase and repaint the
    // window at once, a few hundred times per switch; with drawing off the
    // whole window paints once afterwards. A window not shown yet is left
    // alone: turning drawing back on would show it.
    const bool drawing = IsWindowVisible(Hwnd()) != FALSE;
    if (drawing)
        SendMessageW(Hwnd(), WM_SETREDRAW, FALSE, 0);
    if (IsPageId(page))
        BuildPage(page);
    for (unsigned id : {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR})
        if (PageObject(id)->Built())
            PageObject(id)->Show(id == page);
    if (drawing) {
        SendMessageW(Hwnd(), WM_SETREDRAW, TRUE, 0);
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else {
        ::InvalidateRect(Hwnd(), nullptr, TRUE);
    }
}

void CDTCfgDlg::InvalidateRect(const tagPIXELRECT& rc)
{
    const RECT r = {rc.left, rc.top, rc.right, rc.bottom};
    ::InvalidateRect(Hwnd(), &r, TRUE);
}

void CDTCfgDlg::OnPaint()
{
    ScopedPaint paint(Hwnd());
    RECT client;
    GetClientRect(Hwnd(), &client);
    DoubleBuffer buffer(paint.DC(), client);
    DrawSkinBackground(buffer.DC(), m_backgrounds[PageIndex(m_currentPage)].get(), client);
    if (CPage* page = PageObject(m_currentPage))
        page->Paint(buffer.DC());
}

void CDTCfgDlg::OnLButtonDown(WPARAM, LPARAM lParam)
{
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    POINT screen = pt;
    ClientToScreen(Hwnd(), &screen);
    // Holding the button on the background drags the whole window.
    PostMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
    m_keyPage.ClosePopups();
    m_macroPage.CloseNameList();
    if (CPage* page = PageObject(m_currentPage))
        page->OnBackgroundDown(pt);
}

void CDTCfgDlg::OnLButtonDblClk(LPARAM lParam)
{
    if (CPage* page = PageObject(m_currentPage))
        page->OnBackgroundDblClk(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

void CDTCfgDlg::OnTimer(UINT_PTR id)
{
    switch (id) {
    case TIMER_HOVER:
        if (m_currentPage == PAGE_MAIN && m_hoverEnabled)
            m_keyPage.OnTimer(id);
        break;
    default:
        // A page's timers run only while it is the current page.
        if (CPage* page = PageObject(m_currentPage))
            page->OnTimer(id);
        break;
    }
}
