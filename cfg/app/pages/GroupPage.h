#pragma once
// The group page: one row per group with its name and the program that
// selects it (double-click the program column to choose one), the Windows
// key lock of each group and the on-screen display switch.
#include "skin/BitmapBtn.h"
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

private:
    void OnWinKey(int group);
    void OnOsd();
    void InvalidateRows(const RECT& rc) { m_host.Invalidate(&rc); }

    IPageHost& m_host;
    CBitmapBtn m_osd;
    CBitmapBtn m_winKeys[3];
    CBitmapBtn m_labels[3];
};
