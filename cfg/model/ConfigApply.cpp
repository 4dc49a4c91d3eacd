// Saving the working copy and telling the driver host.
#include "model/ConfigApply.h"

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/FileVersions.h"
#include "model/GroupKeys.h"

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

tagAPPLYRESULT ApplyConfigChecked(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host,
                                  const std::wstring& file)
{
    tagAPPLYRESULT result;
    HWND driverHost = host.FindDriverHost();
    result.HostFound = driverHost != nullptr;
    const int current = SafeGroupIndex(working.Profile);
    result.Flags = GetConfigChanges(saved, working);
    // Edits of the groups that are not current count too: the pages edit all
    // three, and an OK after switching groups must not drop any of them.
    unsigned bodies = 1u << current;
    for (int g = 0; g < kGroupCount; ++g) {
        if (g == current)
            continue;
        const int changes = GetGroupChanges(saved.Group[g], working.Group[g]);
        result.Flags |= changes;
        // The toggle alone goes out with every save; the body only when more
        // than that differs.
        if (changes & ~CFGCHG_WINKEY)
            bodies |= 1u << g;
    }
    if (result.Flags == 0)
        return result;

    result.VersionError = KeepVersion(file, ConfigVersionFolder(file));
    result.Error = WriteConfigIni(working, file, bodies);
    if (!result.Error.empty()) {
        result.Failed = true;
        return result;
    }

    // The whole header is taken over, TrayEnabled too: no page changes it,
    // but a copy left behind would make every later apply save again.
    saved.Profile = working.Profile;
    saved.TrayEnabled = working.TrayEnabled;
    saved.OSDEnabled = working.OSDEnabled;
    for (int g = 0; g < kGroupCount; ++g) {
        if (bodies & (1u << g))
            saved.Group[g] = working.Group[g];
        else
            saved.Group[g].WinKey = working.Group[g].WinKey;
    }
    if (driverHost)
        host.PostConfigChanged(driverHost);
    return result;
}

tagAPPLYRESULT ApplyConfigChecked(const tagCONFIGDATA& working, tagCONFIGDATA& saved)
{
    CWindowDriverHostLink link;
    return ApplyConfigChecked(working, saved, link, ConfigIniPath());
}

int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host, const std::wstring& file)
{
    const tagAPPLYRESULT result = ApplyConfigChecked(working, saved, host, file);
    return result.Failed ? 0 : result.Flags;
}

int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved)
{
    CWindowDriverHostLink link;
    return ApplyConfig(working, saved, link, ConfigIniPath());
}
