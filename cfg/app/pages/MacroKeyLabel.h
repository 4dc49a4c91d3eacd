#pragma once
// The key page's label for a key that plays a macro whose file is gone (the
// macro page deleted it, or it was removed by hand): the key still sends the
// copy the driver host holds, so the user is told to choose a macro again.
#include <string>

#include "model/ConfigData.h"

// What marks such a label, after the macro's name.
inline constexpr wchar_t kMissingMacroMark[] = L" (missing)";

// label as the key page builds it, marked when key plays a macro that has no
// file; any other key's label as it is.
std::wstring MarkMissingMacro(const tagMACROKEY& key, const std::wstring& label);
