#pragma once
// The group page: one row per group with its name and the program that
// selects it (double-click the program column to choose one, right-click it
// to choose or remove one), the Windows key lock of each group and the
// on-screen display switch.
#include <memory>

#include "skin/BitmapBtn.h"
#include "skin/BmpMenu.h"
#include "app/pages/Page.h"

class CGroupPage : public CPage {
public:
    explicit CGroupPage(IPageHost& host) : m_host(host) {}

    void Build(const SkinSheets& sheets, const std::wstring& ini) override;
    bool Built() const override { return m_osd.Hwnd() != nullptr; }
    void Show(bool visible) override;
    void Refresh() override;
    void Paint(HDC dc) override;
    void OnBackgroundDown(POINT pt) override;
    void OnBackgroundDblClk(POINT pt) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ClosePopups() override;
    void OnDestroy() override { ClosePopups(); }

private:
    // The program column's right-click menu: at the pointer for a click on
    // a row's column, under the current row's column for the keyboard's
    // menu key (lParam -1). False when the click was elsewhere.
    bool OpenProgramMenu(LPARAM lParam);
    void OnProgramMenuChoice(LPARAM lParam);
    void ChooseProgram(int row);
    void SetProgram(int row, const std::wstring& fileName);
    void OnWinKey(int group);
    void OnOsd();
    void InvalidateRows(const RECT& rc) { m_host.Invalidate(&rc); }

    IPageHost& m_host;
    CBitmapBtn m_osd;
    CBitmapBtn m_winKeys[3];
    CBitmapBtn m_labels[3];
    std::unique_ptr<CBmpMenu> m_menu;
    int m_menuRow = -1; // the row whose program menu is open
    bool m_shown = false;
};
