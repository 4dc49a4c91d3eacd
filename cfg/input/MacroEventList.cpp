#include "MacroEventList.h"

#include "InputDlgConstants.h"
#include "SingleKeyDlg.h"
#include "SkinConstants.h"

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
    Select(LineCount() - 1);
}

int MacroEventList::LineCount() const
{
    return static_cast<int>(SendMessageW(m_list, LB_GETCOUNT, 0, 0));
}

int MacroEventList::Selected() const
{
    return static_cast<int>(SendMessageW(m_list, LB_GETCURSEL, 0, 0));
}

void MacroEventList::InsertLine(int index, const std::wstring& text, int itemData)
{
    LRESULT at = SendMessageW(m_list, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        SendMessageW(m_list, LB_SETITEMDATA, at, itemData);
}

void MacroEventList::DeleteLine(int index)
{
    SendMessageW(m_list, LB_DELETESTRING, index, 0);
}

void MacroEventList::Select(int index)
{
    SendMessageW(m_list, LB_SETCURSEL, index, 0);
}

bool EditDelayEntry(HWND owner, tagMACROBUFFER& buffer, IMacroEditList& list, int index)
{
    if (!IsDelayEntry(buffer, index))
        return false;
    CDlgWithOneButton dialog(owner, SingleKeyPrompt(SKIN_CREATE_MACRO), SINGLEKEY_MODE_NUMBER);
    if (dialog.DoModal() != MODAL_OK)
        return false;
    return SetDelayEntry(buffer, list, index, dialog.Value());
}

bool RunMacroEditCommand(HWND owner, WPARAM command, LPARAM index, tagMACROBUFFER& buffer, IMacroEditList& list)
{
    const int entry = static_cast<int>(index);
    if (command == MACROEDIT_DELETE)
        return DeleteDelayEntry(buffer, list, entry);
    if (command == MACROEDIT_DELAY)
        return EditDelayEntry(owner, buffer, list, entry);
    return false;
}
