#pragma once
// The text forms that INI values take, read and written without the
// platform: the leading number of an integer value and the hexadecimal byte
// block of the structure functions. They give the platform's answers (Wine
// tests hold them against the platform's calls) and need no windows.h, so
// they are tested and fuzzed natively too.
#include <string>

// Parses the leading decimal number of text the way ReadIniInt does (spaces
// and tabs, an optional sign, then digits, wrapped to 32 bits); false when
// text does not start with one.
bool ParseLeadingInt(const std::wstring& text, int* value);

// Decodes a byte block as ReadIniStruct accepts it: exactly two hexadecimal
// digits (either case) per byte, then two for the checksum, the low byte of
// the sum of all bytes. The buffer is changed only when the whole block is
// valid; otherwise it is left as it was and the result is false.
bool DecodeIniStruct(const std::wstring& text, void* buffer, unsigned size);

// The structure writer's text for a byte block: two upper-case hexadecimal
// digits per byte, then the low byte of their sum.
std::wstring EncodeIniStruct(const void* buffer, unsigned size);
