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

bool SameApp(const tagGROUPCONFIG& a, const tagGROUPCONFIG& b)
{
    return memcmp(a.App, b.App, sizeof a.App) == 0;
}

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
        if (!SameApp(saved.Group[g], working.Group[g]))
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
    saved.Group[g] = working.Group[g];
    // Of the other groups only what went to disk: every save writes their
    // WinKey, and an App chosen for them is written into their sections.
    for (int other = 0; other < kGroupCount; ++other) {
        if (other == g)
            continue;
        tagGROUPCONFIG& kept = saved.Group[other];
        const tagGROUPCONFIG& edited = working.Group[other];
        kept.WinKey = edited.WinKey;
        if (!SameApp(kept, edited)) {
            WriteIniString(file, GroupSection(other).c_str(), L"App", GetStringField(edited.App));
            memcpy(kept.App, edited.App, sizeof kept.App);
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
