#pragma once
// Macros that come in from a file (an imported macro or a whole set-up):
// whether each meets a macro of the same name, the name each is written
// under when the user keeps both, and the writing.
#include <string>
#include <vector>

#include "model/ConfigData.h"
#include "input/SetupFile.h"

enum class MacroArrival {
    New,   // no macro has the name
    Same,  // a macro of the name holds the same events: nothing to write
    Taken, // a macro of the name holds other events
};

// Compares with the macro files in Macros\ (names compare without case).
MacroArrival ArrivalOf(const tagSETUPMACRO& macro);

// Where each arriving macro goes: its own name, or with keepBoth a taken one
// under FreeMacroName of it ("Jump (2)"), free of taken, of every
// arrival's own name and of the names given to the arrivals before it. Empty for a Same one (nothing written)
// and for a taken one no free name could be found for.
std::vector<std::wstring> PlaceArrivals(const std::vector<tagSETUPMACRO>& macros,
                                        const std::vector<MacroArrival>& arrivals, bool keepBoth,
                                        std::vector<std::wstring> taken);

// Every programmable key of cfg that plays from plays to instead (names
// compare without case, as the macro files do).
void RenameMacroKeys(tagCONFIGDATA& cfg, const std::wstring& from, const std::wstring& to);

// Writes each macro whose place is not empty under that name (a file it
// replaces is kept as a version first). The names that could not be written
// are put in *failed.
void WriteArrivals(const std::vector<tagSETUPMACRO>& macros, const std::vector<std::wstring>& places,
                   std::vector<std::wstring>* failed);
