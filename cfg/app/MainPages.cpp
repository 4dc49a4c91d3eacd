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
        for (CBitmapBtn* b : {&c.Record, &c.DelayCheck, &c.MouseChoice[0], &c.MouseChoice[1], &c.MouseChoice[2],
                              &c.InsertClick, &c.SaveMacro, &c.DeleteMacro, &c.MacroName})
            ShowOne(*b, visible);
        break;
    case PageControls::MacroLabels:
        ShowAll(c.MacroLabels, visible);
        break;
    case PageControls::EventList:
        ShowOne(c.EventList, visible);
        break;
    case PageControls::OsdButton:
        ShowOne(c.Osd, visible);
        break;
    case PageControls::WinKeyButtons:
        ShowAll(c.WinKeys, visible);
        break;
    case PageControls::AdvanceLabels:
        ShowAll(c.AdvanceLabels, visible);
        break;
    case PageControls::StageButtons:
        ShowAll(c.Intensity, visible);
        ShowAll(c.Pulsation, visible);
        break;
    case PageControls::ColorEdits:
        ShowAll(c.ColorEdits, visible);
        break;
    case PageControls::Swatches:
        ShowAll(c.Swatches, visible);
        break;
    case PageControls::ColorLabels:
        ShowAll(c.ColorLabels, visible);
        break;
    }
}

void CDTCfgDlg::ShowPage(unsigned page)
{
    KillTimer(Hwnd(), TIMER_RGB_EDIT);
    const int index = PageIndex(page);
    for (int i = 0; i < kPageCount; ++i)
        m_controls.Tabs[i].SetCheck(i == index && IsPageId(page));
    m_hoverEnabled = page == PAGE_MAIN;
    for (PageControls controls : kAllPageControls)
        SetPageVisible(controls, PageOf(controls) == page);
    if (page == PAGE_COLOR) {
        SetTimer(Hwnd(), TIMER_RGB_EDIT, TIMER_RGB_EDIT_MS, nullptr);
    }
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
    if (m_currentPage == PAGE_ADVANCE)
        PaintGroupRows(buffer.DC());
    if (m_currentPage == PAGE_COLOR) {
        UniqueBrush brush(CreateSolidBrush(Group().LedColor & 0xFFFFFF));
        FillRect(buffer.DC(), &m_controls.Preview, brush.Get());
        PaintPickerMark(buffer.DC());
    }
}

void CDTCfgDlg::PaintGroupRows(HDC dc)
{
    SetTextColor(dc, kRowTextColor);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Hwnd(), WM_GETFONT, 0, 0));
    ScopedSelect selectFont(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    const std::wstring word = GetMainSkinText(kProfileWordText);
    constexpr UINT format = DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    for (int r = 0; r < kGroupCount; ++r) {
        const tagGROUPCONFIG& g = m_model.Working().Group[r];
        const tagPIXELRECT row = GroupRowRect(r);
        RECT rc = {row.left, row.top, row.right, row.bottom};
        UniqueBrush brush(CreateSolidBrush(r == m_model.GroupIndex() ? kCurrentRowColor : kOtherRowColor));
        FillRect(dc, &rc, brush.Get());
        tagPIXELRECT name = GroupNameRect(r);
        RECT nameRc = {name.left, name.top, name.right, name.bottom};
        std::wstring text = GroupRowName(word, r);
        DrawTextW(dc, text.c_str(), -1, &nameRc, format);
        tagPIXELRECT program = ProgramColumnRect(r);
        RECT programRc = {program.left, program.top, program.right, program.bottom};
        text = GroupRowProgram(g);
        DrawTextW(dc, text.c_str(), -1, &programRc, format);
        EnableWindow(m_controls.WinKeys[r].Hwnd(), TRUE);
        m_controls.WinKeys[r].SetCheck(g.WinKey != 0);
    }
    SetBkMode(dc, oldMode);
}

void CDTCfgDlg::OnLButtonDown(WPARAM, LPARAM lParam)
{
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    POINT screen = pt;
    ClientToScreen(Hwnd(), &screen);
    // Holding the button on the background drags the whole window.
    PostMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
    ClosePopups();
    if (m_currentPage == PAGE_ADVANCE) {
        const int r = GroupRowAt(pt.x, pt.y);
        if (r >= 0) {
            SelectGroupButton(r);
            RefreshControls();
            InvalidateRect(GroupRowsArea());
        }
    }
    if (m_currentPage == PAGE_COLOR && PtInRect(&m_controls.Picker, pt))
        PickColor(pt.x, pt.y);
}

void CDTCfgDlg::OnLButtonDblClk(LPARAM lParam)
{
    if (m_currentPage != PAGE_ADVANCE)
        return;
    const int r = ProgramColumnAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (r < 0)
        return;
    const std::wstring file = ChooseProgramFile();
    if (file.empty())
        return;
    // The field holds 49 characters; a longer name is cut to fit.
    SetStringField(m_model.Working().Group[r].App, FileNameOfPath(file));
    InvalidateRect(ProgramColumnRect(r));
}

void CDTCfgDlg::OnTimer(UINT_PTR id)
{
    switch (id) {
    case TIMER_HOVER:
        if (m_currentPage == PAGE_MAIN && m_hoverEnabled)
            OnHoverTimer();
        break;
    case TIMER_RECORD_BLINK:
        if (m_currentPage == PAGE_MACRO) {
            m_controls.Record.m_blinkMode = TRUE;
            m_controls.Record.m_blinkLit = m_blinkLit ? TRUE : FALSE;
            m_blinkLit = !m_blinkLit;
            m_controls.Record.Invalidate(false);
        }
        break;
    case TIMER_RGB_EDIT:
        if (m_currentPage == PAGE_COLOR)
            ReadColorEdits();
        break;
    default:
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
