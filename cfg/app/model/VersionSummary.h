#pragma once
// What a kept version or an imported set-up would change in the window's
// settings now, in words for a list line or a question.
#include <string>

#include "model/ConfigData.h"

// "Profile 1: 3 keys, lighting; Profile 3: Windows-key lock; on-screen
// display", or "the same as now". Keys counts remapped keys and
// programmable keys together; profileWord as ProfileName takes it.
std::wstring DescribeDifferences(const tagCONFIGDATA& other, const tagCONFIGDATA& now,
                                 const std::wstring& profileWord = std::wstring());
