#include "ConfigApply.h"

#include <cstring>

#include "ConfigIni.h"
#include "ConfigRecord.h"

HWND CWindowDriverHostLink::FindDriverHost()
{
    return FindWindowW(nullptr, kDriverHostTitle);
}

void CWindowDriverHostLink::PostConfigChanged(HWND host)
{
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    PostMessageW(host, WM_CFG_CHANGED, 0, 0);
    SetCursor(previous);
}

int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host, const std::wstring& file)
{
    HWND driverHost = host.FindDriverHost();
    const int flags = GetConfigChanges(saved, working);
    if (flags == 0)
        return 0;
    WriteConfigIni(working, file);
    // The whole header is taken over, TrayEnabled too: no page changes it,
    // but a copy left behind would make every later apply save again.
    saved.Profile = working.Profile;
    saved.TrayEnabled = working.TrayEnabled;
    saved.OSDEnabled = working.OSDEnabled;
    const int g = SafeGroupIndex(working.Profile);
    memcpy(&saved.Group[g], &working.Group[g], sizeof saved.Group[g]);
    if (driverHost)
        host.PostConfigChanged(driverHost);
    return flags;
}

int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved)
{
    CWindowDriverHostLink link;
    return ApplyConfig(working, saved, link, ConfigIniPath());
}
