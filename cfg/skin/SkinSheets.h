#pragma once
// A skin file's "Screen" section and the four state sheets it names.
#include <windows.h>

#include <string>

#include "win/GdiplusSupport.h"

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
