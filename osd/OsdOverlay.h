#pragma once
// One overlay window of the on-screen display: borderless, topmost, never
// active, drawn as a layered window from a 32-bit picture with per-pixel
// alpha, so that anti-aliased letters and any outline show without a window
// region (whose rectangles the display server limits).
#include "winbase/GdiHandles.h"
#include "osd/OsdPixels.h"
#include "winbase/Window.h"

#include <windows.h>

// The overlay's picture: a top-down 32-bit section selected into its own
// memory DC, so GDI can draw into it and the blend can read it.
class COsdSurface {
public:
    COsdSurface() = default;
    ~COsdSurface() { Release(); }
    COsdSurface(const COsdSurface&) = delete;
    COsdSurface& operator=(const COsdSurface&) = delete;

    // A fully transparent picture of that size (kept when the size is the
    // same); false when it cannot be had.
    bool Reset(int width, int height);
    void Release();
    HDC DC() const { return m_dc.Get(); }
    osd::OsdPixels Pixels() const { return {m_bits, m_width, m_height}; }

private:
    UniqueMemoryDC m_dc;
    UniqueBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    uint32_t* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

class COsdOverlay : public CWindow {
public:
    // Registers the class (the first registration of a name stays) and
    // makes the window, empty and hidden until it is first presented.
    bool Create(const wchar_t* className, HWND owner);
    COsdSurface& Surface() { return m_surface; }
    const COsdSurface& Surface() const { return m_surface; }
    // Shows the surface with its top-left corner at (x, y), fully opaque as
    // drawn; false when the platform refuses the picture. offScreenFirst
    // takes the window off the screen while its picture changes: under
    // Wine, reshaping a shown layered window of many shapes (a text of
    // several lines) costs the X server far more than a hidden one.
    bool Present(int x, int y, bool offScreenFirst = false);
    // Moves the window, keeping its picture.
    void Move(int x, int y);
    // Blends the shown picture at an overall opacity, for the fade.
    void SetOpacity(BYTE opacity);
    BYTE Opacity() const { return m_opacity; }
    bool Shown() const { return Hwnd() && IsWindowVisible(Hwnd()); }
    // Takes the window off the screen and gives its picture back.
    void Hide();
    bool DestroyWindow() override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool Blend(const POINT* at);

    COsdSurface m_surface;
    POINT m_at = {};
    BYTE m_opacity = 255;
};
