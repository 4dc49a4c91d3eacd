// The frame's side of the pages: the tabs and group buttons that show which
// page and group are current, and the paint, mouse and timer messages it
// hands on.
#include "app/DTCfgDlg.h"

#include <windowsx.h>

#include "winbase/DoubleBuffer.h"
#include "app/model/FeedbackText.h"
#include "app/PageHost.h"

void CDTCfgDlg::ShowPage(unsigned page)
{
    // The tabs change after the switch: it repaints only what it changed, and
    // a look set while drawing is off would be dropped.
    m_pages.Show(page);
    const int index = PageIndex(page);
    for (int i = 0; i < kPageCount; ++i)
        m_controls.Tabs[i].SetCheck(i == index && IsPageId(page));
}

void CDTCfgDlg::ShowTab(int index)
{
    static constexpr unsigned pages[kPageCount] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};
    const unsigned page = pages[index];
    if (page == m_pages.Current()) {
        // A latching tab flipped itself on the click; the current page's tab
        // stays down.
        m_controls.Tabs[index].SetCheck(TRUE);
        return;
    }
    ShowPage(page);
}

void CDTCfgDlg::SelectGroup(int group)
{
    m_model.SelectGroup(group);
    RefreshControls();
}

void CDTCfgDlg::RefreshControls()
{
    // Profile keeps what it was given, but the buttons show the group every
    // page shows for it.
    const int shown = m_model.GroupIndex();
    for (int i = 0; i < kGroupCount; ++i)
        m_controls.GroupButtons[i].SetCheck(i == shown);
    m_pages.Refresh();
}

void CDTCfgDlg::OnPaint()
{
    ScopedPaint paint(Hwnd());
    if (m_pages.Covered()) {
        m_pages.PaintOverPages(paint.DC());
        return;
    }
    RECT client;
    GetClientRect(Hwnd(), &client);
    DoubleBuffer buffer(paint.DC(), client);
    m_pages.Paint(buffer.DC(), client);
}

void CDTCfgDlg::OnTimer(UINT_PTR id)
{
    m_pages.OnTimer(id);
}

void CDTCfgDlg::OnBackgroundButton(UINT msg, WPARAM, LPARAM lParam)
{
    const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (msg == WM_LBUTTONDBLCLK) {
        m_pages.OnBackgroundDblClk(pt);
        return;
    }
    POINT screen = pt;
    ClientToScreen(Hwnd(), &screen);
    // Holding the button on the background drags the whole window.
    PostMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
    m_pages.OnBackgroundDown(pt);
}

void CDTCfgDlg::StepHistory(bool redo)
{
    m_pages.ClosePopups();
    const tagEDITSTEP step = redo ? m_history.Redo() : m_history.Undo();
    if (!step.Edits.empty()) {
        // A step may have changed the current profile, or any page's fields.
        RefreshControls();
        m_pages.RepaintGroupRows();
    }
    m_feedback.ShowStatus(HistoryStatusText(redo, step.Edits.empty() ? nullptr : &step.Edits.front(),
                                            ReadMainSkinText(kProfileWordText), UnmappedKeyWord()));
}
