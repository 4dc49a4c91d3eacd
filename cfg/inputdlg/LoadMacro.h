#pragma once
// The macro selection dialog of a programmable key's macro function.
//
// Interface for the main window:
//     CLoadMacro dlg(mainWindow);
//     if (dlg.DoModal() == MODAL_OK)
//         AssignMacroToKey(key, dlg.MacroName(), dlg.RepeatCount(), dlg.CountlessMode());
// MODAL_OK comes only with a macro chosen in this dialog (or preset and still
// there); a macro chosen from the drop-down is then also the current macro.
// Cancel, Escape or an empty macro list give MODAL_CANCEL, and the key keeps
// its function; OK with the list not empty but nothing chosen says so and
// keeps the dialog open.
#include <memory>
#include <string>

#include "inputdlg/DialogSupport.h"
#include "inputdlg/MacroMenus.h"

class CLoadMacro : public CSkinDialog {
public:
    explicit CLoadMacro(HWND parent);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }

    // Before DoModal, for a key that already plays a macro: the dialog opens
    // with that macro chosen (when it is still in the macro list) and with
    // its repeat count or the count-less mode.
    void Preset(const std::wstring& macroName, int repeatCount, bool countless);

    int RepeatCount() const { return m_repeatCount; }
    bool CountlessMode() const { return m_countless != 0; }
    int ChosenIndex() const { return m_chosenIndex; }
    const std::wstring& MacroName() const { return m_macroName; }

    bool PreTranslateMessage(MSG* msg) override;

    // For the tests.
    HWND CountField() const { return m_field.Hwnd(); }
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& DropDownButton() const { return m_dropDown; }
    const CBitmapBtn& CountButton() const { return m_count; }
    const CBitmapBtn& CountlessButton() const { return m_countlessButton; }
    const CMacroNameMenu* DropDown() const { return m_menu.get(); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSurfacePressed() override { CloseDropDown(); }

private:
    void ToggleDropDown();
    void CloseDropDown();
    void OnMacroChosen(int index);
    void SetCountless(bool countless);

    HWND m_parent;
    int m_repeatCount = 1;
    int m_countless = 0;
    int m_chosenIndex = 0;
    std::wstring m_macroName;
    std::wstring m_presetName;
    UniqueFont m_font;
    CBitmapBtn m_ok;
    CBitmapBtn m_cancel;
    CBitmapBtn m_dropDown;
    CBitmapBtn m_caption;
    CBitmapBtn m_count;
    CBitmapBtn m_countlessButton;
    CClrEdit m_field;
    std::unique_ptr<CMacroNameMenu> m_menu;
};
