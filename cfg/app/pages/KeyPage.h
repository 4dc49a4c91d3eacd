#pragma once
// The key page: the 160 key buttons and the shaped Enter key with the
// single-key and profile dialogs, and the six function labels with the
// key-function menu and the key pictures that light while the pointer is
// over a label.
#include <memory>
#include <string>

#include "app/model/AppConstants.h"
#include "skin/BitmapBtn.h"
#include "skin/BmpMenu.h"
#include "skin/CellGrid.h"
#include "model/ConfigData.h"
#include "app/MainSkinItems.h"
#include "app/MainLogic.h"
#include "app/pages/Page.h"
#include "skin/SkinLoad.h"

class CKeyPage : public CPage {
public:
    explicit CKeyPage(IPageHost& host) : m_host(host) {}

    void Build(const SkinSheets& sheets, const std::wstring& ini) override;
    bool Built() const override { return m_grid.Hwnd() != nullptr; }
    void Show(bool visible) override;
    void Refresh() override;
    bool OnTimer(UINT_PTR id) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ClosePopups() override;
    void OnDestroy() override;

private:
    void MakeItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, const SkinSheets& sheets,
                  const std::wstring& ini, CCellGrid::tagLAYOUT* keys);
    void BindCommands();
    void OnKey(int position);
    void OnKeyButton(int position);
    void OnEnterKey();
    void OnProfileKey(int position);
    // Shows key position as the current group has it: its check, its hint
    // and its name.
    void ShowKey(int position);
    // Where key position lies on screen, for the dialogs that change it.
    RECT KeyScreenRect(int position) const;
    void OpenMenu(int k);
    void OnMenuChoice(LPARAM lParam);
    // The right-click menu of a key: at the pointer for a click, under the
    // focused key for the keyboard's menu key (lParam -1).
    void OpenKeyMenu(LPARAM lParam);
    void OnKeyMenuChoice(LPARAM lParam);
    // Both menus answer Escape and a choice alike; true for a message of the
    // open key menu.
    bool OnKeyMenuMessage(UINT msg, LPARAM lParam);
    // The key tester: while it runs the hook library reports every key to
    // the frame, and each one lights on the picture and is named on the
    // status line; it records and assigns nothing.
    void ToggleTester();
    void StartTester();
    void StopTester();
    void OnTesterKey(WPARAM vk, LPARAM flags);
    void OnHoverTimer();
    // The name assistive tools read for a key: its own name and what it
    // does now (hint is its tooltip text). Never drawn.
    std::wstring KeyName(int position, int32_t value, const std::wstring& hint) const;
    void NameLabel(int k);
    // A key picture's name: its key, and whether it is lit.
    void NamePicture(int k);

    IPageHost& m_host;
    // The 160 keys and the shaped Enter key, at position kEnterKeyPosition.
    CCellGrid m_grid;
    CBitmapBtn m_labels[kMacroKeyCount];
    CBitmapBtn m_pictures[kMacroKeyCount];
    CBitmapBtn m_testKeys; // the tester's toggle; a skin may have none
    bool m_testing = false;
    // Skin texts every key shows, read once: the word before a profile
    // number and the name of a key's own function.
    std::wstring m_profileWord;
    std::wstring m_unmappedText;
    std::unique_ptr<CBmpMenu> m_menu;
    int m_menuKey = -1;
    // The key whose right-click menu is open, or -1.
    int m_keyMenuPosition = -1;
    bool m_shown = false;
};
