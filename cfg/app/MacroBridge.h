#pragma once
// The main window's view of the macro layer. The input layer's constants
// header and the model's define some of the same names, so no translation
// unit of the window includes both; the macro buffer stays opaque here and
// MacroBridge.cpp alone sees the input layer's macro headers.
#include <cstddef>
#include <memory>
#include <string>

struct tagMACROBUFFER;
struct tagGROUPCONFIG;

// The macro page's editing buffer (80 events and their count).
class CMacroEditBuffer {
public:
    CMacroEditBuffer();
    ~CMacroEditBuffer();
    tagMACROBUFFER& Get() { return *m_buffer; }
    // True when entry index is a used delay event.
    bool IsDelay(size_t index) const;
    // Saves the buffer as the named macro; false for a refused name or a
    // failed write.
    bool Save(const std::wstring& name) const;

private:
    std::unique_ptr<tagMACROBUFFER> m_buffer;
};

// Rebuilds the program-wide macro list from the data folder.
void RescanMacroList();
// Matches the group's macro keys against their files again.
void RematchMacroKeys(tagGROUPCONFIG& group);
