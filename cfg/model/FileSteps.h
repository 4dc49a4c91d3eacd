#pragma once
// The steps that the replacing and the in-place writer share; not for other
// callers.
#include <windows.h>

#include <string>

struct tagFILESTAMP;

namespace filesteps {

// Writes every byte at the handle's position, within the test seam's limit;
// false with the reason in *code.
bool WriteAll(HANDLE h, const std::string& bytes, DWORD* code);

// "<step> <path>: <the system's words for code>".
std::wstring Failure(const wchar_t* step, const std::wstring& path, DWORD code);

// ReplaceFileContent; a file held by a reader is written in place only
// when inPlace is set.
std::wstring Replace(const std::wstring& path, const std::string& bytes, tagFILESTAMP* written, bool inPlace);

// A file now holds new content (see FileReplaceCount).
void CountWrite();

} // namespace filesteps
