#pragma once
// The key page: the 160 key buttons and the shaped Enter key with the
// single-key and profile dialogs, and the six function labels with the
// key-function menu and the key pictures that light while the pointer is
// over a label.
#include <memory>
#include <string>

#include "AppConstants.h"
#include "BitmapBtn.h"
#include "BmpMenu.h"
#include "ConfigData.h"
#include "MainSkinItems.h"
#include "Page.h"
#include "RgnButton.h"
#include "SkinLoad.h"

class CKeyPage : public CPage {
public:
    explicit CKeyPage(IPageHost& host) : m_host(host) {}

    void Build(const SkinSheets& sheets, const std::wstring& ini) override;
    bool Built() const override { return m_enterKey.Hwnd() != nullptr; }
    void Show(bool visible) override;
    void Refresh() override;
    bool OnTimer(UINT_PTR id) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ClosePopups() override;
    void OnDestroy() override { m_menu.reset(); }
    std::vector<HWND> FocusOrder() const override;

private:
    void MakeItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, const SkinSheets& sheets,
                  const std::wstring& ini);
    void BindCommands();
    void OnKeyButton(int position);
    void OnEnterKey();
    void OnProfileKey(int position);
    void OpenMenu(int k);
    void OnMenuChoice(LPARAM lParam);
    void OnHoverTimer();
    // The names assistive tools read: a key's own name and what it does now,
    // a programmable key's name and its function. Never drawn.
    // The profile word and the text of an unmapped key are read once by
    // the caller: a refresh names every key.
    void NameKey(int position, const std::wstring& profileWord, const std::wstring& unmapped);
    std::wstring UnmappedText() const;
    void NameLabel(int k);

    IPageHost& m_host;
    CRgnButton m_enterKey;
    CBitmapBtn m_keys[kKeyCount];
    CBitmapBtn m_labels[kMacroKeyCount];
    CBitmapBtn m_pictures[kMacroKeyCount];
    std::wstring m_profileWord;
    std::unique_ptr<CBmpMenu> m_menu;
    int m_menuKey = -1;
    bool m_shown = false;
};
