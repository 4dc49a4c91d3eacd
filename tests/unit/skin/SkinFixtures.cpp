#include "SkinFixtures.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/DataFolder.h"
#include "win/GdiplusSupport.h"
#include "skin/SkinImages.h"

namespace skintest {

namespace {

// GDI+ runs for the whole test program, as it does for the application.
class GdiplusEnvironment : public testing::Environment {
public:
    void SetUp() override { m_session = std::make_unique<GdiplusSession>(); }
    void TearDown() override { m_session.reset(); }

private:
    std::unique_ptr<GdiplusSession> m_session;
};

testing::Environment* const kGdiplus = testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

void Put16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, unsigned v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

} // namespace

void WriteBmp(const std::wstring& path, int width, int height, const PixelFn& color)
{
    int stride = (width * 3 + 3) & ~3;
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            COLORREF c = color(x, y);
            row += static_cast<char>(GetBValue(c));
            row += static_cast<char>(GetGValue(c));
            row += static_cast<char>(GetRValue(c));
        }
        row.resize(stride, '\0');
        pixels += row;
    }
    std::string file = "BM";
    Put32(file, 54 + static_cast<unsigned>(pixels.size()));
    Put32(file, 0);
    Put32(file, 54);
    Put32(file, 40);
    Put32(file, static_cast<unsigned>(width));
    Put32(file, static_cast<unsigned>(height));
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, 0);
    Put32(file, static_cast<unsigned>(pixels.size()));
    Put32(file, 2835);
    Put32(file, 2835);
    Put32(file, 0);
    Put32(file, 0);
    testsupport::WriteFileBytes(path, file + pixels);
}

void WriteSolidBmp(const std::wstring& path, int width, int height, COLORREF color)
{
    WriteBmp(path, width, height, [color](int, int) { return color; });
}

HBITMAP MakeBitmap(int width, int height, const PixelFn& color)
{
    void* bits = nullptr;
    HBITMAP bitmap = CreateTopDownDib32(width, height, &bits, nullptr).Release();
    if (!bitmap)
        return nullptr;
    auto* px = static_cast<uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = color(x, y);
            uint8_t* p = px + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            p[3] = 0;
        }
    }
    return bitmap;
}

SkinFolder::SkinFolder() : m_previous(GetProgramFolder())
{
    CreateDirectoryW(Skins().c_str(), nullptr);
    SetProgramFolder(m_temp.Path());
}

SkinFolder::~SkinFolder()
{
    SetProgramFolder(m_previous);
}

void SkinFolder::WriteText(const std::wstring& name, const std::string& text) const
{
    testsupport::WriteFileBytes(File(name), text);
}

void SkinFolder::WriteImage(const std::wstring& name, int width, int height, const PixelFn& color) const
{
    WriteBmp(File(name), width, height, color);
}

void SkinFolder::WriteSolid(const std::wstring& name, int width, int height, COLORREF color) const
{
    WriteSolidBmp(File(name), width, height, color);
}

COLORREF PixelAt(HDC dc, int x, int y)
{
    return GetPixel(dc, x, y);
}

Canvas::Canvas(int width, int height, COLORREF fill)
{
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = MakeBitmap(width, height, [fill](int, int) { return fill; });
    m_previous = SelectObject(m_dc, m_bitmap);
}

Canvas::~Canvas()
{
    SelectObject(m_dc, m_previous);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

} // namespace skintest
