// Pages, painting, the mouse on the background and the timers.
#include "DTCfgDlg.h"

#include <windowsx.h>

#include "ConfigRecord.h"
#include "DoubleBuffer.h"
#include "SkinLoad.h"

namespace {

template <typename T, size_t N> void ShowAll(T (&controls)[N], bool visible)
{
    for (T& c : controls)
        ShowWindow(c.Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
}

void ShowOne(const CWindow& c, bool visible)
{
    ShowWindow(c.Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
}

} // namespace

void CDTCfgDlg::SetPageVisible(PageControls controls, bool visible)
{
    tagMAINCONTROLS& c = m_controls;
    switch (controls) {
    case PageControls::EnterKey:
        ShowOne(c.EnterKey, visible);
        break;
    case PageControls::KeyButtons:
        ShowAll(c.Keys, visible);
        break;
    case PageControls::FunctionLabels:
        ShowAll(c.FunctionLabels, visible);
        break;
    case PageControls::KeyPictures:
        ShowAll(c.KeyPictures, visible);
        break;
    case PageControls::MacroButtons:
        m_macroPage.Show(visible);
        break;
    case PageControls::MacroLabels:
    case PageControls::EventList:
        // Shown with the rest of the macro page.
        break;
    case PageControls::OsdButton:
        m_groupPage.Show(visible);
        break;
    case PageControls::StageButtons:
        m_lightingPage.Show(visible);
        break;
    case PageControls::WinKeyButtons:
    case PageControls::AdvanceLabels:
    case PageControls::ColorEdits:
    case PageControls::Swatches:
    case PageControls::ColorLabels:
        // Shown with the rest of their page.
        break;
    }
}

void CDTCfgDlg::ShowPage(unsigned page)
{
    const int index = PageIndex(page);
    for (int i = 0; i < kPageCount; ++i)
        m_controls.Tabs[i].SetCheck(i == index && IsPageId(page));
    m_hoverEnabled = page == PAGE_MAIN;
    for (PageControls controls : kAllPageControls)
        SetPageVisible(controls, PageOf(controls) == page);
    ::InvalidateRect(Hwnd(), nullptr, TRUE);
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
    ClosePopups();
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
            OnHoverTimer();
        break;
    default:
        // A page's timers run only while it is the current page.
        if (CPage* page = PageObject(m_currentPage))
            page->OnTimer(id);
        break;
    }
}

void CDTCfgDlg::OnHoverTimer()
{
    POINT cursor;
    GetCursorPos(&cursor);
    int lit = -1;
    for (int k = 0; k < kMacroKeyCount && lit < 0; ++k) {
        RECT rc;
        if (GetWindowRect(m_controls.FunctionLabels[k].Hwnd(), &rc) && PtInRect(&rc, cursor))
            lit = k;
    }
    for (int k = 0; k < kMacroKeyCount; ++k)
        m_controls.KeyPictures[k].SetCheck(k == lit);
}
