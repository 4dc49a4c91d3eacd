#pragma once
// The profile dialog of the three profile keys.
//
// Interface for the main window:
//     CInstantDlg dlg(mainWindow);
//     dlg.SetMode(fixedModeOfTheKey);    // 1, 2 or 3
//     dlg.SetProfile(currentProfile);    // 0 (none) .. 3
//     if (dlg.DoModal() == MODAL_OK)
//         store(dlg.Profile());
#include <memory>
#include <string>

#include "skin/BmpMenu.h"
#include "inputdlg/DialogSupport.h"

// Shows the key's mode (the mode buttons only show it) and lets the user
// pick profile 1..3 from a bitmap menu, or clear it. Enter, Escape and Space
// neither confirm nor cancel: only the buttons end it.
class CInstantDlg : public CSkinDialog {
public:
    explicit CInstantDlg(HWND parent);

    INT_PTR DoModal() { return CDialogBase::DoModal(m_parent); }
    void SetMode(int mode) { m_mode = mode; }
    void SetProfile(int profile) { m_profile = profile; }
    int Mode() const { return m_mode; }
    int Profile() const { return m_profile; }

    bool PreTranslateMessage(MSG* msg) override;

    // For the tests.
    const CBitmapBtn& OkButton() const { return m_ok; }
    const CBitmapBtn& CancelButton() const { return m_cancel; }
    const CBitmapBtn& ProfileButton() const { return m_profileButton; }
    const CBitmapBtn& ClearButton() const { return m_clear; }
    const CBitmapBtn& ModeButton(int mode) const { return m_modes[mode - 1]; }
    const CBmpMenu* ProfileMenu() const { return m_menu.get(); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSurfacePressed() override { CloseMenu(); }
    void OnOK() override;
    void OnCancel() override;

private:
    void OpenMenu();
    void CloseMenu();
    void ShowProfile();

    HWND m_parent;
    int m_mode = 0;
    int m_profile = 0;
    std::wstring m_profileWord;
    CBitmapBtn m_ok;
    CBitmapBtn m_cancel;
    CBitmapBtn m_profileButton;
    CBitmapBtn m_inert[2];
    CBitmapBtn m_modes[3];
    CBitmapBtn m_clear;
    std::unique_ptr<CBmpMenu> m_menu;
};

// "Profile 2": the profile word, a blank and the number; empty for 0.
std::wstring ProfileCaption(const std::wstring& word, int profile);
