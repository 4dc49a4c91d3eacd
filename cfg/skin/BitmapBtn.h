#pragma once
// The one push button of the skinned windows.
#include <windows.h>

#include <string>

#include "GdiplusSupport.h"
#include "SkinConstants.h"
#include "ToolTip.h"
#include "Window.h"

// An owner-drawn platform button that paints one of four images cut from its
// window's state sheets (normal, over, down, disabled), lights up while the
// pointer is over it and the program is active, can latch (toggle mode) or
// blink under program control, and draws a caption in its own font and
// colours. It holds the mouse capture while it is lit, so that it notices the
// pointer leaving; every mouse move it handles is passed on to the parent in
// screen coordinates.
//
// Clicks reach the parent as WM_COMMAND with the button's handle in lParam:
// a push button through the platform's BN_CLICKED, a toggle button by the
// button itself, once, after the checked flag has flipped.
//
// Owners set the public attributes right after creation and repaint the
// button themselves when they change them later.
class CBitmapBtn : public CWindow {
public:
    CBitmapBtn() = default;

    // Empty caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, never a tab stop.
    bool Create(HWND parent, const RECT& rect, UINT id = SKIN_BUTTON_ID);

    // Cuts the four images from the sheets at (x, y, width, height); a null
    // sheet gives a null image. Removes WS_BORDER and WS_TABSTOP. Does not
    // repaint.
    void SetImages(Gdiplus::Bitmap* normal, Gdiplus::Bitmap* over, Gdiplus::Bitmap* down, Gdiplus::Bitmap* disabled,
                   int x, int y, int width, int height);
    // Stores caption, offset and alignment (ALIGN_*) and repaints.
    void SetText(const std::wstring& caption, int offset, int alignment);
    std::wstring GetText() const { return m_caption; }
    // Repaints only when the state changes.
    void SetCheck(BOOL checked);
    BOOL GetCheck() const { return m_checked; }
    BOOL IsHover() const { return m_hover; }
    // Null does nothing.
    void SetTooltipText(const wchar_t* text);

    bool PreTranslateMessage(MSG* msg) override;

    // --- Public attributes ---
    BOOL m_toggleMode = FALSE; // a click flips the checked flag
    BOOL m_blinkMode = FALSE;  // shows only the over or normal image, as m_blinkLit says
    BOOL m_blinkLit = FALSE;
    BOOL m_textRectMode = FALSE; // caption laid out by DrawText inside m_textRect
    RECT m_textRect = {};
    int m_fontHeight = BUTTON_FONT_HEIGHT;
    int m_fontWeight = BUTTON_FONT_WEIGHT;
    COLORREF m_normalTextColor = BUTTON_NORMAL_TEXT;
    COLORREF m_litTextColor = BUTTON_LIT_TEXT;
    COLORREF m_pressedTextColor = BUTTON_PRESSED_TEXT;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    enum ImageIndex { IMAGE_NORMAL, IMAGE_OVER, IMAGE_DOWN, IMAGE_DISABLED, IMAGE_COUNT };

    void DrawItem(const DRAWITEMSTRUCT& dis);
    void DrawCaption(HDC dc, const RECT& client);
    LRESULT OnMouseMove(WPARAM keys, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM keys, LPARAM lParam);
    HWND ParentWindow() const;

    CToolTip m_tooltip;
    UniqueGpBitmap m_images[IMAGE_COUNT];
    BOOL m_checked = FALSE;
    BOOL m_hover = FALSE;
    std::wstring m_caption;
    int m_textOffset = 0;
    int m_alignment = ALIGN_CENTER;
};
