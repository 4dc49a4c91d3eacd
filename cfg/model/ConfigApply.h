#pragma once
// Saving the working copy and telling the driver host. The driver host is
// another process found by its window title; the lookup and the post sit
// behind IDriverHostLink so that tests can watch them.
#include <windows.h>

#include <string>

#include "model/ConfigData.h"

// How apply reaches the driver host.
class IDriverHostLink {
public:
    virtual ~IDriverHostLink() = default;
    // The driver host's window, or null when it is not running.
    virtual HWND FindDriverHost() = 0;
    // Tells it that config.ini is complete and should be reloaded.
    virtual void PostConfigChanged(HWND host) = 0;
};

// The real link: the top-level window titled "Qarvo_Strixon_GamingKeyboardHid"
// (any class), posted WM_CFG_CHANGED under the wait cursor without waiting.
class CWindowDriverHostLink final : public IDriverHostLink {
public:
    HWND FindDriverHost() override;
    void PostConfigChanged(HWND host) override;
};

// What one apply did, for the caller to show.
struct tagAPPLYRESULT {
    int Flags = 0;          // CFGCHG_ flags of what differed; 0: nothing to save, nothing written or posted
    bool Failed = false;    // the write failed: file and saved copy as they were, nothing posted
    bool HostFound = false; // the driver host was running (and, after a save, was told)
    std::wstring Error;     // why it failed, in words for the user; empty otherwise
    // Why the file replaced was not kept as an earlier version (FileVersions.h);
    // the save went on all the same.
    std::wstring VersionError;
};

// Saves every group that differs from the saved copy: the header, the
// "WinKey" of all three groups, the whole current group and the whole body of
// every other group that differs in more than its Windows-key toggle. The new
// config.ini is composed in memory from the current one and replaces it in
// one step; only then is the driver host (looked up at every call) told, once.
// The file it replaces is first kept in the Backups\ folder beside it.
// The saved copy takes the header, every WinKey, the current group and each
// written group, and only after the file is on disk.
tagAPPLYRESULT ApplyConfigChecked(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host,
                                  const std::wstring& file);
// The same with the real link and {data}config.ini.
tagAPPLYRESULT ApplyConfigChecked(const tagCONFIGDATA& working, tagCONFIGDATA& saved);

// ApplyConfigChecked's Flags; 0 as well when the write failed (nothing was
// saved).
int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host, const std::wstring& file);
int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved);
