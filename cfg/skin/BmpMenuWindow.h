#pragma once
// What the bitmap menu and its cascade share: their messages, the geometry
// of their rows, and the popup window that holds the item buttons.
#include <windows.h>

#include "skin/BitmapBtn.h"
#include "skin/BmpMenuItemList.h"
#include "win/Dialog.h"
#include "win/GdiplusSupport.h"

// Posted by a cascade to its menu when a sub-item is clicked:
// wParam = (top-level index << 16) | sub-item index, lParam = sub-item ID.
constexpr UINT WM_BMPMENU_SUBSELECT = WM_USER + 0x100;
// Posted by a menu to its owner when the user chooses:
// wParam = (top-level index << 16) | sub-item index,
// lParam = (top-level ID << 16) | sub-item ID; both low words are 0 for a
// top-level choice. Only the low 16 bits of an ID are reported.
constexpr UINT WM_BMPMENU_SELECT = WM_USER + 0x101;
// Posted by a menu to its owner when Escape is pressed in it, and by a
// cascade to its menu when Escape is pressed in the cascade: the receiver
// closes that level (the owner destroys the menu). wParam and lParam are 0.
constexpr UINT WM_BMPMENU_CANCEL = WM_USER + 0x102;

constexpr int BMPMENU_SHEET_COUNT = 4; // normal, over, down, disabled
using BmpMenuSheets = UniqueGpBitmap[BMPMENU_SHEET_COUNT];
// Cascade rows: 13 pixels high, one every 15 pixels from y = 1.
constexpr int BMPSUBMENU_ROW_PITCH = 15;
constexpr int BMPSUBMENU_ROW_HEIGHT = 13;
constexpr COLORREF BMPMENU_NORMAL_TEXT = 0xFFFFFF;  // white
constexpr COLORREF BMPMENU_LIT_TEXT = 0xC8C8C8;     // light grey
constexpr COLORREF BMPMENU_PRESSED_TEXT = 0x0000FF; // red

// --- Geometry and messages -------------------------------------------------
// Rectangle of top-level item `index` of `count` on a sheet of the given
// size: the sheet is cut into equal rows with one pixel free above and below
// each item.
RECT BmpMenuItemRect(int index, int count, int sheetWidth, int sheetHeight);
// Rectangle of cascade row `index` on a sub-item sheet of the given width,
// one row every pitch pixels from y = 1, two pixels lower than the pitch.
RECT BmpSubMenuItemRect(int index, int sheetWidth, int pitch = BMPSUBMENU_ROW_PITCH);
int BmpSubMenuHeight(int count, int pitch = BMPSUBMENU_ROW_PITCH);
// The cascade's row pitch: the menu's own row height, so the cascade lines
// up with its menu, when the sub-item sheet reaches the last row's bottom;
// the fixed 15 of older skins otherwise.
int BmpCascadePitch(int menuRowHeight, int count, int subSheetHeight);
// Top-left corner of the cascade of item `index`: right of the menu, or
// left of it when its right edge would pass screenWidth.
POINT BmpCascadePosition(POINT menu, int menuWidth, int rowHeight, int index, int subWidth, int screenWidth);
WPARAM BmpMenuSelectWParam(int topIndex, int subIndex);
LPARAM BmpMenuSelectLParam(int topID, int subID);

// What a bitmap menu and its cascade share: a modeless popup made from the
// menu template, up to 20 item buttons cut from four sheets, the background
// painted from the normal sheet, and no closing by Enter or Escape of their
// own: Escape asks the level above to close this one (WM_BMPMENU_CANCEL).
class CBmpMenuWindow : public CDialogBase {
public:
    int ItemCount() const { return m_itemCount; }
    HWND ItemWindow(int index) const;
    // Shows item index as the current choice (checked) and gives it the
    // keyboard focus, so the menu opens on what is chosen now; an index
    // outside the items marks none.
    void MarkCurrent(int index);
    bool PreTranslateMessage(MSG* msg) override;

protected:
    CBmpMenuWindow();
    // Modeless creation with the given parent, then shown.
    bool CreateAndShow(HWND parent);
    // Button `index` at rect, its images cut from the sheets at the same
    // rectangle, the caption centred in the menu's text colours.
    void CreateItem(int index, const RECT& rect, const BmpMenuSheets& sheets, const wchar_t* text);
    // Index of the item button with that window, or -1.
    int FindItem(HWND hwnd) const;
    void DestroyItems();
    // The sheet's size; 0 for a sheet without image.
    static int SheetWidth(Gdiplus::Bitmap* sheet);
    static int SheetHeight(Gdiplus::Bitmap* sheet);
    // The picture behind the buttons, scaled to the window.
    virtual Gdiplus::Image* Background() const = 0;
    // Where Escape pressed in this window is reported.
    virtual HWND CancelTarget() const = 0;

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CBitmapBtn m_items[BMPMENU_MAX_ITEMS];
    int m_itemCount = 0;
};
