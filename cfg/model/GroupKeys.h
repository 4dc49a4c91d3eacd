#pragma once
// The per-group keys that config.ini sections "GROUP0".."GROUP2" and the
// "GROUP" section of a profile file share, in the order in which they are
// read and written. Internal to the model.
#include <string>
#include <utility>
#include <vector>

#include "model/ConfigData.h"
#include "model/IniDocument.h"

// "WinKey", then the body.
void ReadGroupKeys(const CIniDocument& ini, const std::wstring& section, int group, tagGROUPCONFIG& out);
// "LedStage", the five intensity/pulsation pairs and "LedColor" (with the
// factory colour of group when missing). Nothing is range-checked.
void ReadLightingKeys(const CIniDocument& ini, const std::wstring& section, int group, tagGROUPCONFIG& out);

// Everything of the group but "WinKey" as key and value text, in the order
// of writing: lighting, "App", the key table and the six programmable keys.
// Strings go up to their terminator.
std::vector<std::pair<std::wstring, std::wstring>> GroupBodyValues(const tagGROUPCONFIG& in);
void WriteGroupBody(CIniDocument& ini, const std::wstring& section, const tagGROUPCONFIG& in);

// "GROUP%d".
std::wstring GroupSection(int group);
