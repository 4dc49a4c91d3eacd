#pragma once
// What the main window remembers to show what is not yet saved and what the
// last action did.
#include <cstdint>
#include <string>

#include "ConfigData.h"

struct tagFRAMEFEEDBACK {
    // The working copy as last seen: a difference is an edit, which clears
    // the status line.
    tagCONFIGDATA SeenWorking = {};
    tagCONFIGDATA SeenSaved = {};
    bool Started = false;
    // The macro page held an unsaved edit at the last look.
    bool MacroDirty = false;
    // What Apply, the tabs and the group buttons show now, to change them
    // only when that changes.
    int ApplyShown = -1;
    unsigned MarkedPages = ~0u;
    unsigned MarkedGroups = ~0u;
    bool Closing = false;
    // The last apply could not write config.ini: OK keeps the window open.
    bool ApplyFailed = false;
};
