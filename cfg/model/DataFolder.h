#pragma once
// The two program-wide folders. The program folder holds what ships with the
// program (skins, help, the hook library, first-run defaults); the data
// folder holds everything the program writes. Both end in a backslash and are
// set once at start-up; tests point them at scratch folders.
#include <string>

// Folder of the running program's own file, with its drive.
const std::wstring& GetProgramFolder();
const std::wstring& GetDataFolder();

void SetProgramFolder(const std::wstring& folder);
void SetDataFolder(const std::wstring& folder);

// The roaming application-data folder + "Qarvo Strixon\", else the program
// folder.
void ResolveDataFolder();

// First run: when {data}config.ini is missing, create {data}Macros\ with its
// parents and copy config.ini and macrolist.ini from the program folder,
// never overwriting.
void SetUpDataFolder();
