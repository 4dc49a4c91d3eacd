#pragma once
// The skinned message box.
#include <string>

#include "skin/BitmapBtn.h"
#include "skin/SkinDialog.h"

// A modal, mask-shaped dialog built from the skin "skin_warn": a title
// label, a message label and an OK button, or OK and Cancel buttons. DoModal
// gives MODAL_OK for OK and MODAL_CANCEL for Cancel or the Escape key. The
// labels are buttons like the others (they light up and report clicks, which
// the dialog ignores). It opens at its owner's top-left corner, kept on the
// screen, and stays there.
//
// A question that keeps the user's work has three answers instead: OK (the
// default, Enter), a third button (MODAL_THIRD) and Cancel (Escape), each
// with its caption, and a title of its own. The third button sits at the
// skin's optional item for it, or on Cancel's far side from OK, as far from
// Cancel as OK is. Without a third caption the question has OK and Cancel
// alone, with their captions and its title.
constexpr INT_PTR MODAL_THIRD = IDNO;
struct tagWARNANSWERS {
    std::wstring Title;
    std::wstring Ok;
    std::wstring Third;
    std::wstring Cancel;
};

class CWarningDlg : public CSkinDialog {
public:
    CWarningDlg(HWND parent, const std::wstring& message, BOOL twoButtons = FALSE);
    CWarningDlg(HWND parent, const std::wstring& message, const tagWARNANSWERS& answers);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }

    // The controls, for the owner's checks.
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& ThirdButton() const { return m_third; }
    const CBitmapBtn& TitleLabel() const { return m_title; }
    const CBitmapBtn& MessageLabel() const { return m_messageLabel; }

protected:
    int OnCreate() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void CreateLabel(CBitmapBtn& label, int key, const std::wstring& text, int fontHeight);
    // The captions of the answers, and the third button when it has one.
    void CreateAnswerButtons();
    void CreateThirdButton();

    HWND m_parent;
    std::wstring m_message;
    BOOL m_twoButtons;
    bool m_threeAnswers = false;
    tagWARNANSWERS m_answers;
    CBitmapBtn m_ok;
    CBitmapBtn m_third;
    CBitmapBtn m_cancel;
    CBitmapBtn m_title;
    CBitmapBtn m_messageLabel;
};
