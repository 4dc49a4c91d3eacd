#pragma once
// The single-key dialog, in key mode and in number mode.
//
// Interface for the windows that use it:
//     CDlgWithOneButton dlg(owner, prompt, SINGLEKEY_MODE_KEY);
//     dlg.SetValue(currentCode);           // key mode: the key assigned now
//     if (dlg.DoModal() == MODAL_OK)
//         use(dlg.Value());                // key code (0 = cleared) or number
// The prompt comes from key "1" of "BUTTONSTRING" of the caller's skin
// (skin_singlekey for keys, skin_create_macro for delays); SingleKeyPrompt()
// reads it. In key mode the dialog routes the keyboard hook to itself from
// initialisation until OK, Cancel or its destruction.
#include <string>

#include "DialogSupport.h"
#include "InputDlgConstants.h"

// Key mode: the last key event seen wins, presses and releases alike, and
// Enter, Escape and Space are captured as keys rather than closing the
// dialog; the clear button sets 0. Number mode: a decimal number of at most
// five digits, kept at 60000 at most; Enter acts as OK.
class CDlgWithOneButton : public CSkinDialog {
public:
    CDlgWithOneButton(HWND parent, const std::wstring& prompt, int mode);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }
    void SetValue(int value) { m_value = value; }
    int Value() const { return m_value; }
    int Mode() const { return m_mode; }

    bool PreTranslateMessage(MSG* msg) override;

    // For the owner's checks and the tests.
    HWND ValueField() const { return m_field.Hwnd(); }
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& ClearButton() const { return m_clear; }
    const CBitmapBtn& PromptButton() const { return m_prompt; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    LRESULT OnHookKey(WPARAM vk, LPARAM flags);
    void OnTimer(UINT_PTR id);
    // The number the field holds, at most 60000.
    int FieldNumber() const;

    HWND m_parent;
    std::wstring m_promptText;
    int m_mode;
    int m_value = SINGLEKEY_INITIAL_VALUE;
    UniqueFont m_font;
    CBitmapBtn m_ok;
    CBitmapBtn m_cancel;
    CBitmapBtn m_prompt;
    CBitmapBtn m_clear;
    CClrEdit m_field;
};

// Key "1" of "BUTTONSTRING" in the named skin file.
std::wstring SingleKeyPrompt(const wchar_t* skinName);
