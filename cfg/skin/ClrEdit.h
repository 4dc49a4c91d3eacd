#pragma once
// The text field of the skinned windows.
#include <windows.h>

#include "winbase/GdiHandles.h"
#include "winbase/Window.h"

constexpr COLORREF CLREDIT_TEXT_COLOR = 0xFFFFFF;
constexpr COLORREF CLREDIT_BACK_COLOR = 0x000000;

// An edit control that paints its text and background in two owner-chosen
// colours, so that it blends into dark skins. The parent must be a window
// object of our layer (it reflects WM_CTLCOLOR* to the edit). The owner
// sets the font and the text limit itself, and repaints after changing a
// colour.
class CClrEdit : public CWindow {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);

    COLORREF m_textColor = CLREDIT_TEXT_COLOR;
    COLORREF m_backColor = CLREDIT_BACK_COLOR;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnCtlColor(HDC dc);

    // Made afresh for every colour request, so a colour change needs no
    // notice; the previous one goes first.
    UniqueBrush m_backBrush;
};
