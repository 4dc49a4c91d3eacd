#pragma once
// The per-group keys that config.ini sections "GROUP0".."GROUP2" and the
// "GROUP" section of a profile file share, in the order in which they are
// read and written. Internal to the model.
#include <string>

#include "ConfigData.h"

// "WinKey", then ReadGroupBody.
void ReadGroupKeys(const std::wstring& file, const std::wstring& section, int group, tagGROUPCONFIG& out);
// "LedStage", the five intensity/pulsation pairs and "LedColor" (with the
// factory colour of group when missing). Nothing is range-checked.
void ReadLightingKeys(const std::wstring& file, const std::wstring& section, int group, tagGROUPCONFIG& out);

// Everything of the group but "WinKey": lighting, "App", the key table and the
// six programmable keys. Strings are written up to their terminator.
void WriteGroupBody(const std::wstring& file, const std::wstring& section, const tagGROUPCONFIG& in);

// "GROUP%d".
std::wstring GroupSection(int group);
