#pragma once
// A message the user may need to read whole and to copy, such as a path to
// open by hand.
#include <windows.h>

#include <string>

#include "win/Dialog.h"

// A modal dialog with the message in a read-only box that wraps every line,
// however long its words, and scrolls when it does not fit; OK, Enter and
// Escape close it. Ctrl+C (or Ctrl+Insert) copies the whole message, or
// what is selected of it.
class CTextMessageDlg : public CDialogBase {
public:
    CTextMessageDlg(HWND owner, std::wstring title, std::wstring message);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_owner); }
    bool PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;

private:
    // The whole message on the clipboard as text; false when the clipboard
    // could not be had.
    bool CopyMessage() const;

    HWND m_owner;
    std::wstring m_title;
    std::wstring m_message;
};
