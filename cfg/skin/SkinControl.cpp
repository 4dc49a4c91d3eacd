// What the skinned controls share beyond their drawing.
#include "skin/SkinControl.h"

bool ChangeStyle(HWND hwnd, DWORD remove, DWORD add)
{
    if (!hwnd)
        return false;
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD wanted = (style & ~remove) | add;
    if (wanted == style)
        return false;
    SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
    return true;
}

bool FocusCuesShown(HWND hwnd)
{
    return hwnd && !(SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

bool FocusKeyDown()
{
    for (int key : {VK_TAB, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        if (GetKeyState(key) & 0x8000)
            return true;
    return false;
}

std::vector<tagFOCUSSTOP> FocusStops(HWND control)
{
    std::vector<tagFOCUSSTOP> stops;
    const LRESULT count = control ? SendMessageW(control, WM_FOCUSSTOP_COUNT, 0, 0) : 0;
    HWND parent = GetParent(control);
    for (int stop = 0; stop < count; ++stop) {
        RECT rc = {};
        if (!SendMessageW(control, WM_FOCUSSTOP_RECT, static_cast<WPARAM>(stop), reinterpret_cast<LPARAM>(&rc)))
            continue;
        MapWindowPoints(control, parent, reinterpret_cast<POINT*>(&rc), 2);
        stops.push_back({stop, rc});
    }
    return stops;
}

int CurrentFocusStop(HWND control)
{
    if (!control || !SendMessageW(control, WM_FOCUSSTOP_COUNT, 0, 0))
        return -1;
    return static_cast<int>(SendMessageW(control, WM_FOCUSSTOP_CURRENT, 0, 0));
}

void SelectFocusStop(HWND control, int stop)
{
    if (control && stop >= 0)
        SendMessageW(control, WM_FOCUSSTOP_SELECT, static_cast<WPARAM>(stop), 0);
}
