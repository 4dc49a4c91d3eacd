#pragma once
// Making a page's controls from the rows of its item table, and what their
// painting shares.
#include <functional>
#include <memory>
#include <string>

#include "skin/BitmapBtn.h"
#include "skin/BmpMenu.h"
#include "app/MainSkinItems.h"
#include "skin/SkinLoad.h"

// The skin item behind control n of a row: read from the skin file, or for
// the rows that need none, the rectangle the window gives them.
tagSKINITEM ReadRowItem(const tagMAINSKINITEM& row, int n, const std::wstring& ini);
// The skin section a row reads, or null.
const wchar_t* RowSectionName(SkinSection section);
// A button with its caption and the row's look, or one that shows only its
// images. An item of no size gets no window; the button still keeps its
// caption.
void MakeRowButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets,
                   const tagBUTTONLOOK* look);
// The same in two steps: the window, which needs no sheet, then its images,
// caption and look once the sheets are decoded.
void CreateRowButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item);
void DressRowButton(CBitmapBtn& button, const tagSKINITEM& item, const SkinSheets& sheets, const tagBUTTONLOOK* look);
// How a control drawing many captions writes item's caption in the row's
// look, as MakeRowButton's button would.
tagCAPTIONLOOK CaptionLook(const tagSKINITEM& item, const tagBUTTONLOOK& look);
// Calls make(row, index, item) for every control of the rows, in order.
void ForEachRowItem(const tagMAINSKINITEM* rows, size_t count, const std::wstring& ini,
                    const std::function<void(const tagMAINSKINITEM&, int, const tagSKINITEM&)>& make);
// Fills rc with one colour through the DC's own brush: painting makes no
// brush of its own.
void FillSolid(HDC dc, const RECT& rc, COLORREF color);
// A skinned menu at a screen point from the sheets <sheets>_n.png, _o and
// _d of the skins folder, its item list emptied for the caller to fill.
std::unique_ptr<CBmpMenu> NewPageMenu(POINT at, const wchar_t* sheets);
