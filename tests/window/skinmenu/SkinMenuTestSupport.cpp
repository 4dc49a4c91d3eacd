#include "SkinMenuTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"

namespace skinmenutest {

namespace {
const wchar_t kHostClass[] = L"StrixonSkinMenuTestHost";
}

CTestHost::CTestHost(const RECT& rc, std::vector<UINT> watched, bool visible) : m_watched(std::move(watched))
{
    CWindow::RegisterWindowClass(kHostClass, 0, LoadCursorW(nullptr, IDC_ARROW),
                                 reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    Create(WS_EX_TOOLWINDOW, kHostClass, L"host", WS_POPUP | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0), rc, nullptr,
           0);
}

std::vector<PostedMessage> CTestHost::Drain()
{
    m_sentinelSeen = false;
    PostMessageW(Hwnd(), WM_TEST_SENTINEL, 0, 0);
    testsupport::PumpUntil([this] { return m_sentinelSeen; });
    std::vector<PostedMessage> got;
    got.swap(m_received);
    return got;
}

LRESULT CTestHost::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_TEST_SENTINEL) {
        m_sentinelSeen = true;
        return 0;
    }
    if (std::find(m_watched.begin(), m_watched.end(), msg) != m_watched.end()) {
        m_received.push_back({msg, wParam, lParam});
        return 0;
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}

Capture::Capture(HWND hwnd, COLORREF fill)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    m_width = rc.right;
    m_height = rc.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = m_width;
    bi.bmiHeader.biHeight = -m_height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    UniqueBitmap dib(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    if (!dib || !dc)
        return;
    {
        ScopedSelect select(dc.Get(), dib.Get());
        UniqueBrush brush(CreateSolidBrush(fill));
        FillRect(dc.Get(), &rc, brush.Get());
        SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
        GdiFlush();
    }
    const DWORD* p = static_cast<const DWORD*>(bits);
    m_pixels.assign(p, p + static_cast<size_t>(m_width) * m_height);
}

COLORREF Capture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    DWORD v = m_pixels[static_cast<size_t>(y) * m_width + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool Capture::Contains(COLORREF color, const RECT& area) const
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (At(x, y) == color)
                return true;
    return false;
}

int CountGdiObjects()
{
    if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(n);
    // Wine does not count them for us, but it accepts a bare table index
    // (no generation in the high word) as a handle, so the live objects can
    // be counted by asking for the type of each index.
    int count = 0;
    for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

void ExpectPaintingLeaksNoGdiObjects(const std::function<void()>& paint, int repeats)
{
    paint();
    const int before = CountGdiObjects();
    ASSERT_GT(before, 0) << "GDI objects cannot be counted";
    for (int i = 0; i < repeats; ++i)
        paint();
    EXPECT_EQ(CountGdiObjects(), before);
}

void WriteSolidBmp(const std::wstring& path, int width, int height, COLORREF color)
{
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih;
    ih.biWidth = width;
    ih.biHeight = height;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biSizeImage = static_cast<DWORD>(stride * height);
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + ih.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&fh), sizeof fh);
    bytes.append(reinterpret_cast<const char*>(&ih), sizeof ih);
    std::string row(static_cast<size_t>(stride), '\0');
    for (int x = 0; x < width; ++x) {
        row[x * 3] = static_cast<char>(GetBValue(color));
        row[x * 3 + 1] = static_cast<char>(GetGValue(color));
        row[x * 3 + 2] = static_cast<char>(GetRValue(color));
    }
    for (int y = 0; y < height; ++y)
        bytes += row;
    testsupport::WriteFileBytes(path, bytes);
}

} // namespace skinmenutest
