#pragma once
// The start-up look at config.ini, after the recovery of interrupted writes
// and before anything is read from it.
#include <windows.h>

#include <string>

// A config.ini that is there but unreadable or cut short is not silently
// read as defaults: the user is told, and offered the newest whole version
// kept in Backups\ (a skinned question owned by owner). What the status line
// should say afterwards; empty for a whole file.
std::wstring CheckConfigAtStart(HWND owner);
