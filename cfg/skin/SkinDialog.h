#pragma once
// The base of every skinned dialog and pop-up.
#include "skin/BitmapBtn.h"
#include "win/Dialog.h"
#include "skin/WindowSkin.h"

// A dialog that paints its skin's Main sheet as background and, unless it
// turns that off, lets a press on its own surface move it as a caption drag
// would. The derived dialog loads m_skin in its creation step (OnCreate) and
// builds its buttons from it; painting is the base's.
class CSkinDialog : public CDialogBase {
public:
    using CDialogBase::CDialogBase;

    // The dialog edits what lies at anchor (screen coordinates): it opens
    // beside it, never over it where the screen has room. Set before it is
    // shown; without it the dialog opens at its owner's corner.
    void OpenBeside(const RECT& anchor) { m_skin.SetAnchor(anchor); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // A modal dialog gives its first control the focus. A modeless one is a
    // pop-up that its owner shows without activation, so it takes no focus
    // here either: the focus would activate it while still hidden, and the
    // owner's next focus change would then raise the owner over it.
    BOOL OnInitDialog() override { return IsModal() ? TRUE : FALSE; }
    // A left press on the surface, before the drag starts (pop-ups close).
    virtual void OnSurfacePressed() {}
    // Routes a click of the skin's OK or Cancel button to OnOK or OnCancel;
    // true when the command was one of them.
    bool RouteOkCancel(LPARAM lParam, const CBitmapBtn& ok, const CBitmapBtn& cancel);

    WindowSkin m_skin;
    // Dialogs that must stay where their owner or their skin put them turn
    // the drag off.
    bool m_dragBySurface = true;
};

// True when a WM_COMMAND came from this skin button (they all have ID 0).
inline bool IsFrom(const CBitmapBtn& button, LPARAM lParam)
{
    return lParam != 0 && reinterpret_cast<HWND>(lParam) == button.Hwnd();
}
