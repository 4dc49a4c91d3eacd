#pragma once
// The display's real windows on the X display: the hidden main window takes
// WM_COPYDATA records, and the overlays it shows are read back (rectangles,
// styles, their layered pictures, the screen). The screen is the 1024 x 768
// of the test session.
#include "osd/OsdConstants.h"
#include "osd/OsdMainWindow.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

namespace osdtest {

using testsupport::PumpPending;
using testsupport::PumpUntil;

inline constexpr COLORREF kRed = RGB(255, 0, 0);

inline tagOSDCOMMAND Record(const std::u16string& text, int32_t level = 5, int32_t timeout = 0, int32_t kind = 0,
                            uint32_t color = kRed, int32_t height = 40, const std::u16string& face = u"Arial")
{
    tagOSDCOMMAND c{};
    osd::SetOsdField(c.Text, text);
    c.Level = level;
    c.TimeoutMs = timeout;
    c.Kind = kind;
    c.Color = color;
    c.FontHeight = height;
    osd::SetOsdField(c.FontFace, face);
    return c;
}

inline RECT WindowRect(HWND wnd)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    return r;
}

// left, top, width, height of a window on the screen.
inline std::string Geometry(HWND wnd)
{
    RECT r = WindowRect(wnd);
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

// Width of a one-line text as the overlay lays it out: each character's
// extent plus one pixel.
inline int TextWidth(const std::wstring& text, const std::wstring& face, int height)
{
    HFONT font = CreateFontW(height, 0, 0, 0, ReadOsdFontWeight(), FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    int w = 0;
    for (wchar_t c : text) {
        SIZE s = {};
        GetTextExtentPoint32W(dc, &c, 1, &s);
        w += s.cx + 1;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return w;
}

// The box around what a picture draws (alpha above 0); empty when nothing.
inline RECT InkBox(const osd::OsdPixels& p)
{
    RECT box = {p.width, p.height, 0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (osd::AlphaAt(p, x, y)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box.right > box.left ? box : RECT{};
}

inline bool ShowsAnything(const osd::OsdPixels& p)
{
    const RECT box = InkBox(p);
    return !IsRectEmpty(&box);
}

inline bool Drawn(const osd::OsdPixels& p, int x, int y)
{
    return osd::AlphaAt(p, x, y) == 255;
}

inline COLORREF ScreenPixel(int x, int y)
{
    HDC dc = GetDC(nullptr);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(nullptr, dc);
    return c;
}

class OsdWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
        ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
        ASSERT_TRUE(m_main.Create());
    }

    // Sends raw bytes the way another program would; returns the answer.
    LRESULT SendBytes(const void* data, DWORD size)
    {
        COPYDATASTRUCT cds = {};
        cds.dwData = 77;
        cds.cbData = size;
        cds.lpData = const_cast<void*>(data);
        return SendMessageW(m_main.Hwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    }
    void Send(const tagOSDCOMMAND& c) { ASSERT_EQ(SendBytes(&c, sizeof c), 1); }

    HWND Text() const { return m_main.Renderer()->TextWindow(); }
    HWND Bar() const { return m_main.Renderer()->BarWindow(); }
    HWND Picture() const { return m_main.Renderer()->PictureWindow(); }
    HWND Slider() const { return m_main.Renderer()->SliderWindow(); }
    // What an overlay window shows, as its layered picture.
    osd::OsdPixels PictureOf(HWND wnd) const
    {
        const COsdOverlay* overlay = m_main.Renderer()->Overlay(wnd);
        return overlay ? overlay->Surface().Pixels() : osd::OsdPixels{};
    }

    COsdMainWindow m_main{GetModuleHandleW(nullptr)};
};

} // namespace osdtest
