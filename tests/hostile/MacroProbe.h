#pragma once
// The macro-file side of the main-window hostile tests, in its own unit: the
// input layer's constants and the model's cannot share one.
#include <string>

namespace hostile {

// Writes an empty macro of that name; false when it could not.
bool WriteEmptyMacro(const std::wstring& name);
std::wstring MacroPath(const std::wstring& name);

struct MacroProbe {
    bool listed;          // the rescan succeeded
    bool loaded;          // LoadMacroIntoEditor took the events
    bool bufferUntouched; // the buffer is as it was (what a failed load must leave)
    int count;            // ConvertMacroToKeyInfo's event count
};
// Rescans, loads the named macro into a filled buffer and converts it.
MacroProbe ProbeMacro(const std::wstring& name);

} // namespace hostile
