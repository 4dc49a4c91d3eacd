#pragma once
// INI access shared by config.ini, profile, macro and skin files. Each call
// names the file by its full path and goes through the platform's
// private-profile functions; every write is followed by a flush of the
// profile cache, so the file on disk is complete after each single write.
//
// Text encoding: a file that does not exist yet is created as UTF-16LE with a
// byte-order mark before the first write, so names and paths in any script
// survive a save and a reload. A file that already exists keeps the encoding
// it has (the platform reads and writes ANSI and UTF-16LE files alike), so
// shipped or hand-edited 8-bit files stay readable by every peer.
#include <string>

#include "IniText.h"

// Whole-number value of the key. The value is read as text and its leading
// decimal number (optional sign, then digits) is taken, wrapped to 32 bits;
// a missing key, or a value that does not start with a number, gives def.
int ReadIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int def);

// At most 4095 characters of the key's value; def when the key is missing.
std::wstring ReadIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                           const std::wstring& def);

// A byte block written by WriteIniStruct: every byte as two hexadecimal
// digits followed by a checksum byte. The buffer is changed only when the
// whole block is readable (exact length, matching checksum); otherwise it is
// left as it was and the result is false.
bool ReadIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, void* buffer, unsigned size);

// "%d" of value.
bool WriteIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int value);
bool WriteIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key, const std::wstring& value);
bool WriteIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, const void* buffer,
                    unsigned size);
