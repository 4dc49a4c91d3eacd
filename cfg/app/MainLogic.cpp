// The main window's decisions as plain functions: swatch colours, placements and what a skin must give.
#include "app/MainLogic.h"

#include <cwctype>

#include "app/model/EditModel.h"
#include "input/KeyCodes.h"
#include "model/ModelConstants.h"

namespace {

// Row by row, eight columns each, as (red, green, blue). Two entries are not
// the pure colours their neighbours suggest (0,128,251 and 0,64,4): the
// keyboard was tuned with these values.
constexpr uint8_t kSwatchRgb[kSwatchCount][3] = {
    {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {0, 255, 128},   {128, 255, 255}, {0, 128, 251},
    {255, 128, 192}, {255, 128, 255}, {255, 0, 0},     {255, 255, 0},   {128, 255, 0},   {0, 255, 64},
    {0, 255, 255},   {0, 128, 192},   {128, 128, 192}, {255, 0, 255},   {128, 64, 64},   {255, 128, 64},
    {0, 255, 0},     {0, 128, 128},   {0, 64, 128},    {128, 128, 255}, {128, 0, 64},    {255, 0, 128},
    {128, 0, 0},     {255, 128, 0},   {0, 128, 0},     {0, 128, 64},    {0, 0, 255},     {0, 0, 160},
    {128, 0, 128},   {128, 0, 255},   {64, 0, 0},      {128, 64, 0},    {0, 64, 4},      {0, 64, 64},
    {0, 0, 128},     {0, 0, 64},      {64, 0, 64},     {64, 0, 128},    {0, 0, 0},       {128, 128, 0},
    {128, 128, 64},  {128, 128, 128}, {64, 128, 128},  {192, 192, 192}, {64, 0, 64},     {255, 255, 255},
};

constexpr unsigned kPageIds[kPageCount] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};

} // namespace

uint32_t SwatchColor(int j)
{
    if (j < 0 || j >= kSwatchCount)
        return 0;
    return ColorFromComponents(kSwatchRgb[j][0], kSwatchRgb[j][1], kSwatchRgb[j][2]);
}

tagPIXELRECT SwatchRect(int j)
{
    const int c = j % kSwatchColumns;
    const int r = j / kSwatchColumns;
    const int left = kSwatchLeft + kSwatchPitchX * c;
    const int top = kSwatchTop + kSwatchPitchY * r;
    return {left, top, left + kSwatchWidth, top + kSwatchHeight};
}

int PageIndex(unsigned page)
{
    for (int i = 0; i < kPageCount; ++i)
        if (kPageIds[i] == page)
            return i;
    return 0;
}

bool IsPageId(unsigned page)
{
    return page >= PAGE_MAIN && page <= PAGE_COLOR;
}

unsigned PageOf(PageControls controls)
{
    switch (controls) {
    case PageControls::EnterKey:
    case PageControls::KeyButtons:
    case PageControls::FunctionLabels:
    case PageControls::KeyPictures:
        return PAGE_MAIN;
    case PageControls::MacroButtons:
    case PageControls::MacroLabels:
    case PageControls::EventList:
        return PAGE_MACRO;
    case PageControls::OsdButton:
    case PageControls::WinKeyButtons:
    case PageControls::GroupLabels:
        return PAGE_ADVANCE;
    case PageControls::StageButtons:
    case PageControls::ColorEdits:
    case PageControls::Swatches:
    case PageControls::ColorLabels:
        return PAGE_COLOR;
    }
    return PAGE_MAIN;
}

bool IsUsableMainWindow(int width, int height, const std::vector<tagPIXELRECT>& closers)
{
    for (const tagPIXELRECT& r : closers)
        if (r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width && r.bottom <= height)
            return true;
    return false;
}

tagPIXELRECT GroupRowRect(int r)
{
    const int top = kGroupRowTop + kGroupRowPitch * r;
    return {kGroupRowLeft, top, kGroupRowRight, top + kGroupRowHeight};
}

tagPIXELRECT GroupNameRect(int r)
{
    tagPIXELRECT rc = GroupRowRect(r);
    rc.right = kGroupNameRight;
    return rc;
}

tagPIXELRECT ProgramColumnRect(int r)
{
    tagPIXELRECT rc = GroupRowRect(r);
    rc.left = kGroupNameRight;
    rc.right = kProgramColumnRight;
    return rc;
}

tagPIXELRECT GroupRowsArea()
{
    return {kGroupRowLeft, kGroupRowTop, kGroupRowRight, kGroupRowsBottom};
}

int GroupRowAt(int x, int y)
{
    for (int r = 0; r < kGroupCount; ++r)
        if (GroupRowRect(r).Contains(x, y))
            return r;
    return -1;
}

int ProgramColumnAt(int x, int y)
{
    for (int r = 0; r < kGroupCount; ++r)
        if (ProgramColumnRect(r).Contains(x, y))
            return r;
    return -1;
}

std::wstring GroupRowName(const std::wstring& profileWord, int r)
{
    return L"   " + profileWord + L" " + std::to_wstring(r + 1);
}

std::wstring GroupRowProgram(const tagGROUPCONFIG& group)
{
    std::wstring app = GetStringField(group.App);
    return app.empty() ? L"..." : app;
}

std::wstring FileNameOfPath(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/:");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring ProgramLabel(const std::wstring& path)
{
    std::wstring name = FileNameOfPath(path);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

std::wstring FunctionLabelText(const tagMACROKEY& key, const SkinTextFn& skinText)
{
    if (key.ButtonFunc == kButtonFuncProgram)
        return ProgramLabel(GetStringField(key.Path));
    if (key.ButtonFunc == kButtonFuncMacro)
        return GetStringField(key.MacroName);
    return skinText(key.ButtonFunc);
}

bool IsProfileKeyPosition(int position)
{
    for (int p : kProfileKeyPositions)
        if (p == position)
            return true;
    return false;
}

std::wstring KeyTooltip(int position, int32_t value, const std::wstring& profileWord)
{
    if (value == 0)
        return std::wstring();
    if (IsProfileKeyPosition(position))
        return profileWord + L" " + std::to_wstring(value);
    return KeyCodeName(value);
}

namespace {

struct tagMOVEDKEY {
    int Position;
    int Code;
};
constexpr tagMOVEDKEY kMovedKeys[] = {{13, 90}, {15, 107}, {110, 109}};
constexpr int kFirstKeyCode = 16;
constexpr wchar_t kUnnamedKeyName[] = L"NA";

} // namespace

std::wstring KeyPositionName(int position)
{
    const int mode = ProfileKeyMode(position);
    if (mode != 0)
        return L"P" + std::to_wstring(mode);
    int code = position + kFirstKeyCode;
    for (const tagMOVEDKEY& moved : kMovedKeys)
        if (moved.Position == position)
            code = moved.Code;
    std::wstring name = KeyCodeName(code);
    if (name.empty() || name == kUnnamedKeyName)
        name = L"Key " + std::to_wstring(position + 1);
    return name;
}

int KeyPositionOfCode(int code)
{
    for (const tagMOVEDKEY& moved : kMovedKeys)
        if (moved.Code == code)
            return moved.Position;
    const int position = code - kFirstKeyCode;
    if (position < 0 || position >= kKeyCount || ProfileKeyMode(position) != 0)
        return -1;
    return position;
}

std::wstring HelpPagePath(const std::wstring& programFile)
{
    const size_t slash = programFile.find_last_of(L'\\');
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : programFile.substr(0, slash);
    return folder + L"\\Help\\UserInterfaceSetupGuide.html";
}

tagCOLOREDIT ParseColorEdit(const std::wstring& text)
{
    long long value = 0;
    for (wchar_t ch : text) {
        if (ch < L'0' || ch > L'9')
            break;
        value = value * 10 + (ch - L'0');
        if (value > kColorComponentMax)
            return {kColorComponentMax, true};
    }
    return {static_cast<int>(value), false};
}

uint32_t ColorFromComponents(int red, int green, int blue)
{
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
           static_cast<uint32_t>(blue & 0xFF) << 16;
}

int RedOf(uint32_t color)
{
    return color & 0xFF;
}
int GreenOf(uint32_t color)
{
    return (color >> 8) & 0xFF;
}
int BlueOf(uint32_t color)
{
    return (color >> 16) & 0xFF;
}
