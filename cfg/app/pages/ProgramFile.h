#pragma once
// The open-file dialog for a program to start, shared by the pages that
// assign one.
#include <windows.h>

#include <string>

// The chosen program's path; empty on cancel. Owned by owner, so that the
// page cannot change under it.
std::wstring ChooseProgramFile(HWND owner);
