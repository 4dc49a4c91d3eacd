#pragma once
// The main window on the fixture skins plus the skins of the dialogs and
// menus that the key page and the macro page open.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace apptest {

class KeyFlowTest : public MainWindowTest {
protected:
    void SetUp() override;
    // Posts the hook library's key message to the main window and lets it run.
    void HookKey(UINT vk, LPARAM flags);
    // Clicks the key at a key position; the shaped Enter key (70) answers
    // only a press and release inside its outline.
    void PressKey(int position);
    // The macro file's "Count" and its 80 events.
    int MacroCount(const std::wstring& name);
    std::string MacroEvents(const std::wstring& name);
    std::wstring MacroFile(const std::wstring& name) const { return data.File(L"Macros\\" + name + L".ini"); }
};

// A macro file as the macro page writes it: the events as {State, Code} bytes.
void WriteMacro(const std::wstring& file, const std::vector<uint8_t>& events);

// The lines of a list box: text and item data.
struct tagLISTLINE {
    std::wstring Text;
    LRESULT Data;
    bool operator==(const tagLISTLINE& o) const { return Text == o.Text && Data == o.Data; }
};
std::vector<tagLISTLINE> ListLines(HWND list);

} // namespace apptest
