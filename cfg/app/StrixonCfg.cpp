// Entry point of the configuration program. No command line is read.
#include <windows.h>

#include "app/DTCfgApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CDTCfgApp app;
    return app.Run();
}
