#include "ConfigApply.h"

#include <cstring>

#include "ConfigIni.h"
#include "ConfigRecord.h"
#include "GroupKeys.h"
#include "IniAccess.h"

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

namespace {

// Edits of the groups that are not current: the change flags only look at
// the current group, but the group page edits all three, and an OK right
// after such an edit would otherwise end the program with the edit unsaved.
int OtherGroupChanges(const tagCONFIGDATA& saved, const tagCONFIGDATA& working, int current)
{
    int flags = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        if (g == current)
            continue;
        if (saved.Group[g].WinKey != working.Group[g].WinKey)
            flags |= CFGCHG_WINKEY;
        if (memcmp(saved.Group[g].App, working.Group[g].App, sizeof saved.Group[g].App) != 0)
            flags |= CFGCHG_APP;
    }
    return flags;
}

} // namespace

int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host, const std::wstring& file)
{
    HWND driverHost = host.FindDriverHost();
    const int g = SafeGroupIndex(working.Profile);
    const int flags = GetConfigChanges(saved, working) | OtherGroupChanges(saved, working, g);
    if (flags == 0)
        return 0;
    WriteConfigIni(working, file);
    // The whole header is taken over, TrayEnabled too: no page changes it,
    // but a copy left behind would make every later apply save again.
    saved.Profile = working.Profile;
    saved.TrayEnabled = working.TrayEnabled;
    saved.OSDEnabled = working.OSDEnabled;
    memcpy(&saved.Group[g], &working.Group[g], sizeof saved.Group[g]);
    // Of the other groups only what went to disk: every save writes their
    // WinKey, and an App chosen for them is written into their sections.
    for (int other = 0; other < kGroupCount; ++other) {
        if (other == g)
            continue;
        saved.Group[other].WinKey = working.Group[other].WinKey;
        if (memcmp(saved.Group[other].App, working.Group[other].App, sizeof saved.Group[other].App) != 0) {
            WriteIniString(file, GroupSection(other).c_str(), L"App", GetStringField(working.Group[other].App));
            memcpy(saved.Group[other].App, working.Group[other].App, sizeof saved.Group[other].App);
        }
    }
    if (driverHost)
        host.PostConfigChanged(driverHost);
    return flags;
}

int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved)
{
    CWindowDriverHostLink link;
    return ApplyConfig(working, saved, link, ConfigIniPath());
}
