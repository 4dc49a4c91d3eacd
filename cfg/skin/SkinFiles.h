#pragma once
// Where skins live and how their files are read.
#include <string>

#include "skin/SkinItem.h"

// The program folder followed by "skins\".
std::wstring GetSkinFolder();
// The skin file of a skin name given without extension.
std::wstring GetSkinIniPath(const std::wstring& skinName);
// Skins folder + the file name exactly as the skin file gives it.
std::wstring GetSkinImagePath(const std::wstring& imageName);

// Reads item `key` (a decimal number) of a section and parses it; a missing
// file, section or key gives the all-zero item.
tagSKINITEM ReadSkinItem(const std::wstring& iniPath, const wchar_t* section, int key);
// A text of a text section ("BUTTONSTRING", "WARNSTRING", ...); def when
// missing.
std::wstring ReadSkinText(const std::wstring& iniPath, const wchar_t* section, int key,
                          const std::wstring& def = std::wstring());
