#pragma once
// The skinned message box.
#include <string>

#include "BitmapBtn.h"
#include "SkinDialog.h"

// A modal, mask-shaped dialog built from the skin "skin_warn": a title
// label, a message label and an OK button, or OK and Cancel buttons. DoModal
// gives MODAL_OK for OK and MODAL_CANCEL for Cancel or the Escape key. The
// labels are buttons like the others (they light up and report clicks, which
// the dialog ignores). It opens at its owner's top-left corner, kept on the
// screen, and stays there.
class CWarningDlg : public CSkinDialog {
public:
    CWarningDlg(HWND parent, const std::wstring& message, BOOL twoButtons = FALSE);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }

    // The controls, for the owner's checks.
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& TitleLabel() const { return m_title; }
    const CBitmapBtn& MessageLabel() const { return m_messageLabel; }

protected:
    int OnCreate() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void CreateLabel(CBitmapBtn& label, int key, const std::wstring& text, int fontHeight);

    HWND m_parent;
    std::wstring m_message;
    BOOL m_twoButtons;
    CBitmapBtn m_ok;
    CBitmapBtn m_cancel;
    CBitmapBtn m_title;
    CBitmapBtn m_messageLabel;
};
