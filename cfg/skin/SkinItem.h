#pragma once
// One item of a skin file's item sections, "name,left,top,width,height,
// caption,flag", and the record it is parsed into.
#include <windows.h>

#include <string>

#include "SkinConstants.h"

struct tagSKINITEM {
    wchar_t szName[SKIN_NAME_LENGTH];       // label of the item, shown nowhere
    RECT rcItem;                            // client pixels of the window
    wchar_t szCaption[SKIN_CAPTION_LENGTH]; // text the control shows
    BOOL bChecked;                          // control starts latched
};

// Fills item from an item string and returns 1. The record is zero-filled
// first; the name is the text before the first comma, the rectangle the
// leading numbers after it, the caption always the second-to-last field and
// the item checked when "TRUE" occurs anywhere after the first comma. A
// name or caption longer than its field is cut to 39 or 99 characters.
int ParseSkinItem(const std::wstring& value, tagSKINITEM* item);
