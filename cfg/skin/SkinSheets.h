#pragma once
// A skin file's "Screen" section and the four state sheets it names.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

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

// The looks of the state sheets, in the order the controls take them.
enum SheetLook { SHEET_LOOK_NORMAL, SHEET_LOOK_OVER, SHEET_LOOK_DOWN, SHEET_LOOK_DISABLED, SHEET_LOOK_COUNT };

// The four state sheets of one skin file: full-window pictures of the same
// size, each showing every control in one state.
//
// Either all four are loaded at once (Load), or Main alone (LoadMain) and
// the other three one at a time afterwards (LoadStatesInTurn): each window-
// sized picture and its decoder cost about two of its size, and a page's
// controls keep only their own parts of them. While the three are still to
// come, a control dressed from the sheets asks for its parts with Later.
struct SkinSheets {
    using CutFn = std::function<void(SheetLook look, Gdiplus::Bitmap* sheet)>;

    UniqueGpBitmap Main;
    UniqueGpBitmap Over;
    UniqueGpBitmap Down;
    UniqueGpBitmap Disabled;

    // Creates Main, Down, Over and Disabled from the skins folder, in that
    // order. Every sheet exists afterwards; a missing file gives one that
    // holds no image.
    void Load(const tagSKINSCREEN& screen);
    // Creates Main; the other three are to come.
    void LoadMain(const tagSKINSCREEN& screen);
    // Loads Over, Down and Disabled one after the other; each is given to
    // every cut asked for with Later, then dropped before the next. The cuts
    // are forgotten afterwards. over, when given, is the Over sheet loaded
    // already (while the controls were dressed, say).
    void LoadStatesInTurn(const tagSKINSCREEN& screen, UniqueGpBitmap over = UniqueGpBitmap());
    // True between LoadMain and LoadStatesInTurn.
    bool StatesToCome() const { return m_statesToCome; }
    // Runs cut with each of Over, Down and Disabled once it is loaded. The
    // sheets are read only to the controls that ask; the list of what they
    // ask for is the sheets' own.
    void Later(CutFn cut) const { m_later.push_back(std::move(cut)); }
    // Only Main outlives the building of the window.
    void ReleaseStateSheets();
    // Size of the Main sheet; 0 x 0 when it holds no image.
    SIZE MainSize() const;

private:
    bool m_statesToCome = false;
    mutable std::vector<CutFn> m_later;
};
