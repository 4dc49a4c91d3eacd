#pragma once
// What the key and macro dialogs share: a skinned dialog base, the value
// fields and their number cap, and the inert caption buttons.
#include <string>

#include "BitmapBtn.h"
#include "ClrEdit.h"
#include "Dialog.h"
#include "GdiHandles.h"
#include "SkinLoad.h"

// A dialog that paints its skin's Main sheet as background and lets a press
// on its own surface move it, as a caption drag would.
class CSkinDialog : public CDialogBase {
public:
    using CDialogBase::CDialogBase;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // A left press on the surface, before the drag starts (pop-ups close).
    virtual void OnSurfacePressed() {}
    // Routes a click of the skin's OK or Cancel button to OnOK or OnCancel;
    // true when the command was one of them.
    bool RouteOkCancel(LPARAM lParam, const CBitmapBtn& ok, const CBitmapBtn& cancel);

    WindowSkin m_skin;
    // Dialogs that must stay where their owner put them turn the drag off.
    bool m_dragBySurface = true;
};

// Tahoma 13, weight 500: the font of the name and number fields.
UniqueFont CreateFieldFont();

// Creates a field at the skin item's rectangle with the font and a text limit.
// digitsOnly refuses every character but 0..9.
bool CreateValueField(CClrEdit& field, HWND parent, const tagSKINITEM& item, UINT id, int maxChars, bool digitsOnly,
                      HFONT font);

std::wstring WindowTextOf(HWND window);
// The field read as a decimal number; empty or unreadable text gives 0.
int ReadFieldNumber(HWND field);
// Keeps a number field at most 60000: a larger number is replaced in the
// field. Returns the (capped) number.
int CapNumberField(HWND field);

// A skin button that only shows its caption, in the same grey in every state.
bool CreateInertButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets);

// Shows the warning dialog with the text of a "WARNSTRING" key of the
// warning skin (def when the key is missing); returns its result.
INT_PTR ShowSkinWarning(HWND owner, int key, const std::wstring& def = std::wstring(), BOOL twoButtons = FALSE);

// True when a WM_COMMAND came from this skin button (they all have ID 0).
inline bool IsFrom(const CBitmapBtn& button, LPARAM lParam)
{
    return lParam != 0 && reinterpret_cast<HWND>(lParam) == button.Hwnd();
}
