#pragma once
// config.ini in the data folder: the whole record, key by key. The driver
// host reads the same file, so key names, sections and value forms are fixed.
// Each read parses the file once; each write composes the new file in memory
// and replaces the old one in one step (see FileReplace.h).
#include <string>

#include "model/ConfigData.h"
#include "model/IniDocument.h"

// {data}config.ini.
std::wstring ConfigIniPath();

// Reads every key into cfg (prepared by InitConfigData); a missing key gives
// its default, and no range is checked (SanitizeConfigData follows). Strings
// longer than their field are cut to fit with their terminator.
void ReadConfigIni(tagCONFIGDATA& cfg, const std::wstring& file);
void ReadConfigIni(tagCONFIGDATA& cfg);
void ReadConfigIni(tagCONFIGDATA& cfg, const CIniDocument& ini);

// Puts into ini the header, the "WinKey" of all three groups and then the
// whole body of each group whose bit (1 << group) is in groups, in that
// order; everything else the document holds stays.
void PutConfigKeys(CIniDocument& ini, const tagCONFIGDATA& cfg, unsigned groups);

// Writes the header, the "WinKey" of all three groups and then the whole
// current group; the other groups' keys and every key this program does not
// know stay as the file holds them. The file is complete when this returns,
// and nothing is written when it already held every value. A Profile outside
// 0..2 is written as it stands, with group 0 as the current group
// (SafeGroupIndex). Empty on success, else the reason, and the file is as it
// was.
std::wstring WriteConfigIni(const tagCONFIGDATA& cfg, const std::wstring& file);
std::wstring WriteConfigIni(const tagCONFIGDATA& cfg);
// The same with the body of each group whose bit is in groups (see
// PutConfigKeys) in place of the current group's.
std::wstring WriteConfigIni(const tagCONFIGDATA& cfg, const std::wstring& file, unsigned groups);

// What the driver host wrote into config.ini itself. "Profile" as read
// (default 0, unsanitised).
int32_t ReadHostProfile(const std::wstring& file);
// The lighting keys of the group the driver host has as its current one
// (the file's "Profile", group 0 for one outside 0..2) into that group of
// out, as read; the other fields of out stay. Returns that group.
int ReadHostLighting(const std::wstring& file, tagCONFIGDATA& out);
