// A skinned window's load: sheets, mask, region and background.
#include "skin/WindowSkin.h"

#include "skin/KeepClear.h"
#include "skin/DialogPlacement.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"

namespace {

POINT PositionForOwnerOf(HWND window, SIZE size)
{
    HWND owner = GetWindow(window, GW_OWNER);
    RECT ownerRect = {};
    if (!owner || !GetWindowRect(owner, &ownerRect))
        return SkinWindowPosition(nullptr, size, RECT{});
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        monitor.rcMonitor = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return SkinWindowPosition(&ownerRect, size, monitor.rcMonitor);
}

} // namespace

POINT PositionBeside(HWND owner, const RECT& anchor, SIZE size, int gap)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    HMONITOR screen =
        owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST) : MonitorFromRect(&anchor, MONITOR_DEFAULTTONEAREST);
    if (!GetMonitorInfoW(screen, &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    const tagPLACEDAT at = PlaceBeside(anchor, size.cx, size.cy, monitor.rcWork, gap);
    return POINT{at.x, at.y};
}

void WindowSkin::Load(HWND window, const std::wstring& skinName, const wchar_t* disabledKey)
{
    m_iniPath = GetSkinIniPath(skinName);
    tagSKINSCREEN screen = ReadSkinScreen(m_iniPath, disabledKey);
    m_mask.Reset();
    LoadPictureFile(GetSkinImagePath(screen.Mask), &m_mask, nullptr, nullptr);
    m_sheets.Load(screen);
    SIZE size = m_sheets.MainSize();
    const POINT at = m_anchored ? PositionBeside(GetWindow(window, GW_OWNER), m_anchor, size, kBesideGap)
                                : KeepClearOfOwner(window, PositionForOwnerOf(window, size), size);
    MoveWindow(window, at.x, at.y, size.cx, size.cy, TRUE);
}

void WindowSkin::Finish(HWND window)
{
    m_sheets.ReleaseStateSheets();
    UniqueRegion region = CreateRegionFromMask(m_mask.Get());
    // The window owns the region once it is set.
    if (region && SetWindowRgn(window, region.Get(), TRUE))
        region.Release();
}

tagSKINITEM WindowSkin::Item(const wchar_t* section, int key) const
{
    return ReadSkinItem(m_iniPath, section, key);
}

bool WindowSkin::HandlePaintMessage(HWND window, UINT msg, LRESULT* result) const
{
    if (msg == WM_PAINT) {
        Paint(window);
        *result = 0;
        return true;
    }
    if (msg == WM_ERASEBKGND) {
        *result = TRUE;
        return true;
    }
    return false;
}
