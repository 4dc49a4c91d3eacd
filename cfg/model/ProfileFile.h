#pragma once
// Profile files: one group of the record in section "GROUP", for export from
// any group and import into any group. They carry no group number and no
// header.
#include <string>
#include <vector>

#include "model/ConfigData.h"

// {data}Profiles\, where the export and import dialogs open.
std::wstring ProfileFolder();

// Reads every key of the group with its import default; a missing "LedColor"
// gives the factory colour of group, the group the file is imported into.
// Values are stored as read (not sanitised); strings longer than their field
// are cut to fit, and a missing or malformed "KeyInfo%d" leaves that field.
// section: kProfileFileGroup for the profile file's "GROUP", or 0..2 for
// "GROUP0".."GROUP2" of a whole set-up (or of config.ini itself).
constexpr int kProfileFileGroup = -1;
void ReadProfileFile(const std::wstring& path, int group, tagGROUPCONFIG& out, int section = kProfileFileGroup);

// The sections a file offers to the profile import: {kProfileFileGroup} for a
// profile file, the numbers of the groups a set-up holds, nothing for a file
// that holds no profile at all (which must not be read as one: every key
// would take its default).
std::vector<int> ProfileSectionsIn(const std::wstring& path);

// Writes the group's keys into the file, keeping every other section and key
// the file already holds; the file is composed whole and replaced in one
// step. False with the reason in *error when it could not be written (the
// file is then as it was).
bool WriteProfileFile(const std::wstring& path, const tagGROUPCONFIG& in, std::wstring* error = nullptr);
