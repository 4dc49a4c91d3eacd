#pragma once
// How tests and scripts talk to the driver-host simulator, besides its command
// line. See README.md beside this file for the log format.
#include <cstddef>
#include <cstdint>

// WM_COPYDATA with this dwData carries one command as UTF-16 text (no
// terminator needed): "profile N" or "lighting KEY=VALUE[,KEY=VALUE...]".
// The reply is 1 when the command was carried out, 0 when it was refused.
constexpr uintptr_t kSimCommandTag = 0x314D4953; // "SIM1"
constexpr size_t kSimMaxCommandBytes = 1024;

// Posted with wParam = an id; the simulator logs "MARK id=<id>". Posted
// messages keep their order, so a mark posted after a WM_CFG_CHANGED shows
// that every earlier message has been handled.
constexpr unsigned WM_SIM_MARK = 0x8001; // WM_APP + 1

constexpr wchar_t kSimWindowClass[] = L"StrixonDriveHostSim";
