// The group page: rows of groups with their programs, the Windows-key locks and the display switch.
#include "app/pages/GroupPage.h"

#include <iterator>

#include "app/model/AppConstants.h"
#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"
#include "app/pages/FileDialog.h"
#include "winbase/GdiHandles.h"
#include "app/MainLogic.h"
#include "app/pages/PageItems.h"
#include "winbase/RectConvert.h"

void CGroupPage::Build(const SkinSheets& sheets, const std::wstring& ini)
{
    ForEachRowItem(kGroupSkinItems, std::size(kGroupSkinItems), ini,
                   [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) {
                       CBitmapBtn* button = row.Item == MainItem::Osd      ? &m_osd
                                            : row.Item == MainItem::WinKey ? &m_winKeys[i]
                                                                           : &m_labels[i];
                       MakeRowButton(*button, m_host.FrameWindow(), item, sheets, row.Look);
                   });
    m_host.Bind(m_osd, [this] { OnOsd(); });
    for (int i = 0; i < kGroupCount; ++i)
        m_host.Bind(m_winKeys[i], [this, i] { OnWinKey(i); });
}

void CGroupPage::Show(bool visible)
{
    const int show = visible ? SW_SHOWNA : SW_HIDE;
    ShowWindow(m_osd.Hwnd(), show);
    for (const CBitmapBtn& b : m_winKeys)
        ShowWindow(b.Hwnd(), show);
    for (const CBitmapBtn& b : m_labels)
        ShowWindow(b.Hwnd(), show);
}

void CGroupPage::Refresh()
{
    const tagCONFIGDATA& working = m_host.Model().Working();
    for (int i = 0; i < kGroupCount; ++i)
        m_winKeys[i].SetCheck(working.Group[i].WinKey != 0);
    m_osd.SetCheck(working.OSDEnabled != 0);
}

void CGroupPage::Paint(HDC dc)
{
    SetTextColor(dc, kRowTextColor);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(m_host.FrameWindow(), WM_GETFONT, 0, 0));
    ScopedSelect selectFont(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    const std::wstring word = m_host.MainSkinText(kProfileWordText);
    constexpr UINT format = DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    const EditModel& model = m_host.Model();
    for (int r = 0; r < kGroupCount; ++r) {
        const tagGROUPCONFIG& g = model.Working().Group[r];
        RECT rc = ToRect(GroupRowRect(r));
        FillSolid(dc, rc, r == model.GroupIndex() ? kCurrentRowColor : kOtherRowColor);
        RECT nameRc = ToRect(GroupNameRect(r));
        std::wstring text = GroupRowName(word, r);
        DrawTextW(dc, text.c_str(), -1, &nameRc, format);
        RECT programRc = ToRect(ProgramColumnRect(r));
        text = GroupRowProgram(g);
        DrawTextW(dc, text.c_str(), -1, &programRc, format);
        EnableWindow(m_winKeys[r].Hwnd(), TRUE);
        m_winKeys[r].SetCheck(g.WinKey != 0);
    }
    SetBkMode(dc, oldMode);
}

void CGroupPage::OnBackgroundDown(POINT pt)
{
    const int r = GroupRowAt(pt.x, pt.y);
    if (r < 0)
        return;
    m_host.SelectGroup(r);
    InvalidateRows(ToRect(GroupRowsArea()));
}

void CGroupPage::OnBackgroundDblClk(POINT pt)
{
    const int r = ProgramColumnAt(pt.x, pt.y);
    if (r < 0)
        return;
    const std::wstring file = ChooseProgramFile(m_host.FrameWindow());
    if (file.empty())
        return;
    // The field holds 49 characters; a longer name is cut to fit.
    m_host.Model().SetProgramLink(r, FileNameOfPath(file));
    m_host.OnEdited();
    InvalidateRows(ToRect(ProgramColumnRect(r)));
}

void CGroupPage::OnWinKey(int group)
{
    m_host.Model().ToggleWinKey(group);
    m_winKeys[group].SetCheck(m_host.Model().Working().Group[group].WinKey != 0);
    m_host.OnEdited();
}

void CGroupPage::OnOsd()
{
    m_host.Model().ToggleOsd();
    m_osd.SetCheck(m_host.Model().Working().OSDEnabled != 0);
    m_host.OnEdited();
}
