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

#include "inputdlg/DialogSupport.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroRecorder.h"

// The key-mode cancel gesture: Escape pressed, released and pressed again
// within half a second. A single Escape stays a key that can be captured;
// requiring the release in between keeps a held Escape (whose auto-repeat
// the hook may report as new presses) from cancelling.
class EscapeCancelGesture {
public:
    // One key event as the hook reports it; true when it completes the
    // gesture.
    bool OnKey(int vk, bool pressed, uint32_t now);

private:
    bool m_armed = false;    // an Escape press has been seen...
    bool m_released = false; // ...and released since
    uint32_t m_pressedAt = 0;
};

// Key mode: the last key event seen wins, presses and releases alike, and
// Enter, Escape and Space are captured as keys rather than closing the
// dialog; the clear button sets 0. Number mode: a decimal number of at most
// five digits, kept at 60000 at most; Enter acts as OK.
class CDlgWithOneButton : public CSkinDialog {
public:
    CDlgWithOneButton(HWND parent, const std::wstring& prompt, int mode);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }
    void SetValue(int value) { m_value = value; }
    // Number mode: the field opens with this number instead of empty.
    void SetInitialNumber(int number) { m_initialNumber = number; }
    // The note under the field; in number mode "%d" stands for the value the
    // typed number will be stored as (see SetStoredValue). Empty: no note.
    void SetNote(const std::wstring& note) { m_noteText = note; }
    // How a typed number is stored, for the note; none shows it as typed.
    void SetStoredValue(int (*stored)(int)) { m_stored = stored; }
    // The clock of the Escape gesture; the system's by default.
    void SetTicks(ITickSource& ticks) { m_ticks = &ticks; }
    int Value() const { return m_value; }
    int Mode() const { return m_mode; }

    bool PreTranslateMessage(MSG* msg) override;

    // For the owner's checks and the tests.
    HWND ValueField() const { return m_field.Hwnd(); }
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& ClearButton() const { return m_clear; }
    const CBitmapBtn& PromptButton() const { return m_prompt; }
    const CBitmapBtn& NoteLabel() const { return m_note; }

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
    void UpdateNote();

    HWND m_parent;
    std::wstring m_promptText;
    int m_mode;
    int m_value = SINGLEKEY_INITIAL_VALUE;
    int m_initialNumber = -1;
    std::wstring m_noteText;
    int (*m_stored)(int) = nullptr;
    ITickSource* m_ticks = &SystemTicks();
    EscapeCancelGesture m_escape;
    UniqueFont m_font;
    CBitmapBtn m_ok;
    CBitmapBtn m_cancel;
    CBitmapBtn m_prompt;
    CBitmapBtn m_clear;
    CBitmapBtn m_note;
    CClrEdit m_field;
};

// Key "1" of "BUTTONSTRING" in the named skin file.
std::wstring SingleKeyPrompt(const wchar_t* skinName);

// A key-mode dialog with the capture hint as its note ("press the key; click
// OK to keep it", key "2" of skin_singlekey's "BUTTONSTRING").
std::wstring SingleKeyHint();

// The delay dialog of the macro page: the number dialog with the delay
// prompt (or, for every delay line, the "Set all delays" prompt), opening with
// the current value and noting the 50 ms steps and the value that will be
// stored. True on OK, with *storedMs the milliseconds that will be stored.
bool AskForDelay(HWND owner, int currentMs, bool everyLine, int* storedMs);
// The same dialog for the fixed delay of a recording (0 for none).
bool AskForFixedDelay(HWND owner, int currentMs, int* storedMs);
// The factor for every delay, in percent as typed (the model refuses what it
// cannot take). True on OK.
bool AskForDelayScale(HWND owner, int* percent);
