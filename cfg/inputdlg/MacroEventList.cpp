// The macro event list's lines as the window shows them.
#include "inputdlg/MacroEventList.h"

void MacroEventList::AddLine(const std::wstring& text, int itemData)
{
    LRESULT at = SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        SendMessageW(m_list, LB_SETITEMDATA, at, itemData);
}

void MacroEventList::Clear()
{
    SendMessageW(m_list, LB_RESETCONTENT, 0, 0);
}

void MacroEventList::SelectLast()
{
    // Selecting the last line also scrolls it into view.
    Select(static_cast<int>(SendMessageW(m_list, LB_GETCOUNT, 0, 0)) - 1);
}

void MacroEventList::Select(int index)
{
    SendMessageW(m_list, LB_SETCURSEL, index, 0);
}
