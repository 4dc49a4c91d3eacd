// The few platform services the input logic needs, behind plain functions.
#include "input/InputPlatform.h"

#include <windows.h>

uint32_t PlatformTickCount()
{
    return GetTickCount();
}

void DebugOutput(const char* text)
{
    OutputDebugStringA(text);
}
