#pragma once
// The new-macro dialog and the new-macro command built on it.
//
// Interface for the macro page (its save-macro button), after it has saved
// the macro being edited and released the hooks:
//     std::wstring name;
//     if (AskForNewMacro(mainWindow, buffer, eventList, &name) == NewMacroResult::Created)
//         macroNameButton.SetText(name, ...);
// AskForNewMacro shows CCreateFile and warns (skin_warn) when the name
// exists or cannot be a file name; nothing changes then.
#include <string>

#include "inputdlg/DialogSupport.h"
#include "input/MacroEditing.h"

// Asks for a macro name of at most 20 characters. OK or Enter closes with
// MODAL_OK and Name() holds the text; Cancel or Escape with MODAL_CANCEL.
class CCreateFile : public CSkinDialog {
public:
    explicit CCreateFile(HWND parent);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }
    const std::wstring& Name() const { return m_name; }
    // The field opens with this text (a refused name, for correcting).
    void SetName(const std::wstring& name) { m_name = name; }
    // What the name is for, in place of the skin's new-macro hint.
    void SetPrompt(const std::wstring& prompt) { m_prompt = prompt; }

    HWND NameField() const { return m_field.Hwnd(); }
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& CaptionButton() const { return m_caption; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    HWND m_parent;
    std::wstring m_name;
    std::wstring m_prompt;
    UniqueFont m_font;
    CBitmapBtn m_ok;
    CBitmapBtn m_cancel;
    CBitmapBtn m_caption;
    CClrEdit m_field;
};

// The new-macro command: CCreateFile, then CreateNewMacro; the name goes to
// *name when one was given. A refused or taken name gives a warning that
// names the rule it broke (NewMacroWarning); with keepTypedName the dialog
// then opens again with the typed name for correcting, until a name is taken
// or the user cancels (without it, the refusal is the result). A failed
// write warns and leaves the macro being edited loaded.
NewMacroResult AskForNewMacro(HWND owner, tagMACROBUFFER& buffer, IMacroListSink& list, std::wstring* name,
                              bool keepTypedName = false);

// The rename command: CCreateFile with the prompt and the old name to edit,
// asked again with the typed name after a refused or taken one (warned as
// for a new macro), until a free name is given or the user cancels. Gives
// the new name, empty when cancelled; a change of case alone is a new name.
std::wstring AskForMacroRename(HWND owner, const std::wstring& oldName, const std::wstring& prompt);

// The "WARNSTRING" key and the built-in text of the warning for a result of
// CreateNewMacro; false for a result that needs none.
bool NewMacroWarning(NewMacroResult result, const std::wstring& name, int* key, std::wstring* text);
