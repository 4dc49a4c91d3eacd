// The base of every skinned dialog and pop-up.
#include "skin/SkinDialog.h"

LRESULT CSkinDialog::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_skin.HandlePaintMessage(Hwnd(), msg, &result))
        return result;
    if (msg == WM_LBUTTONDOWN) {
        OnSurfacePressed();
        if (!m_dragBySurface)
            return 0;
        // The skinned windows have no caption; their whole surface is one.
        ReleaseCapture();
        SendMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, lParam);
        return 0;
    }
    return CDialogBase::WindowProc(msg, wParam, lParam);
}

bool CSkinDialog::RouteOkCancel(LPARAM lParam, const CBitmapBtn& ok, const CBitmapBtn& cancel)
{
    if (IsFrom(ok, lParam))
        OnOK();
    else if (IsFrom(cancel, lParam))
        OnCancel();
    else
        return false;
    return true;
}
