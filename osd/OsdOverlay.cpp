// One layered overlay window and the 32-bit picture it shows.
#include "osd/OsdOverlay.h"

#include "osd/OsdConstants.h"
#include "winbase/RectConvert.h"

#include <cstring>

bool COsdSurface::Reset(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Release();
        return false;
    }
    if (m_bits && width == m_width && height == m_height) {
        std::memset(m_bits, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint32_t));
        return true;
    }
    Release();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down, as the pixel code reads it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_dc.Reset(CreateCompatibleDC(nullptr));
    m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_dc || !m_bitmap || !bits) {
        Release();
        return false;
    }
    m_previous = SelectObject(m_dc.Get(), m_bitmap.Get());
    m_bits = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
    // A fresh section is zero: fully transparent.
    return true;
}

void COsdSurface::Release()
{
    if (m_dc && m_previous)
        SelectObject(m_dc.Get(), m_previous);
    m_previous = nullptr;
    m_bitmap.Reset();
    m_dc.Reset();
    m_bits = nullptr;
    m_width = 0;
    m_height = 0;
}

bool COsdOverlay::Create(const wchar_t* className, HWND owner)
{
    if (!RegisterWindowClass(className, 0, LoadCursorW(nullptr, IDC_ARROW),
                             static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))))
        return false;
    // Made empty and sized by its first picture, which always follows: a
    // popup created screen-sized is taken for a full-screen window by the X11
    // desktop under Wine, and destroying it then stalls for two seconds
    // waiting on a window manager.
    return CWindow::Create(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_LAYERED, className,
                           osd::kOverlayTitle, WS_POPUP | WS_CLIPSIBLINGS, RectFromOrigin(0, 0, 0, 0), owner, 0);
}

bool COsdOverlay::Blend(const POINT* at)
{
    const osd::OsdPixels pixels = m_surface.Pixels();
    if (!Hwnd() || !pixels.bits)
        return false;
    SIZE size = {pixels.width, pixels.height};
    POINT origin = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, m_opacity, AC_SRC_ALPHA};
    return UpdateLayeredWindow(Hwnd(), nullptr, const_cast<POINT*>(at), &size, m_surface.DC(), &origin, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

bool COsdOverlay::Present(int x, int y, bool offScreenFirst)
{
    m_at = {x, y};
    m_opacity = 255;
    if (offScreenFirst && Shown())
        ShowWindow(Hwnd(), SW_HIDE);
    if (!Blend(&m_at))
        return false;
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    return true;
}

void COsdOverlay::Move(int x, int y)
{
    m_at = {x, y};
    if (Hwnd())
        SetWindowPos(Hwnd(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void COsdOverlay::SetOpacity(BYTE opacity)
{
    if (opacity == m_opacity || !Shown())
        return;
    m_opacity = opacity;
    Blend(nullptr);
}

void COsdOverlay::Hide()
{
    if (Hwnd())
        ShowWindow(Hwnd(), SW_HIDE);
    m_surface.Release();
    m_opacity = 255;
}

bool COsdOverlay::DestroyWindow()
{
    m_surface.Release();
    m_opacity = 255;
    return CWindow::DestroyWindow();
}

LRESULT COsdOverlay::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // An overlay is part of the picture on screen, not a window to use: it
    // cannot be closed, and the mouse goes through it to what lies below.
    case WM_CLOSE:
    case WM_NCHITTEST:
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        // The layered picture is the window's whole content.
        ValidateRect(Hwnd(), nullptr);
        return 0;
    default:
        break;
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}
