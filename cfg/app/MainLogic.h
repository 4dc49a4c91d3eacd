#pragma once
// The decisions of the main window as plain functions: the swatch colours,
// which controls belong to which page, the group-row geometry, the texts of
// the key page and the group page, and the reading of the colour edit boxes.
// No windows.h, so they build and test without a window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/model/AppConstants.h"
#include "model/ConfigData.h"
#include "model/ConfigRecord.h"

// A rectangle in client pixels, right and bottom exclusive.
struct tagPIXELRECT {
    int left;
    int top;
    int right;
    int bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Colour 0x00BBGGRR of swatch j; black for a j outside 0..47.
uint32_t SwatchColor(int j);
tagPIXELRECT SwatchRect(int j);

// Index 0..3 of a page in the order key, macro, group, lighting. Any other
// id reads as the main page, whose background is then drawn.
int PageIndex(unsigned page);
bool IsPageId(unsigned page);

// The controls that come and go with the pages; everything else is shown on
// every page.
enum class PageControls {
    EnterKey,
    KeyButtons,
    FunctionLabels,
    KeyPictures,
    MacroButtons,
    MacroLabels,
    EventList,
    OsdButton,
    WinKeyButtons,
    GroupLabels,
    StageButtons,
    ColorEdits,
    Swatches,
    ColorLabels,
};
constexpr PageControls kAllPageControls[] = {
    PageControls::EnterKey,      PageControls::KeyButtons,  PageControls::FunctionLabels, PageControls::KeyPictures,
    PageControls::MacroButtons,  PageControls::MacroLabels, PageControls::EventList,      PageControls::OsdButton,
    PageControls::WinKeyButtons, PageControls::GroupLabels, PageControls::StageButtons,   PageControls::ColorEdits,
    PageControls::Swatches,      PageControls::ColorLabels,
};
unsigned PageOf(PageControls controls);

// Group rows of the group page (r = 0..2): the whole row, its name column and
// its program column.
// Whether a main sheet of width x height makes a window a user can see and
// close: one of the buttons that close it (closers: OK, cancel, close) has
// an area of its own and lies wholly on the sheet.
bool IsUsableMainWindow(int width, int height, const std::vector<tagPIXELRECT>& closers);

tagPIXELRECT GroupRowRect(int r);
tagPIXELRECT GroupNameRect(int r);
tagPIXELRECT ProgramColumnRect(int r);
tagPIXELRECT GroupRowsArea();
// The first row or program column holding the point; -1 for none.
int GroupRowAt(int x, int y);
int ProgramColumnAt(int x, int y);
// "   %s %d" with the profile word and r + 1.
std::wstring GroupRowName(const std::wstring& profileWord, int r);
// The group's program, or "..." when it has none.
std::wstring GroupRowProgram(const tagGROUPCONFIG& group);

// Texts numbered by the main skin, read on demand.
using SkinTextFn = std::function<std::wstring(int)>;
// The file name of path without folder and extension ("C:\a\Run.exe" -> "Run").
std::wstring ProgramLabel(const std::wstring& path);
// File name and extension of path, as the group page stores it.
std::wstring FileNameOfPath(const std::wstring& path);
// Caption of a programmable key's function label: the program for 18, the
// macro name for 17, the skin text of its own number otherwise.
std::wstring FunctionLabelText(const tagMACROKEY& key, const SkinTextFn& skinText);
bool IsProfileKeyPosition(int position);
// Tooltip of key button `position` holding value: empty for 0, "%s %d" with
// the profile word for the profile keys, the key's name for the others.
std::wstring KeyTooltip(int position, int32_t value, const std::wstring& profileWord);
// The name of key position 0..159: "P1".."P3" for the profile keys, the key
// code's name for the others, and "Key n" (n as in the Key%d entry) where
// the code has no name.
std::wstring KeyPositionName(int position);
// The position whose key sends code when it is not remapped, or -1.
int KeyPositionOfCode(int code);

// "%s\Help\UserInterfaceSetupGuide.html" with the folder of the program's
// full file name (the file name cut at its last backslash).
std::wstring HelpPagePath(const std::wstring& programFile);

// One colour edit box read as a number: text not starting with a digit reads
// 0, a number above 255 reads 255 and the box must be corrected.
struct tagCOLOREDIT {
    int Value;
    bool Corrected;
};
tagCOLOREDIT ParseColorEdit(const std::wstring& text);
uint32_t ColorFromComponents(int red, int green, int blue);
int RedOf(uint32_t color);
int GreenOf(uint32_t color);
int BlueOf(uint32_t color);
