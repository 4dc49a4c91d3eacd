#pragma once
// The two program-wide folders. The program folder holds what ships with the
// program (skins, help, the hook library, first-run defaults); the data
// folder holds everything the program writes. Both end in a backslash and are
// set once at start-up; tests point them at scratch folders.
#include <string>

#include "model/FileInPlace.h"

// Folder of the running program's own file, with its drive.
const std::wstring& GetProgramFolder();
const std::wstring& GetDataFolder();

void SetProgramFolder(const std::wstring& folder);
void SetDataFolder(const std::wstring& folder);

// The roaming application-data folder + "Qarvo Strixon\", else the program
// folder. An application-data folder so deep that the longest file the data
// folder can hold would not fit the platform's path limit counts as missing.
void ResolveDataFolder();

// The data folder for a given application-data folder (empty: none) and
// program folder: appData + "Qarvo Strixon\" when that fits, else the
// program folder. Both given with or without a trailing backslash.
std::wstring ChooseDataFolder(const std::wstring& appData, const std::wstring& program);

// True when folder (ending in a backslash) leaves room for the longest path
// below it that the program writes: a macro file of the longest name, with
// its scratch file during the write.
bool DataFolderFits(const std::wstring& folder);

// First run: when {data}config.ini is missing, create {data}Macros\ with its
// parents and copy config.ini and macrolist.ini from the program folder,
// never overwriting. Nothing is created for a data folder that does not fit
// (DataFolderFits), so no cut-off folder is ever made.
void SetUpDataFolder();

// Start-up, before anything is read: every file of the data folder, its
// Macros\ and its Profiles\ that an interrupted in-place write left
// damaged is put back from its recovery copy (see FileInPlace.h).
tagRECOVERYREPORT RecoverDataFolderFiles();
