#pragma once
// The overlays of the on-screen display: a text of anti-aliased letters with
// a thin dark edge, a bar of up to 32 segments under it, and a picture with a
// slider marker. Each overlay is its own borderless topmost layered window
// that never takes the focus and lets the mouse through.
#include "winbase/GdiHandles.h"
#include "osd/OsdLayout.h"
#include "osd/OsdOverlay.h"

#include <windows.h>

#include <memory>
#include <string>

class COsdTextMeasure;

// Draws and places the overlays; the command logic decides what to show.
class CWTOSD {
public:
    CWTOSD(HINSTANCE instance, HWND owner);
    virtual ~CWTOSD();
    CWTOSD(const CWTOSD&) = delete;
    CWTOSD& operator=(const CWTOSD&) = delete;

    // Draws this text in place of the one shown (the window stays; only
    // its picture changes).
    void ShowText(const std::wstring& text, COLORREF color, const std::wstring& face, int fontHeight);
    void HideText();
    // Shows the bar for a level, resizes the shown one, or removes it for -1.
    void ShowBar(int level);
    void HideBar();
    // Shows the named picture with the slider at a position; when a picture
    // is already up, only the slider moves.
    void ShowPicture(const std::wstring& name, int position);
    void HidePicture();

    // Every shown overlay blended at this opacity, for the fade at the end
    // of a time-out; anything drawn anew shows fully opaque again.
    void SetOpacity(BYTE opacity);
    bool AnythingShown() const;

    // The text window while it shows a text; hidden, it is no overlay.
    HWND TextWindow() const { return m_textWnd.Shown() ? m_textWnd.Hwnd() : nullptr; }
    HWND BarWindow() const { return m_barWnd.Hwnd(); }
    HWND PictureWindow() const { return m_pictureWnd.Hwnd(); }
    HWND SliderWindow() const { return m_sliderWnd.Hwnd(); }
    // The overlay behind a window of ours (text, bar, picture or slider), or
    // none: what it shows, read back.
    const COsdOverlay* Overlay(HWND wnd) const;
    int LineCount() const { return m_lineCount; }
    // The font height the text was drawn with, after fitting it to the screen.
    int DrawnFontHeight() const { return m_drawnFontHeight; }

private:
    void RefreshScreenSize();
    bool CreateOverlay(COsdOverlay& overlay, const wchar_t* className);
    void LayOutText();
    bool PaintText(const std::vector<osd::OsdGlyph>& glyphs, HFONT font, const osd::OsdRect& at);
    void DrawBar();
    void DrawPicture();
    void DrawSlider();
    void PlaceSlider();

    COsdOverlay m_textWnd;
    COsdOverlay m_barWnd;
    COsdOverlay m_pictureWnd;
    COsdOverlay m_sliderWnd;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    HINSTANCE m_instance;
    HWND m_owner;
    std::wstring m_fontFace;
    std::wstring m_text;
    int m_fontHeight = 0;
    int m_level = 0;
    COLORREF m_color = 0;
    int m_lineCount = 0;
    int m_drawnFontHeight = 0;
    UniqueBitmap m_gammaCurve;
    UniqueBitmap m_colorTemperature;
    UniqueBitmap m_slider;
    std::unique_ptr<COsdTextMeasure> m_measure;
};

// The text weight from the "OSD Bold" setting under the local machine
// (read only); 0 when it is missing or not 4 bytes long.
int ReadOsdFontWeight();
