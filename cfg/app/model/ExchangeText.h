#pragma once
// What the main window says when it exports or imports the whole set-up or
// one macro: the lines of the import's question and the status texts.
#include <string>
#include <vector>

#include "input/MacroArrivals.h"
#include "input/SetupFile.h"

// The import's question, one line for each thing it changes: each
// difference of the settings (differences as DescribeDifferences gives
// them, apart by semicolons), then each macro the file brings and whether
// one of its name exists, then what the file held that is left out.
std::vector<std::wstring> SetupImportLines(const std::wstring& differences, const std::vector<tagSETUPMACRO>& macros,
                                           const std::vector<MacroArrival>& arrivals,
                                           const std::vector<std::wstring>& skipped);

// Why a file is not loaded as a set-up; empty for a file that is.
std::wstring SetupRefusalText(SetupFileStatus status, const std::wstring& error, const std::wstring& path);

// The names of the arrivals that meet a macro of their name, for the
// keep-both-or-replace question: "Jump", "Boss" and "Run".
std::wstring TakenNamesText(const std::vector<tagSETUPMACRO>& macros, const std::vector<MacroArrival>& arrivals);

// What an import did with the macros: "2 macros added, "Jump" kept as
// "Jump (2)", "Boss" replaced"; empty when it wrote none.
std::wstring ArrivalsDoneText(const std::vector<tagSETUPMACRO>& macros, const std::vector<MacroArrival>& arrivals,
                              const std::vector<std::wstring>& places, const std::vector<std::wstring>& failed);
