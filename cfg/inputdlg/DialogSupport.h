#pragma once
// What the key and macro dialogs share beyond the skinned dialog base: the
// value fields and their number cap, the inert caption buttons and the
// warning with a text of the warning skin.
#include <string>

#include "skin/BitmapBtn.h"
#include "skin/ClrEdit.h"
#include "winbase/GdiHandles.h"
#include "skin/SkinDialog.h"
#include "skin/SkinLoad.h"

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
