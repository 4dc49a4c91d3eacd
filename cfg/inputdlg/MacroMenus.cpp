// The macro-name list and the line pop-up of the macro windows.
#include "inputdlg/MacroMenus.h"

#include <algorithm>

#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"
#include "skin/SkinLoad.h"

CPopupList::CPopupList(UINT templateId, UINT message) : CSkinDialog(templateId), m_message(message)
{
    m_dragBySurface = false;
}

bool CPopupList::OpenList(HWND owner, POINT at, const std::vector<std::wstring>& rows, int visibleRows,
                          const wchar_t* widthImage)
{
    Close();
    m_owner = owner;
    m_at = at;
    m_rows = rows;
    m_visibleRows = std::max(1, std::min(visibleRows, static_cast<int>(rows.size())));
    m_widthImage = widthImage;
    if (!CreateModeless(owner))
        return false;
    // Shown without taking the activation: the owner keeps the keyboard, and
    // where no window manager keeps owned pop-ups above their owner, handing
    // the activation back would bury the list under it.
    ShowWindow(Hwnd(), SW_SHOWNA);
    return true;
}

void CPopupList::Close()
{
    if (Hwnd())
        DestroyWindow();
}

int CPopupList::OnCreate()
{
    // Only the Main picture is drawn: the state sheets and the mask that
    // other skinned windows cut their controls and shape from are of no
    // use to a list, so they are not kept.
    tagSKINSCREEN screen = ReadSkinScreen(GetSkinIniPath(SKIN_MENU), SKIN_KEY_DISABLED);
    screen.Mask.clear();
    screen.Over.clear();
    screen.Down.clear();
    screen.Disabled.clear();
    m_sheets.Load(screen);
    m_sheets.ReleaseStateSheets();
    int width = 0;
    UniqueBitmap sizer;
    if (!LoadPictureFile(GetSkinImagePath(m_widthImage), &sizer, &width, nullptr) || width <= 0)
        width = POPUP_DEFAULT_WIDTH;
    const int listHeight = m_visibleRows * POPUP_ROW_HEIGHT;
    // The list's height depends on the rows, so a fixed mask cannot shape
    // it: the pop-up stays rectangular and the Main picture fills it.
    MoveWindow(Hwnd(), m_at.x, m_at.y, width, listHeight + 2 * POPUP_BORDER, FALSE);
    const RECT listRect = {POPUP_BORDER, POPUP_BORDER, width - POPUP_BORDER, POPUP_BORDER + listHeight};
    if (!m_list.Create(listRect, Hwnd(), ID_POPUP_LIST, LISTBOX_EX_STYLE | LBS_NOINTEGRALHEIGHT))
        return -1;
    m_list.m_itemHeight = POPUP_ROW_HEIGHT;
    m_list.m_textColor = POPUP_TEXT;
    m_list.m_selectedTextColor = POPUP_TEXT;
    m_list.m_highlightColor = POPUP_HIGHLIGHT;
    m_list.m_backgroundBrush.Reset(CreateSolidBrush(m_framed ? POPUP_FRAMED_BACK : POPUP_BACK));
    for (const std::wstring& row : m_rows)
        m_list.AddItem(row.c_str(), LISTITEM_NO_ICON);
    return 0;
}

bool CPopupList::HoldsUnusedSheets() const
{
    return m_sheets.Over || m_sheets.Down || m_sheets.Disabled || m_skin.Mask() || m_skin.Sheets().Main;
}

LRESULT CPopupList::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        if (m_framed)
            PaintFrame();
        else
            PaintSkinBackground(Hwnd(), m_sheets.Main.get());
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    }
}

void CPopupList::PaintFrame()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Hwnd(), &ps);
    RECT rc;
    GetClientRect(Hwnd(), &rc);
    const COLORREF old = SetDCBrushColor(dc, POPUP_FRAME);
    FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, old);
    EndPaint(Hwnd(), &ps);
}

bool CPopupList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == ID_POPUP_LIST && reinterpret_cast<HWND>(lParam) == m_list.Hwnd()) {
        const WORD code = HIWORD(wParam);
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            int row = static_cast<int>(SendMessageW(m_list.Hwnd(), LB_GETCURSEL, 0, 0));
            if (row >= 0 && m_owner)
                PostMessageW(m_owner, m_message, ChoiceWParam(row), ChoiceLParam(row));
        }
        return true;
    }
    return CSkinDialog::OnCommand(wParam, lParam);
}

CMacroNameMenu::CMacroNameMenu() : CPopupList(IDD_MACRO_NAME_MENU, WM_MACRONAME_SELECT) {}

bool CMacroNameMenu::Open(HWND owner, POINT at, bool wide)
{
    if (MacroList().empty())
        return false;
    return OpenList(owner, at, MacroList(), MACRONAME_VISIBLE_ROWS, wide ? POPUP_WIDE_WIDTH_IMAGE : POPUP_WIDTH_IMAGE);
}

CMacroEditMenu::CMacroEditMenu() : CPopupList(IDD_MACRO_EDIT_MENU, WM_MACROEDIT_SELECT) {}

bool CMacroEditMenu::Open(HWND owner, POINT at, int entryIndex)
{
    m_entryIndex = entryIndex;
    SetFramed(true);
    m_commands = {MACROEDIT_DELAY, MACROEDIT_DELETE};
    return OpenList(owner, at, {MACROEDIT_TEXT_DELAY, MACROEDIT_TEXT_DELETE}, MACROEDIT_ROWS, POPUP_WIDTH_IMAGE);
}

bool CMacroEditMenu::OpenForLine(HWND owner, POINT at, int entryIndex, bool delayLine)
{
    m_entryIndex = entryIndex;
    SetFramed(true);
    std::vector<std::wstring> rows;
    if (delayLine) {
        m_commands = {MACROEDIT_DELAY, MACROEDIT_DELETE, MACROEDIT_MOVE_UP, MACROEDIT_MOVE_DOWN};
        rows = {MACROEDIT_TEXT_DELAY, MACROEDIT_TEXT_DELETE, MACROEDIT_TEXT_MOVE_UP, MACROEDIT_TEXT_MOVE_DOWN};
    } else {
        m_commands = {MACROEDIT_DELETE, MACROEDIT_CHANGE_KEY, MACROEDIT_MOVE_UP, MACROEDIT_MOVE_DOWN};
        rows = {MACROEDIT_TEXT_DELETE, MACROEDIT_TEXT_CHANGE_KEY, MACROEDIT_TEXT_MOVE_UP, MACROEDIT_TEXT_MOVE_DOWN};
    }
    return OpenList(owner, at, rows, MACROEDIT_LINE_ROWS, POPUP_WIDTH_IMAGE);
}

WPARAM CMacroEditMenu::ChoiceWParam(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_commands.size())
        return static_cast<WPARAM>(row);
    return m_commands[static_cast<size_t>(row)];
}
