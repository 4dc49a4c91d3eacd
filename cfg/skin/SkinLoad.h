#pragma once
// What every skinned window takes from its skin while it is being created
// besides its sheets: its buttons and its place; and the skinned background
// paint.
#include <windows.h>

#include <string>

#include "skin/BitmapBtn.h"
#include "win/GdiplusSupport.h"
#include "skin/SkinItem.h"
#include "skin/SkinSheets.h"

// Builds one skin button: creates it at the item's rectangle with control ID
// 0, cuts its four images from the sheets at that rectangle, sets its checked
// state and its caption (offset 0, centred). The caller adds its own
// settings afterwards.
bool CreateSkinButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets);
// What CreateSkinButton does after the creation, for a button whose window
// was made before its sheets were at hand.
void DressSkinButton(CBitmapBtn& button, const tagSKINITEM& item, const SkinSheets& sheets);

// Paints the skinned background: image scaled to the whole client area,
// through an off-screen bitmap and one BitBlt. For WM_PAINT.
void PaintSkinBackground(HWND window, Gdiplus::Image* image);
// The same drawing into a device context the caller owns (a memory DC, a
// buffer that more is drawn into).
void DrawSkinBackground(HDC dc, Gdiplus::Image* image, const RECT& client);
// The colour DrawSkinBackground paints at pt of client, drawn for that one
// pixel only: a colour picker asks at every mouse move. CLR_INVALID outside
// the client area or when nothing could be drawn.
COLORREF SkinBackgroundPixel(Gdiplus::Image* image, const RECT& client, POINT pt);

// Where a skinned window of the given size opens: at its owner's top-left
// corner (owner: the owner's window rectangle), moved only as far as it
// takes to lie on the owner's screen (screen: that monitor's rectangle), so
// it opens where the owner is and at the same place while the owner sits at
// the corner. Without an owner, at the screen's corner (0, 0).
POINT SkinWindowPosition(const RECT* owner, SIZE size, const RECT& screen);
