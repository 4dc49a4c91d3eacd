// Entry point of the on-screen display program; it reads no command line.
#include "osd/OsdMainWindow.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    return RunOsd(instance);
}
