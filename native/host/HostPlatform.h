#pragma once
// The native build's answers to the platform calls that the windows-free
// logic makes. The programs get these from their Windows files (the tick
// count and debugger output from cfg/input/InputPlatform.cpp, the data folder
// from cfg/model/DataFolder.cpp, the macro writer from cfg/input/MacroFiles.cpp);
// here they are plain state that the native tests can set and read.
#include <cstdint>
#include <map>
#include <string>

#include "input/MacroEvent.h"

namespace host {

// What PlatformTickCount returns.
void SetTickCount(uint32_t ms);

// Every macro that WriteMacroFile was given, by name: the buffer as it was
// passed, with the count clamped to 0..80 as the file stores it.
const std::map<std::wstring, tagMACROBUFFER>& SavedMacros();
void ClearSavedMacros();
// Makes WriteMacroFile fail (and save nothing) until switched back.
void SetMacroWritesFail(bool fail);

} // namespace host
