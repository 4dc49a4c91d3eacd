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

SIZE Capture::ClientSize(HWND hwnd)
{
    RECT rc = {};
    GetClientRect(hwnd, &rc);
    return SIZE{rc.right, rc.bottom};
}

Capture::Capture(HWND hwnd, COLORREF fill)
    : m_size(ClientSize(hwnd)), m_width(m_size.cx), m_height(m_size.cy), m_canvas(m_width, m_height, fill)
{
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_canvas.DC()), PRF_CLIENT);
    GdiFlush();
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

} // namespace skinmenutest
