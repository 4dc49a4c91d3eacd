#pragma once
// Controls whose outline is cut out of their own image.
#include <windows.h>

#include <string>

#include "GdiHandles.h"
#include "SkinConstants.h"
#include "SkinControl.h"
#include "ToolTip.h"
#include "Window.h"

// A child window of the class "Rgn Button" whose outline is its normal image
// less every pixel of the colour of the image's top-left pixel. It computes
// the outline when it is created, sizes itself to the image, and keeps its own
// copy of the region for hit tests; it tracks whether the left button, once
// pressed on it, is held inside the outline.
class CRgnWnd : public CWindow {
public:
    // Registers "Rgn Button" when needed and creates the window (empty name,
    // WS_CHILD | WS_VISIBLE | WS_TABSTOP, empty rectangle). The window sizes
    // itself; the owner then moves it into place without resizing.
    bool Create(HWND parent, UINT id = 0);
    // Whether a client point lies inside the outline.
    bool IsInside(POINT pt) const;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The pressed-inside tracking of a mouse move, at a client position.
    void TrackPressedInside(POINT pt);

    UniqueRegion m_region;
    BOOL m_buttonDown = FALSE;
    BOOL m_pressedInside = FALSE;
    std::wstring m_normalPath;
    std::wstring m_overPath;
    std::wstring m_downPath;
    std::wstring m_disabledPath;

private:
    int OnCreate();
};

// A four-state push button (optionally latching) on a region window, painted
// from four image files. Only the outline reacts to the mouse: a left-button
// press and release both inside it send WM_COMMAND (control ID, 0; the
// button's handle) to the parent, and flip the checked flag first in toggle
// mode; a release whose press was elsewhere sends nothing. With the focus,
// the Space key clicks it the same way.
//
// For assistive tools the window text is the name its owner sets, and
// BM_GETCHECK and BM_GETSTATE report its state. With the keyboard focus,
// given by the keyboard while the window shows keyboard cues, it draws a
// focus mark along its outline, and only then.
class CRgnButton : public CRgnWnd {
public:
    enum State { STATE_NORMAL, STATE_LIT, STATE_PRESSED, STATE_DISABLED };

    ~CRgnButton() override;

    // Stores the four paths and loads each into a bitmap (a failure gives
    // none). Call before Create: creation cuts the outline from the normal
    // image.
    void SetBitmaps(const wchar_t* normal, const wchar_t* over, const wchar_t* down, const wchar_t* disabled);
    // The hint under the pointer, as CBitmapBtn::SetTooltipText. Null does
    // nothing.
    void SetTooltipText(const wchar_t* text);
    const std::wstring& GetTooltipText() const { return m_tooltip.Text(); }
    // The name assistive tools read; becomes the window text, never drawn.
    void SetAccessibleName(const std::wstring& name);
    const std::wstring& GetAccessibleName() const { return m_accessibleName; }
    bool HasFocusMark() const { return m_focusMark.Shown(); }
    bool PreTranslateMessage(MSG* msg) override;

    int GetState() const { return m_state; }
    BOOL GetCheck() const { return m_checked; }
    void SetCheck(BOOL checked);

    BOOL m_toggleMode = FALSE; // a click flips the checked flag

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    enum ImageIndex { IMAGE_NORMAL, IMAGE_OVER, IMAGE_DOWN, IMAGE_DISABLED, IMAGE_COUNT };

    void OnLButtonDown(POINT pt);
    void OnMouseMove(POINT pt);
    void OnLeaveTimer();
    void OnLButtonUp(POINT pt);
    // A press and release that both landed on the button.
    void Click();
    LRESULT StateForTools() const;
    // WM_PAINT, and WM_PRINTCLIENT for captures of the button.
    void PaintTo(HDC dc);

    int m_state = STATE_NORMAL;
    BOOL m_checked = FALSE;
    // The current left press began inside the outline.
    BOOL m_pressStartedInside = FALSE;
    bool m_spaceDown = false;
    UniqueBitmap m_bitmaps[IMAGE_COUNT];
    CToolTipText m_tooltip;
    CFocusMark m_focusMark;
    COutlineFocusMark m_outlineMark;
    std::wstring m_accessibleName;
};
