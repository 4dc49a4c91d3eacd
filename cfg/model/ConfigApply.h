#pragma once
// Saving the working copy and telling the driver host. The driver host is
// another process found by its window title; the lookup and the post sit
// behind IDriverHostLink so that tests can watch them.
#include <windows.h>

#include <string>

#include "ConfigData.h"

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

// Saves the working copy when it differs from the saved copy: writes file,
// brings the saved copy's header and current group up to date,
// then posts to the driver host if it was found. The host is looked up at
// every call and the post comes only after the last key is on disk. A
// Windows-key toggle or program chosen for another group also leads to a
// save (of those keys only), so that OK never drops it. Returns the change
// flags (0: nothing written, nothing posted).
int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved, IDriverHostLink& host, const std::wstring& file);
// The same with the real link and {data}config.ini.
int ApplyConfig(const tagCONFIGDATA& working, tagCONFIGDATA& saved);
