#pragma once
// Which macro names are safe as file names, how two names compare, a free
// name for a copy, and the folder the names become files in.
//
// A macro name comes from the user or from a file name in the folder and
// becomes part of a path: every operation that takes a name checks it with
// CheckMacroName first. The checks take no file access.
#include <string>
#include <vector>

#include "model/ConfigData.h"

// Why a name cannot be a macro file name; Ok when it can.
enum class MacroNameCheck {
    Ok,
    Empty,
    TooLong,            // longer than a key record holds, or the path would not fit
    PathSeparator,      // '\\' or '/'
    DotName,            // "." or ".."
    Colon,              // drive letters and alternate streams
    InvalidCharacter,   // < > " | ? * or a control character
    ReservedDeviceName, // CON, NUL, COM1, ... with or without an extension
    TrailingDotOrSpace, // the platform would silently strip them
    LeadingSpace,       // config.ini's reader trims it, so the key would name another macro
};

// Longest name a programmable key's record can hold with its terminator.
constexpr size_t kMacroNameMaxLength = kMacroNameLength - 1;

MacroNameCheck CheckMacroName(const std::wstring& name);

// The sentence that tells the user which rule a refused name broke (empty
// for Ok), for the warning of the new-macro dialog.
std::wstring MacroNameRefusal(MacroNameCheck check);
// The same sentence for a name that is free of faults but already taken.
std::wstring MacroNameTakenText();
// Two macro names stand for one file: they compare without case, as file
// names do.
bool SameMacroName(const std::wstring& a, const std::wstring& b);

// A name that is none of `taken` (compared without case, as file names are):
// `wanted` itself when it is free, else "wanted (2)", "wanted (3)"..., the
// stem shortened so that the name still fits a key record. Duplicates and
// imports that keep both copies name the new one with it. Empty when `wanted`
// is refused by CheckMacroName or no number up to 999 is free.
std::wstring FreeMacroName(const std::wstring& wanted, const std::vector<std::wstring>& taken);

// Data folder + "Macros\".
std::wstring MacroFolder();
