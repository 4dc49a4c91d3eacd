// The group page: rows of groups with their programs, the Windows-key locks and the display switch.
#include "app/pages/GroupPage.h"

#include <windowsx.h>

#include <iterator>

#include "app/model/AppConstants.h"
#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"
#include "app/model/FeedbackText.h"
#include "app/pages/FileDialog.h"
#include "winbase/GdiHandles.h"
#include "app/MainLogic.h"
#include "app/pages/PageItems.h"
#include "winbase/RectConvert.h"

namespace {

enum ProgramMenuItem { PROGRAMMENU_CHOOSE = 1, PROGRAMMENU_REMOVE };

constexpr LPARAM kMenuKeyPoint = -1;

} // namespace

void CGroupPage::Build(const SkinSheets& sheets, const std::wstring& ini)
{
    ForEachRowItem(kGroupSkinItems, std::size(kGroupSkinItems), ini,
                   [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) {
                       CBitmapBtn* button = row.Item == MainItem::Osd      ? &m_osd
                                            : row.Item == MainItem::WinKey ? &m_winKeys[i]
                                                                           : &m_labels[i];
                       MakeRowButton(*button, m_host.PageWindow(*this), item, sheets, row.Look);
                   });
    m_host.Bind(m_osd, [this] { OnOsd(); });
    for (int i = 0; i < kGroupCount; ++i)
        m_host.Bind(m_winKeys[i], [this, i] { OnWinKey(i); });
}

void CGroupPage::Show(bool visible)
{
    m_shown = visible;
    if (!visible)
        ClosePopups();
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
    if (r >= 0)
        ChooseProgram(r);
}

void CGroupPage::ChooseProgram(int row)
{
    const std::wstring file = ChooseProgramFile(m_host.FrameWindow());
    if (!file.empty())
        SetProgram(row, FileNameOfPath(file));
}

void CGroupPage::SetProgram(int row, const std::wstring& fileName)
{
    // The field holds 49 characters; a longer name is cut to fit.
    m_host.Model().SetProgramLink(row, fileName);
    m_host.OnEdited();
    InvalidateRows(ToRect(ProgramColumnRect(row)));
}

bool CGroupPage::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const HWND frame = m_host.FrameWindow();
    bool handled = false;
    if (msg == WM_CONTEXTMENU && m_shown && reinterpret_cast<HWND>(wParam) == frame) {
        handled = OpenProgramMenu(lParam);
    } else if (m_menuRow >= 0 && msg == WM_BMPMENU_SELECT) {
        OnProgramMenuChoice(lParam);
        handled = true;
    } else if (m_menuRow >= 0 && msg == WM_BMPMENU_CANCEL) {
        ClosePopups();
        handled = true;
    }
    if (handled)
        *result = 0;
    return handled;
}

bool CGroupPage::OpenProgramMenu(LPARAM lParam)
{
    const HWND frame = m_host.FrameWindow();
    POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    int row = -1;
    if (lParam == kMenuKeyPoint) {
        row = m_host.Model().GroupIndex();
        const tagPIXELRECT column = ProgramColumnRect(row);
        at = {column.left, column.bottom};
        ClientToScreen(frame, &at);
    } else {
        POINT client = at;
        ScreenToClient(frame, &client);
        row = ProgramColumnAt(client.x, client.y);
    }
    if (row < 0)
        return false;
    m_host.CloseAllPopups();
    std::unique_ptr<CBmpMenu> menu = NewPageMenu(at, L"programmenu");
    // Below the pointer, or above it where the screen ends.
    menu->OpenBeside(RECT{at.x, at.y, at.x, at.y});
    menu->AppendItem(L"Choose\u2026", PROGRAMMENU_CHOOSE);
    menu->AppendItem(L"Remove link", PROGRAMMENU_REMOVE);
    if (!menu->Create(frame))
        return true;
    m_menu = std::move(menu);
    m_menuRow = row;
    return true;
}

void CGroupPage::ClosePopups()
{
    m_menu.reset();
    m_menuRow = -1;
}

void CGroupPage::OnProgramMenuChoice(LPARAM lParam)
{
    const int row = m_menuRow;
    ClosePopups();
    switch (static_cast<int>(static_cast<uint32_t>(lParam) >> 16)) {
    case PROGRAMMENU_CHOOSE:
        ChooseProgram(row);
        break;
    case PROGRAMMENU_REMOVE:
        // A menu item cannot be greyed: removing nothing says so instead.
        if (GetStringField(m_host.Model().Working().Group[row].App).empty())
            m_host.ShowStatus(NoProgramLinkText(ProfileName(m_host.MainSkinText(kProfileWordText), row)));
        else
            SetProgram(row, std::wstring());
        break;
    default:
        break;
    }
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
