#pragma once
// The skin load sequence that every skinned window runs while it is being
// created, and the skinned background paint.
#include <windows.h>

#include <string>

#include "BitmapBtn.h"
#include "GdiHandles.h"
#include "GdiplusSupport.h"
#include "SkinItem.h"

// The image names of a skin file's "Screen" section.
struct tagSKINSCREEN {
    std::wstring Mask;
    std::wstring Main;
    std::wstring Down;
    std::wstring Over;
    std::wstring Disabled;
};

// Reads "Mask", "Main", "Down", "Over" and the window's own disabled key
// ("Disabled" or "Disable"), in that order; missing keys read "".
tagSKINSCREEN ReadSkinScreen(const std::wstring& iniPath, const wchar_t* disabledKey);

// The four state sheets of one skin file: full-window pictures of the same
// size, each showing every control in one state.
struct SkinSheets {
    UniqueGpBitmap Main;
    UniqueGpBitmap Over;
    UniqueGpBitmap Down;
    UniqueGpBitmap Disabled;

    // Creates Main, Down, Over and Disabled from the skins folder, in that
    // order. Every sheet exists afterwards; a missing file gives one that
    // holds no image.
    void Load(const tagSKINSCREEN& screen);
    // Only Main outlives the building of the window.
    void ReleaseStateSheets();
    // Size of the Main sheet; 0 x 0 when it holds no image.
    SIZE MainSize() const;
};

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

// What a skinned window holds from its skin: the mask, the region made from
// it, and the sheets (Main for good, the other three while it is built).
//
// Use in the window's creation step, after the platform's default creation:
//     skin.Load(hwnd, SKIN_WARN, SKIN_KEY_DISABLE);           // steps 1-5
//     CreateSkinButton(ok, hwnd, skin.Item(section, 3), skin.Sheets());
//     ...                                                      // step 6
//     skin.Finish(hwnd);                                       // steps 7-8
// and skin.HandlePaintMessage() first thing in the window's handler.
class WindowSkin {
public:
    // Reads the skin file's "Screen" section, loads the mask and the four
    // sheets, and gives the window the Main sheet's size at the place
    // SkinWindowPosition gives for its owner.
    void Load(HWND window, const std::wstring& skinName, const wchar_t* disabledKey);
    // Drops the Over, Down and Disabled sheets, then shapes the window with
    // the region of its mask; without a region it stays rectangular.
    void Finish(HWND window);
    void Paint(HWND window) const { PaintSkinBackground(window, m_sheets.Main.get()); }
    // WM_PAINT paints the background, WM_ERASEBKGND erases nothing (the
    // paint covers everything); true when msg was one of them.
    bool HandlePaintMessage(HWND window, UINT msg, LRESULT* result) const;

    tagSKINITEM Item(const wchar_t* section, int key) const;
    const std::wstring& IniPath() const { return m_iniPath; }
    const SkinSheets& Sheets() const { return m_sheets; }
    HBITMAP Mask() const { return m_mask.Get(); }

private:
    std::wstring m_iniPath;
    SkinSheets m_sheets;
    UniqueBitmap m_mask;
};
