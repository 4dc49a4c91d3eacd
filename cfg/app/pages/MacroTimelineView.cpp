// The macro page's timeline: one bar per key from press to release, a click selects its line.
#include "app/pages/MacroTimelineView.h"

#include <algorithm>
#include <string>

#include "winbase/DoubleBuffer.h"
#include "input/MacroTimeline.h"

namespace {

constexpr wchar_t kTimelineClass[] = L"StrixonMacroTimeline";
constexpr unsigned kTimelineId = 0x1013;
// Room under the bars for the time axis and its two figures.
constexpr int kAxisHeight = 16;
constexpr int kMargin = 4;
constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr COLORREF kBar = RGB(150, 24, 40);
constexpr COLORREF kOpenBar = RGB(200, 120, 30); // a key the macro leaves down
constexpr COLORREF kSelectedBar = RGB(255, 90, 100);
constexpr COLORREF kAxis = RGB(110, 110, 110);
constexpr COLORREF kAxisText = RGB(200, 200, 200);

int Count(const tagMACROBUFFER& b)
{
    return std::clamp(b.MacroEventCount, 0, kMacroEventCapacity);
}

void Fill(HDC dc, const RECT& rc, COLORREF color)
{
    SetDCBrushColor(dc, color);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

} // namespace

bool CMacroTimelineView::Create(const RECT& rect, HWND parent, const tagMACROBUFFER& buffer, HWND eventList)
{
    m_buffer = &buffer;
    m_list = eventList;
    if (!RegisterWindowClass(kTimelineClass, 0, LoadCursorW(nullptr, IDC_HAND), nullptr))
        return false;
    return CWindow::Create(0, kTimelineClass, L"Timeline", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, parent,
                           kTimelineId);
}

RECT CMacroTimelineView::Plot() const
{
    RECT rc = {};
    GetClientRect(Hwnd(), &rc);
    InflateRect(&rc, -kMargin, -kMargin);
    rc.bottom -= kAxisHeight;
    return rc;
}

int CMacroTimelineView::SelectedBar() const
{
    if (!m_buffer || !m_list)
        return -1;
    const int line = static_cast<int>(SendMessageW(m_list, LB_GETCURSEL, 0, 0));
    return BarOfLine(BuildTimeline(m_buffer->MacroEvents, Count(*m_buffer)), line);
}

int CMacroTimelineView::BarCount() const
{
    return m_buffer ? static_cast<int>(BuildTimeline(m_buffer->MacroEvents, Count(*m_buffer)).Bars.size()) : 0;
}

RECT CMacroTimelineView::BarClientRect(int bar) const
{
    if (!m_buffer || bar < 0 || bar >= BarCount())
        return RECT{};
    const tagTIMELINE timeline = BuildTimeline(m_buffer->MacroEvents, Count(*m_buffer));
    return BarRect(timeline, timeline.Bars[static_cast<size_t>(bar)], Plot());
}

bool CMacroTimelineView::PaintOnParent(HDC parentDc, const RECT& place)
{
    if (!Hwnd())
        return false;
    const int saved = SaveDC(parentDc);
    OffsetViewportOrgEx(parentDc, place.left, place.top, nullptr);
    const RECT client = {0, 0, place.right - place.left, place.bottom - place.top};
    IntersectClipRect(parentDc, client.left, client.top, client.right, client.bottom);
    Paint(parentDc, client);
    RestoreDC(parentDc, saved);
    return true;
}

void CMacroTimelineView::Paint(HDC dc, const RECT& client) const
{
    Fill(dc, client, kBackground);
    if (!m_buffer)
        return;
    const tagTIMELINE timeline = BuildTimeline(m_buffer->MacroEvents, Count(*m_buffer));
    const RECT plot = Plot();
    const int selected = SelectedBar();
    for (size_t b = 0; b < timeline.Bars.size(); ++b) {
        const tagTIMELINEBAR& bar = timeline.Bars[b];
        const COLORREF color = static_cast<int>(b) == selected ? kSelectedBar : (bar.ReleaseLine < 0 ? kOpenBar : kBar);
        Fill(dc, BarRect(timeline, bar, plot), color);
    }
    // The time axis: a line under the bars, 0 at its start, the length at
    // its end.
    const RECT axis = {plot.left, plot.bottom + 1, plot.right, plot.bottom + 2};
    Fill(dc, axis, kAxis);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kAxisText);
    ScopedSelect font(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT text = {plot.left, plot.bottom + 2, plot.right, client.bottom};
    DrawTextW(dc, L"0", -1, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    const std::wstring total = std::to_wstring(timeline.TotalMs) + L" ms";
    DrawTextW(dc, total.c_str(), -1, &text, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
}

LRESULT CMacroTimelineView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Hwnd(), &ps);
        RECT client;
        GetClientRect(Hwnd(), &client);
        {
            DoubleBuffer buffer(dc, client);
            Paint(buffer.DC(), client);
        }
        EndPaint(Hwnd(), &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        if (!m_buffer)
            break;
        const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const int line = LineAtPoint(BuildTimeline(m_buffer->MacroEvents, Count(*m_buffer)), Plot(), at);
        if (line >= 0 && OnSelectLine)
            OnSelectLine(line);
        return 0;
    }
    default:
        break;
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}
