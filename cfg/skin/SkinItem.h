#pragma once
// One item of a skin file's item sections, "name,left,top,width,height,
// caption,flag", and the record it is parsed into. The parser is plain text
// work: only the record's two platform types come from windows.h, and the
// native sanitizer build gets the same layout without it.
#include <string>

#ifdef _WIN32
#include <windows.h>

// The skin code that reads items also uses the layer's other constants.
#include "skin/SkinConstants.h"
// The windows hand the rectangle straight to the platform's functions.
using SKINRECT = RECT;
using SKINBOOL = BOOL;
#else
#include <cstdint>
struct SKINRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
using SKINBOOL = int;
#endif

constexpr int SKIN_NAME_LENGTH = 40;     // szName, with its NUL
constexpr int SKIN_CAPTION_LENGTH = 100; // szCaption, with its NUL
constexpr wchar_t SKIN_CHECKED_WORD[] = L"TRUE";

struct tagSKINITEM {
    wchar_t szName[SKIN_NAME_LENGTH];       // label of the item, shown nowhere
    SKINRECT rcItem;                        // client pixels of the window
    wchar_t szCaption[SKIN_CAPTION_LENGTH]; // text the control shows
    SKINBOOL bChecked;                      // control starts latched: 1, else 0
};

// Fills item from an item string and returns 1. The record is zero-filled
// first; the name is the text before the first comma, the rectangle the
// leading numbers after it, the caption always the second-to-last field and
// the item checked when "TRUE" occurs anywhere after the first comma. A
// name or caption longer than its field is cut to 39 or 99 characters.
int ParseSkinItem(const std::wstring& value, tagSKINITEM* item);
