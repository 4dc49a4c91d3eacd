#pragma once
// The configuration program's application object.
#include <windows.h>

// Guarantees one running instance, starts the common controls and GDI+, and
// runs the main window modally; the process ends when the window closes.
// Nothing is written at exit.
class CDTCfgApp {
public:
    // The process exit code: 0 however the window was closed (OK, cancel or
    // close), and 0 for a second instance; the window's result is not passed
    // on. A skin that gives no usable window is named in a message box, and
    // the code is kUnusableSkinExitCode.
    int Run();
};
