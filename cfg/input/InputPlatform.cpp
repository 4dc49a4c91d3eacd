#include "InputPlatform.h"

#include <windows.h>

uint32_t PlatformTickCount()
{
    return GetTickCount();
}

void DebugOutput(const char* text)
{
    OutputDebugStringA(text);
}
