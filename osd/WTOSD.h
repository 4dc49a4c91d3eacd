#pragma once
// The overlays of the on-screen display: a text window shaped like its
// letters, a bar of up to 32 segments under it, and a picture window with a
// slider marker. Each overlay is its own borderless topmost window that never
// takes the focus and lets the mouse through; it exists only while shown.
#include "GdiHandles.h"

#include <windows.h>

#include <string>

// Draws and places the overlays; the command logic decides what to show.
class CWTOSD {
public:
    CWTOSD(HINSTANCE instance, HWND owner);
    virtual ~CWTOSD();
    CWTOSD(const CWTOSD&) = delete;
    CWTOSD& operator=(const CWTOSD&) = delete;

    // Replaces the text window with one for this text.
    void ShowText(const std::wstring& text, COLORREF color, const std::wstring& face, int fontHeight);
    void HideText();
    // Shows the bar for a level, resizes the shown one, or removes it for -1.
    void ShowBar(int level);
    void HideBar();
    // Shows the named picture with the slider at a position; when a picture
    // is already up, only the slider moves.
    void ShowPicture(const std::wstring& name, int position);
    void HidePicture();

    HWND TextWindow() const { return m_textWnd; }
    HWND BarWindow() const { return m_barWnd; }
    HWND PictureWindow() const { return m_pictureWnd; }
    HWND SliderWindow() const { return m_sliderWnd; }
    int LineCount() const { return m_lineCount; }

private:
    static LRESULT CALLBACK OverlayProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    void Paint(HWND wnd, HDC dc);
    void RefreshScreenSize();
    HWND CreateOverlay(const wchar_t* className);
    static void Place(HWND wnd, int x, int y, int width, int height);
    static void DestroyOverlay(HWND& wnd);
    void LayOutText();
    void PlaceBar();
    void PlaceSlider();
    void FillClient(HWND wnd, HDC dc) const;
    void DrawPicture(HDC dc) const;
    void DrawSlider(HDC dc) const;

    HWND m_textWnd = nullptr;
    HWND m_barWnd = nullptr;
    HWND m_pictureWnd = nullptr;
    HWND m_sliderWnd = nullptr;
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
    osd::CBitmap m_gammaCurve;
    osd::CBitmap m_colorTemperature;
    osd::CBitmap m_slider;
};

// The text weight from the "OSD Bold" setting under the local machine
// (read only); 0 when it is missing.
int ReadOsdFontWeight();
