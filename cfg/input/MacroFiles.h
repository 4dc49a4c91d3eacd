#pragma once
// Macro files ("Macros\" + name + ".ini" in the data folder), the one
// program-wide list of macro names found there, and the current macro.
//
// A macro name comes from the user or from a file name in the folder and
// becomes part of a path, so every operation that takes a name checks it with
// CheckMacroName first and touches no file for a refused name.
#include <string>
#include <vector>

#include "model/ConfigData.h"
#include "input/MacroEvent.h"
#include "input/MacroNames.h"

enum class MacroFileResult {
    Ok,
    NameRefused,
    Failed, // the file could not be written, read or deleted
};

// The file of a macro; empty for a refused name.
std::wstring MacroFilePath(const std::wstring& name);

bool MacroFileExists(const std::wstring& name);

// Writes "MacroFilePath", "Count" and the events block, then rescans the
// macro list. Creates the Macros folder when it has gone.
MacroFileResult WriteMacroFile(const std::wstring& name, const tagMACROBUFFER& buffer);

// Reads the events block into buffer.MacroEvents. MacroEventCount is left
// for the caller to recount from the events (RebuildEventList); an unreadable
// block leaves the buffer as it was and gives Failed.
MacroFileResult LoadMacroIntoEditor(const std::wstring& name, tagMACROBUFFER& buffer);

// Fills key.KeyInfo with the macro in the driver host's form and returns the
// number of events it was converted from, delays included: the file's
// "Count" (at most 80) plus the releases added for presses that had none, so
// the keyboard never keeps a key down after the macro. A file that cannot be
// read, or whose events block is unreadable, converts to an all-zero KeyInfo
// and gives 0, so stale events never reach the keyboard; a negative "Count"
// converts nothing and is returned as it is.
//
// KeyNumber rule: a key's KeyNumber is always this result for the KeyInfo it
// holds, and 0 whenever KeyInfo is all zero (no readable events, or a
// negative "Count"). AssignMacroToKey and RefreshMacroKeys both keep it.
int ConvertMacroToKeyInfo(const std::wstring& name, tagMACROKEY& key);

// Re-converts every macro key of the group that plays a named macro. A
// "Count" of -1 gives the key back its default function.
void RefreshMacroKeys(tagGROUPCONFIG& group);
// The same for every group of the record.
void RefreshMacroKeys(tagCONFIGDATA& cfg);

// Goes up with every macro file this program writes or deletes, so that a
// conversion made before can be known to be stale.
unsigned MacroFileChanges();

// Rebuilds the macro list from the folder, in the order the platform lists
// the files; every ".ini" is removed from each file name (case matters, so
// "B.INI" stays as it is). False when the folder cannot be read.
bool ScanMacroList();
const std::vector<std::wstring>& MacroList();

// The current macro is kept by name, so it survives every rescan.
const std::wstring& CurrentMacroName();
bool HasCurrentMacro();
// Index into the macro list; false (and no change) for an index outside it.
bool SetCurrentMacro(int index);
void SetCurrentMacroName(const std::wstring& name);
void ClearCurrentMacro();

// Deletes the named macro's file and rescans; when it was the current macro,
// the current macro is cleared. False when there is nothing to delete (no
// name, a refused name) or the file stays; the caller then leaves the page
// as it is.
bool DeleteMacro(const std::wstring& name);

enum class MacroMoveResult {
    Ok,
    NameRefused, // one of the names cannot be a macro file name
    Missing,     // no macro of the first name
    Exists,      // a macro of the second name is there already
    Failed,      // the platform refused; both files are as they were
};

// Renames the macro's file, first keeping a version of it under its old
// name, and rescans; the current macro follows. A change of case alone is a
// rename too. Nothing else is touched: the keys that play it are the
// caller's.
MacroMoveResult RenameMacroFile(const std::wstring& from, const std::wstring& to);
// A copy of the macro's file under the second name, and a rescan.
MacroMoveResult CopyMacroFile(const std::wstring& from, const std::wstring& to);

// DeleteMacro of the current macro; false without one or with an empty list.
bool DeleteCurrentMacro();
