#pragma once
// The one push button of the skinned windows.
#include <windows.h>

#include <string>

#include "skin/ParentPainted.h"
#include "skin/ButtonLooks.h"
#include "win/GdiplusSupport.h"
#include "skin/SkinConstants.h"
#include "skin/FocusMark.h"
#include "win/ToolTip.h"
#include "winbase/GdiHandles.h"
#include "winbase/Window.h"

// How a skin button writes its caption: the font, the colours of its looks
// (normal, lit, pressed) and the place in its box (ALIGN_* with an offset,
// or laid out inside a rectangle of the box).
struct tagCAPTIONLOOK {
    int FontHeight = BUTTON_FONT_HEIGHT;
    int FontWeight = BUTTON_FONT_WEIGHT;
    COLORREF Normal = BUTTON_NORMAL_TEXT;
    COLORREF Lit = BUTTON_LIT_TEXT;
    COLORREF Pressed = BUTTON_PRESSED_TEXT;
    int Offset = 0;
    int Alignment = ALIGN_CENTER;
    bool TextRectMode = false;
    RECT TextRect = {}; // relative to the box
};
// Posted to a button to click it as the user would, for an assistive tool's
// default action.
constexpr UINT WM_BITMAPBTN_PRESS = 0x3431;

// Writes caption into box of dc in the DC's text colour.
void DrawButtonCaption(HDC dc, const RECT& box, const std::wstring& caption, const tagCAPTIONLOOK& look);
// The font a caption of look is written in (escapement in tenths of a
// degree), and the width caption takes in it on dc.
UniqueFont CreateCaptionFont(const tagCAPTIONLOOK& look, int escapement = 0);
int CaptionWidth(HDC dc, const std::wstring& caption, const tagCAPTIONLOOK& look);

// A platform button that paints itself (owner-drawn, for the state changes
// the platform draws at once) with one of four images cut from its window's
// state sheets (normal, over, down, disabled), lights up while the
// pointer is over it and the program is active, can latch (toggle mode) or
// blink under program control, and draws a caption in its own font and
// colours. It holds the mouse capture while it is lit, so that it notices the
// pointer leaving; every mouse move it handles is passed on to the parent in
// screen coordinates.
//
// Clicks reach the parent as WM_COMMAND with the button's handle in lParam:
// a push button through the platform's BN_CLICKED, a toggle button by the
// button itself, once, after the checked flag has flipped. Either acts only
// on a press and a release that both land on it (a release whose press was
// elsewhere changes nothing), by mouse or by the Space key while it has the
// focus.
//
// For assistive tools the window text names the button (its caption, or
// the name its owner sets) and BM_GETCHECK and BM_GETSTATE report the
// checked flag; the button never draws its window text. With the keyboard
// focus, given by the keyboard while the window shows keyboard cues, it
// draws a focus mark over its picture, and only then.
//
// Owners set the public attributes right after creation and repaint the
// button themselves when they change them later.
class CBitmapBtn : public CWindow, public IParentPainted {
public:
    CBitmapBtn() = default;
    ~CBitmapBtn() override;

    // Empty caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, not a tab stop
    // unless the owner asks for one; the parent hears no WM_PARENTNOTIFY.
    bool Create(HWND parent, const RECT& rect, UINT id = SKIN_BUTTON_ID);

    // Cuts the four images from the sheets at (x, y, width, height); a null
    // sheet gives a null image. Removes WS_BORDER, and WS_TABSTOP unless the
    // owner made the button a tab stop. Does not repaint.
    void SetImages(Gdiplus::Bitmap* normal, Gdiplus::Bitmap* over, Gdiplus::Bitmap* down, Gdiplus::Bitmap* disabled,
                   int x, int y, int width, int height);
    // One of the four, look in the order SetImages takes them; a look out of
    // range does nothing.
    void SetImage(int look, Gdiplus::Bitmap* sheet, int x, int y, int width, int height);
    // Stores caption, offset and alignment (ALIGN_*) and repaints; a button
    // not on the screen paints afresh when it shows, so it is not marked.
    void SetText(const std::wstring& caption, int offset, int alignment);
    std::wstring GetText() const { return m_caption; }
    // Repaints only when the state changes.
    void SetCheck(BOOL checked);
    BOOL GetCheck() const { return m_checked; }
    BOOL IsHover() const { return m_hover; }
    // The hint shown under the pointer, a tool of the window's one tooltip.
    // An empty or unchanged text costs nothing and makes no window. Null
    // does nothing.
    void SetTooltipText(const wchar_t* text);
    const std::wstring& GetTooltipText() const { return m_tooltip.Text(); }
    // The name assistive tools read, for a button whose caption does not
    // say what it is (a key, a swatch, a picture); empty goes back to the
    // caption. Becomes the window text, which is never drawn.
    void SetAccessibleName(const std::wstring& name);
    // The name in effect: the owner's, or else the caption.
    const std::wstring& GetAccessibleName() const { return m_accessibleName.empty() ? m_caption : m_accessibleName; }
    // Whether Tab and Shift+Tab of the dialog manager stop at the button.
    void SetTabStop(BOOL tabStop);
    // True while the focus mark is drawn.
    bool HasFocusMark() const { return m_focusMark.Shown(); }
    // Whether caption, written as this button writes its own, fits between
    // its offset (or its text rectangle's edges) and its right edge.
    bool CaptionFits(const std::wstring& caption) const;

    // A focused button draws its focus mark too.
    bool PaintOnParent(HDC parentDc, const RECT& place) override;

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
    // The caption's colour while the button is disabled; CLR_INVALID keeps
    // the normal colour there.
    COLORREF m_disabledTextColor = CLR_INVALID;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    enum ImageIndex { IMAGE_NORMAL, IMAGE_OVER, IMAGE_DOWN, IMAGE_DISABLED, IMAGE_COUNT };

    void OnPaint();
    void Draw(HDC dc, bool disabled, bool pressed);
    // The caption's font and place as the button writes it now.
    tagCAPTIONLOOK CurrentCaptionLook() const;
    LRESULT OnMouseMove(WPARAM keys, LPARAM lParam);
    LRESULT OnLButtonDown(UINT msg, WPARAM keys, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM keys, LPARAM lParam);
    LRESULT OnKeyUp(WPARAM key, LPARAM lParam);
    // The click of a toggle button: flip, repaint, tell the parent.
    void ToggleClick();
    // A click from a tool: the parent hears of it as of the user's.
    void Press();
    void UpdateWindowText();
    void InvalidateShown();
    void NotifyStateChange() const;
    HWND ParentWindow() const;

    CToolTipText m_tooltip;
    CFocusMark m_focusMark;
    CButtonLooks m_looks;
    BOOL m_checked = FALSE;
    BOOL m_hover = FALSE;
    BOOL m_tabStop = FALSE;
    // A left press, or a Space press, that landed on this button and has
    // not been released yet.
    bool m_pressedHere = false;
    bool m_spaceDown = false;
    std::wstring m_accessibleName;
    std::wstring m_windowText;
    std::wstring m_caption;
    int m_textOffset = 0;
    int m_alignment = ALIGN_CENTER;
};
