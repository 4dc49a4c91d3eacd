#pragma once
// Single-key INI access shared by config.ini, profile, macro and skin files,
// for callers that ask for a key or two at a time. Each call names the file
// by its full path. Reads are answered from the file parsed once and kept
// while its size and time stamp stay the same and this process replaced no
// file since (the platform's own profile functions check the file at every
// call as well); while the stamp is too recent to prove anything (another
// program's write within the same tick of the file system's clock leaves
// it as it was), the file's bytes are read and compared with the kept ones.
// A write composes the whole file and replaces it in one step, so the file
// on disk is complete after each write.
// Callers that read or write many keys load a CIniDocument themselves.
//
// Text encoding: a file that does not exist yet (or is empty) is created as
// UTF-16LE with a byte-order mark, so names and paths in any script survive
// a save and a reload. A file that already exists keeps the encoding it has,
// so shipped or hand-edited 8-bit files stay readable by every peer.
#include <string>

#include "model/FileReplace.h"
#include "model/IniDocument.h"
#include "model/IniText.h"

// Whole-number value of the key. The value is read as text and its leading
// decimal number (optional sign, then digits) is taken, wrapped to 32 bits;
// a missing key, or a value that does not start with a number, gives def.
int ReadIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int def);

// At most 4095 characters of the key's value; def when the key is missing.
std::wstring ReadIniString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                           const std::wstring& def);

// A byte block as EncodeIniStruct writes it: every byte as two hexadecimal
// digits followed by a checksum byte. The buffer is changed only when the
// whole block is readable (exact length, matching checksum); otherwise it is
// left as it was and the result is false.
bool ReadIniStruct(const std::wstring& file, const wchar_t* section, const wchar_t* key, void* buffer, unsigned size);

// "%d" of value. The write is false when the file could not be read or
// replaced (it is then as it was).
bool WriteIniInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int value);

// For a caller that reads or changes many keys of one file: a copy of the
// file's document, from what this process last read or wrote there while the file
// still holds it (see above), else read now. False when the file
// exists but cannot be read (the reason in *error, and doc empty); a missing
// file gives an empty document.
bool LoadIniDocumentCached(const std::wstring& file, CIniDocument* doc, std::wstring* error = nullptr);
// SaveIniDocument, after which the document is kept as the file's content,
// so that the next read or write of the file need not read it again.
std::wstring SaveIniDocumentCached(CIniDocument doc, const std::wstring& file);
