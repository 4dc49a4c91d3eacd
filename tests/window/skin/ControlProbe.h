#pragma once
// What the tests of the skinned controls look at from outside: the tooltip
// windows a top-level window owns and their tools (made at the first mouse
// message of a control with a hint, which PreTranslateMouse hands over),
// mouse messages handed through the message loop's pre-translation, focus
// moved as the Tab key moves it, and style writes.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "winbase/Window.h"

namespace skintest {

struct FoundTooltips {
    HWND owner; // null: any owner
    std::vector<HWND> tooltips;
};

inline BOOL CALLBACK CollectTooltip(HWND hwnd, LPARAM data)
{
    auto* found = reinterpret_cast<FoundTooltips*>(data);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (lstrcmpiW(cls, TOOLTIPS_CLASSW) == 0 && (!found->owner || GetWindow(hwnd, GW_OWNER) == found->owner))
        found->tooltips.push_back(hwnd);
    return TRUE;
}

// The tooltip windows of this thread that `owner` owns.
inline std::vector<HWND> TooltipsOwnedBy(HWND owner)
{
    FoundTooltips found{owner, {}};
    if (owner)
        EnumThreadWindows(GetCurrentThreadId(), CollectTooltip, reinterpret_cast<LPARAM>(&found));
    return found.tooltips;
}

// Every tooltip window of this thread, whoever owns it.
inline int TooltipWindowCount()
{
    FoundTooltips found{nullptr, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectTooltip, reinterpret_cast<LPARAM>(&found));
    return static_cast<int>(found.tooltips.size());
}

// Whether the tooltip has the control's tool (ID 1), and its text.
inline bool ToolOf(HWND tooltip, HWND control, std::wstring* text = nullptr)
{
    wchar_t buffer[256] = {};
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = control;
    ti.uId = 1;
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)))
        return false;
    ti.lpszText = buffer;
    SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
    if (text)
        *text = buffer;
    return true;
}

// A mouse message for the control, given to the pre-translation chain as
// the modal loops do before they dispatch it.
inline void PreTranslateMouse(HWND control, UINT message, POINT at)
{
    MSG msg = {};
    msg.hwnd = control;
    msg.message = message;
    msg.lParam = MAKELPARAM(at.x, at.y);
    msg.time = GetTickCount();
    POINT screen = at;
    ClientToScreen(control, &screen);
    msg.pt = screen;
    CWindow::PreTranslateChain(&msg);
}

// Moves the focus as the dialog manager does while the Tab key is down.
inline void FocusByTab(HWND control)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved = keys[VK_TAB];
    keys[VK_TAB] = 0x80;
    SetKeyboardState(keys);
    SetFocus(control);
    keys[VK_TAB] = saved;
    SetKeyboardState(keys);
}

// Counts the style writes a window receives while the object lives.
class StyleWrites {
public:
    explicit StyleWrites(HWND hwnd) : m_hwnd(hwnd)
    {
        SetWindowSubclass(m_hwnd, Proc, kId, reinterpret_cast<DWORD_PTR>(this));
    }
    ~StyleWrites() { RemoveWindowSubclass(m_hwnd, Proc, kId); }
    StyleWrites(const StyleWrites&) = delete;
    StyleWrites& operator=(const StyleWrites&) = delete;
    int Count() const { return m_count; }

private:
    static constexpr UINT_PTR kId = 0x5717;
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
    {
        if (msg == WM_STYLECHANGING && wParam == static_cast<WPARAM>(GWL_STYLE))
            ++reinterpret_cast<StyleWrites*>(self)->m_count;
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    HWND m_hwnd;
    int m_count = 0;
};

} // namespace skintest
