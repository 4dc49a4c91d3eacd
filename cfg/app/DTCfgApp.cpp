#include "DTCfgApp.h"

#include <commctrl.h>

#include "AppConstants.h"
#include "DTCfgDlg.h"
#include "GdiHandles.h"
#include "GdiplusSupport.h"
#include "SecondStart.h"

int CDTCfgApp::Run()
{
    UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, kInstanceMutexName));
    // A second start shows the running window instead of a new one.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        BringRunningInstanceToFront();
        return 0;
    }
    INITCOMMONCONTROLSEX icc = {sizeof icc, 0xFF};
    InitCommonControlsEx(&icc);
    GdiplusSession gdiplus;
    {
        CDTCfgDlg dialog;
        dialog.DoModal(nullptr);
    }
    if (mutex)
        ReleaseMutex(mutex.Get());
    return 0;
}
