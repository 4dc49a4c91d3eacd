#pragma once
// The platform services that the input logic uses, behind plain functions so
// that the logic files build without windows.h. InputPlatform.cpp has the
// program's versions; the native sanitizer build links its own.
#include <cstdint>

// The system's millisecond tick count.
uint32_t PlatformTickCount();

// One line (with its own "\n") to the debugger output.
void DebugOutput(const char* text);
