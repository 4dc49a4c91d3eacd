#pragma once
// Fixtures of the menu, list and edit window tests: a host window that
// reflects notifications and records what is posted to it, pixel capture of
// a control's own painting, and a count of the process's GDI objects. Image
// files and canvases come from the skin test fixtures.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "winbase/GdiHandles.h"
#include "SkinFixtures.h"
#include "winbase/Window.h"

namespace skinmenutest {

// Posted by a test after the action under test: every message the action
// posted is queued before it, so its arrival means "nothing more is coming".
constexpr UINT WM_TEST_SENTINEL = WM_APP + 77;

struct PostedMessage {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// A popup window of our layer (so it reflects WM_DRAWITEM and friends to its
// children) that records the messages it is told to watch. Hidden unless a
// test needs real invalidation: under Wine every shown window costs time.
class CTestHost : public CWindow {
public:
    CTestHost(const RECT& screenRect, std::vector<UINT> watched, bool visible = false);
    std::vector<PostedMessage> m_received;
    // Posts the sentinel and pumps until it arrives; returns the watched
    // messages that arrived meanwhile and forgets them.
    std::vector<PostedMessage> Drain();

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<UINT> m_watched;
    bool m_sentinelSeen = false;
};

// What a window paints of its client area (WM_PRINTCLIENT) onto a canvas
// pre-filled with `fill`.
class Capture {
public:
    Capture(HWND hwnd, COLORREF fill);
    COLORREF At(int x, int y) const { return m_canvas.At(x, y); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(COLORREF color, const RECT& area) const;

private:
    static SIZE ClientSize(HWND hwnd);
    SIZE m_size;
    int m_width;
    int m_height;
    skintest::Canvas m_canvas;
};

// Number of live GDI objects of this process.
int CountGdiObjects();
// Runs paint once to settle what the first paint makes for good, then
// `repeats` more times, and expects the GDI objects to be as many as before.
void ExpectPaintingLeaksNoGdiObjects(const std::function<void()>& paint, int repeats);

} // namespace skinmenutest
