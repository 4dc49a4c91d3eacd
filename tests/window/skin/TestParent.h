#pragma once
// A top-level window of our own class that records what its children send
// it, for the tests of the skinned controls.
#include <windows.h>

#include <functional>
#include <vector>

#include "winbase/Window.h"

namespace skintest {

class CTestParent : public CWindow {
public:
    struct Command {
        WPARAM wParam;
        HWND from;
    };
    std::vector<Command> m_commands;
    std::vector<MSG> m_mouseMoves;
    // Called on each WM_COMMAND, while the sender is still in its handler.
    std::function<void(HWND from)> m_onCommand;

    // Visible and active, so that the buttons light up under the pointer.
    bool Open(int width = 300, int height = 200)
    {
        RegisterWindowClass(L"StrixonSkinTestParent", 0, LoadCursorW(nullptr, IDC_ARROW),
                            static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        if (!Create(0, L"StrixonSkinTestParent", L"parent", WS_POPUP | WS_VISIBLE, RECT{0, 0, width, height}, nullptr,
                    0))
            return false;
        SetForegroundWindow(Hwnd());
        SetActiveWindow(Hwnd());
        return true;
    }
    int CommandsFrom(HWND from) const
    {
        int n = 0;
        for (const auto& c : m_commands)
            n += c.from == from;
        return n;
    }

    // Forgets what earlier tests recorded and makes the window active again.
    void Reset()
    {
        m_commands.clear();
        m_mouseMoves.clear();
        m_onCommand = nullptr;
        if (GetCapture())
            ReleaseCapture();
        SetForegroundWindow(Hwnd());
        SetActiveWindow(Hwnd());
    }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_COMMAND) {
            m_commands.push_back({wParam, reinterpret_cast<HWND>(lParam)});
            if (m_onCommand)
                m_onCommand(reinterpret_cast<HWND>(lParam));
            return 0;
        }
        if (msg == WM_MOUSEMOVE) {
            MSG m = {};
            m.hwnd = Hwnd();
            m.message = msg;
            m.wParam = wParam;
            m.lParam = lParam;
            m_mouseMoves.push_back(m);
        }
        return CWindow::WindowProc(msg, wParam, lParam);
    }
};

// One parent for all tests of a program, reset for each test. Without a
// window manager on the display, destroying a shown top-level window waits
// seconds for an answer that never comes, so the tests share this one.
inline CTestParent& SharedParent()
{
    static CTestParent parent;
    if (!parent.Hwnd())
        parent.Open();
    parent.Reset();
    return parent;
}

} // namespace skintest
