// The application object: single instance, platform start-up, the main window's run and the exit code.
#include "app/DTCfgApp.h"

#include "app/model/AppConstants.h"
#include "winbase/ComApartment.h"
#include "app/DTCfgDlg.h"
#include "app/model/FeedbackText.h"
#include "winbase/GdiHandles.h"
#include "win/GdiplusSupport.h"
#include "app/SecondStart.h"
#include "skin/SkinFiles.h"

int CDTCfgApp::Run()
{
    UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, kInstanceMutexName));
    // A second start shows the running window instead of a new one.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        BringRunningInstanceToFront();
        return 0;
    }
    // The window's thread stays in COM for its life: the picture loader
    // would otherwise set COM up and tear it down again for every picture.
    const CComApartment com;
    GdiplusSession gdiplus;
    // What must happen at the end, whichever way it comes; nothing is
    // written.
    auto finish = [&] {
        if (mutex)
            ReleaseMutex(mutex.Get());
        gdiplus.Shutdown();
    };
    bool skinUnusable = false;
    {
        EditModel model;
        CDTCfgDlg dialog(model);
        // Closing ends the process from the window: the exit frees the
        // window's few hundred controls and their images at once, which
        // destroying them one by one first would take half a second. The
        // images are never touched after GDI+ is shut down.
        dialog.SetEndHandler([&](INT_PTR) {
            finish();
            ExitProcess(0);
        });
        dialog.DoModal(nullptr);
        skinUnusable = dialog.SkinUnusable();
    }
    finish();
    if (skinUnusable) {
        // The platform's own box: the skin cannot draw one of its own.
        MessageBoxW(nullptr, UnusableSkinText(GetSkinFolder()).c_str(), kUnusableSkinTitle,
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return kUnusableSkinExitCode;
    }
    return 0;
}
