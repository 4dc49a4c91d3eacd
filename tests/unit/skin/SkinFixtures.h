#pragma once
// Small skin fixtures for the skin tests: BMP files, skin INI files and a
// program folder with a skins folder, plus GDI+ for the test program.
#include <windows.h>

#include <functional>
#include <string>

#include "TestSupport.h"

namespace skintest {

using PixelFn = std::function<COLORREF(int x, int y)>;

// A 24-bit BMP file whose pixel (x, y) is color(x, y).
void WriteBmp(const std::wstring& path, int width, int height, const PixelFn& color);
void WriteSolidBmp(const std::wstring& path, int width, int height, COLORREF color);
// A GDI bitmap (top-down 32-bit DIB) whose pixel (x, y) is color(x, y).
HBITMAP MakeBitmap(int width, int height, const PixelFn& color);

// A scratch program folder with an empty "skins" folder in it, set as the
// program folder while the object lives.
class SkinFolder {
public:
    SkinFolder();
    ~SkinFolder();
    SkinFolder(const SkinFolder&) = delete;
    SkinFolder& operator=(const SkinFolder&) = delete;

    std::wstring Skins() const { return m_temp.Path() + L"skins\\"; }
    std::wstring File(const std::wstring& name) const { return Skins() + name; }
    void WriteText(const std::wstring& name, const std::string& text) const;
    void WriteImage(const std::wstring& name, int width, int height, const PixelFn& color) const;
    void WriteSolid(const std::wstring& name, int width, int height, COLORREF color) const;

private:
    testsupport::TempFolder m_temp;
    std::wstring m_previous;
};

// Reads pixel (x, y) of a memory DC (COLORREF).
COLORREF PixelAt(HDC dc, int x, int y);

// A 32-bit memory DC of the given size, filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC DC() const { return m_dc; }
    COLORREF At(int x, int y) const { return PixelAt(m_dc, x, y); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

} // namespace skintest
