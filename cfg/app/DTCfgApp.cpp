#include "DTCfgApp.h"

#include <commctrl.h>

#include "AppConstants.h"
#include "DTCfgDlg.h"
#include "GdiHandles.h"
#include "GdiplusSupport.h"

int CDTCfgApp::Run()
{
    UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, kInstanceMutexName));
    // A second instance ends silently; the first one is not disturbed.
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;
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
