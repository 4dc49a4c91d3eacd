#pragma once
// The skin load sequence that every skinned window runs while it is being
// created.
#include <windows.h>

#include <string>

#include "winbase/GdiHandles.h"
#include "skin/SkinItem.h"
#include "skin/SkinLoad.h"

// What a skinned window holds from its skin: the mask, the region made from
// it, and the sheets (Main for good, the other three while it is built).
//
// Use in the window's creation step, after the platform's default creation:
//     skin.Load(hwnd, SKIN_WARN, SKIN_KEY_DISABLE);           // steps 1-5
//     CreateSkinButton(ok, hwnd, skin.Item(section, 3), skin.Sheets());
//     ...                                                      // step 6
//     skin.Finish(hwnd);                                       // steps 7-8
// and skin.HandlePaintMessage() first thing in the window's handler.
// The gap between a dialog opened beside what it edits and that thing; a
// menu hangs from it without one.
constexpr int kBesideGap = 4;
// Where a window of size opens beside anchor (screen coordinates), within
// the work area of owner's monitor (of the anchor's without an owner).
POINT PositionBeside(HWND owner, const RECT& anchor, SIZE size, int gap);

class WindowSkin {
public:
    // A window that edits one thing on screen opens beside it instead (screen
    // coordinates); set before Load.
    void SetAnchor(const RECT& anchor)
    {
        m_anchor = anchor;
        m_anchored = true;
    }
    // Reads the skin file's "Screen" section, loads the mask and the four
    // sheets, and gives the window the Main sheet's size at the place
    // SkinWindowPosition gives for its owner, clear of the part the owner
    // keeps clear (KeepClear.h), or beside its anchor.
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
    RECT m_anchor = {};
    bool m_anchored = false;
};
