// The keyboard's one-byte key codes, their names and the lookups between them.
#include "input/KeyCodes.h"

#include <cstring>

const tagKEYCODEROW KeyCodeTable[kKeyCodeRowCount] = {
    {16, 0xC0},  {17, 0x31},  {18, 0x51},  {19, 0x09},  {20, 0x41},  {21, 0x1B},  {22, 0x5A},  {23, 0},     {24, 0x70},
    {25, 0x32},  {26, 0x57},  {27, 0x14},  {28, 0x53},  {29, 0},     {30, 0x58},  {31, 0},     {32, 0x71},  {33, 0x33},
    {34, 0x45},  {35, 0x72},  {36, 0x44},  {37, 0x73},  {38, 0x43},  {39, 0},     {40, 0x35},  {41, 0x34},  {42, 0x52},
    {43, 0x54},  {44, 0x46},  {45, 0x47},  {46, 0x56},  {47, 0x42},  {48, 0x36},  {49, 0x37},  {50, 0x55},  {51, 0x59},
    {52, 0x4A},  {53, 0x48},  {54, 0x4D},  {55, 0x4E},  {56, 0xBB},  {57, 0x38},  {58, 0x49},  {59, 0xDD},  {60, 0x4B},
    {61, 0x75},  {62, 0xBC},  {63, 0},     {64, 0x77},  {65, 0x39},  {66, 0x4F},  {67, 0x76},  {68, 0x4C},  {69, 0},
    {70, 0xBE},  {71, 0},     {72, 0xBD},  {73, 0x30},  {74, 0x50},  {75, 0xDB},  {76, 0xBA},  {77, 0xDE},  {78, 0},
    {79, 0xBF},  {80, 0x78},  {81, 0x79},  {82, 0},     {83, 0x08},  {84, 0xDC},  {85, 0x74},  {86, 0x0D},  {87, 0x20},
    {88, 0x2D},  {89, 0x7B},  {90, 0x68},  {91, 0x65},  {92, 0x62},  {93, 0x60},  {94, 0x6F},  {95, 0x27},  {96, 0x2E},
    {97, 0x7A},  {98, 0x67},  {99, 0x64},  {100, 0x61}, {101, 0},    {102, 0x90}, {103, 0x28}, {104, 0x21}, {105, 0x22},
    {106, 0x69}, {107, 0x66}, {108, 0x63}, {109, 0x6E}, {110, 0x6A}, {111, 0x6D}, {112, 0x24}, {113, 0x23}, {114, 0x6B},
    {115, 0},    {116, 0x6C}, {117, 0x26}, {118, 0x13}, {119, 0x25}, {120, 0},    {121, 0x91}, {122, 0x2C}, {123, 0},
    {124, 0},    {125, 0xA4}, {126, 0},    {127, 0xA5}, {128, 0},    {129, 0},    {130, 0},    {131, 0xA0}, {132, 0},
    {133, 0},    {134, 0xA1}, {135, 0},    {136, 0xA2}, {137, 0},    {138, 0},    {139, 0},    {140, 0},    {141, 0},
    {142, 0xA3}, {143, 0xAD}, {144, 0xB5}, {145, 0xB3}, {146, 0xB2}, {147, 0xB1}, {148, 0xB1}, {149, 0},    {150, 0xAF},
    {151, 0xAE}, {152, 0},    {153, 0xAC}, {154, 0x5D}, {155, 0},    {156, 0x5B}, {156, 0x5C}, {157, 0},    {158, 0},
    {159, 0xFB},
};

const tagHIDUSAGEROW HidUsageTable[kHidUsageRowCount] = {
    // Letters A..Z.
    {0x41, 0x04},
    {0x42, 0x05},
    {0x43, 0x06},
    {0x44, 0x07},
    {0x45, 0x08},
    {0x46, 0x09},
    {0x47, 0x0A},
    {0x48, 0x0B},
    {0x49, 0x0C},
    {0x4A, 0x0D},
    {0x4B, 0x0E},
    {0x4C, 0x0F},
    {0x4D, 0x10},
    {0x4E, 0x11},
    {0x4F, 0x12},
    {0x50, 0x13},
    {0x51, 0x14},
    {0x52, 0x15},
    {0x53, 0x16},
    {0x54, 0x17},
    {0x55, 0x18},
    {0x56, 0x19},
    {0x57, 0x1A},
    {0x58, 0x1B},
    {0x59, 0x1C},
    {0x5A, 0x1D},
    // Main-row digits 1..9, 0.
    {0x31, 0x1E},
    {0x32, 0x1F},
    {0x33, 0x20},
    {0x34, 0x21},
    {0x35, 0x22},
    {0x36, 0x23},
    {0x37, 0x24},
    {0x38, 0x25},
    {0x39, 0x26},
    {0x30, 0x27},
    // F1..F12.
    {0x70, 0x3A},
    {0x71, 0x3B},
    {0x72, 0x3C},
    {0x73, 0x3D},
    {0x74, 0x3E},
    {0x75, 0x3F},
    {0x76, 0x40},
    {0x77, 0x41},
    {0x78, 0x42},
    {0x79, 0x43},
    {0x7A, 0x44},
    {0x7B, 0x45},
    // Escape, Tab, Caps Lock, Backspace, Enter, Space.
    {0x1B, 0x29},
    {0x09, 0x2B},
    {0x14, 0x39},
    {0x08, 0x2A},
    {0x0D, 0x28},
    {0x20, 0x2C},
    // Punctuation: ` - = [ ] \ ; ' , . /
    {0xC0, 0x35},
    {0xBD, 0x2D},
    {0xBB, 0x2E},
    {0xDB, 0x2F},
    {0xDD, 0x30},
    {0xDC, 0x31},
    {0xBA, 0x33},
    {0xDE, 0x34},
    {0xBC, 0x36},
    {0xBE, 0x37},
    {0xBF, 0x38},
    // Left/right Shift, Ctrl, Alt; Windows keys; Application.
    {0xA0, 0xE1},
    {0xA1, 0xE5},
    {0xA2, 0xE0},
    {0xA3, 0xE4},
    {0xA4, 0xE2},
    {0xA5, 0xE6},
    {0x5B, 0xE3},
    {0x5C, 0xE7},
    {0x5D, 0x65},
    // Insert, Delete, Home, End, Page Up, Page Down; arrows right, left, down, up.
    {0x2D, 0x49},
    {0x2E, 0x4C},
    {0x24, 0x4A},
    {0x23, 0x4D},
    {0x21, 0x4B},
    {0x22, 0x4E},
    {0x27, 0x4F},
    {0x25, 0x50},
    {0x28, 0x51},
    {0x26, 0x52},
    // Print Screen, Scroll Lock, Pause, Num Lock.
    {0x2C, 0x46},
    {0x91, 0x47},
    {0x13, 0x48},
    {0x90, 0x53},
    // Keypad 0..9.
    {0x60, 0x62},
    {0x61, 0x59},
    {0x62, 0x5A},
    {0x63, 0x5B},
    {0x64, 0x5C},
    {0x65, 0x5D},
    {0x66, 0x5E},
    {0x67, 0x5F},
    {0x68, 0x60},
    {0x69, 0x61},
    // Keypad . * - + /, and keypad Enter under the virtual key the key table gives it.
    {0x6E, 0x63},
    {0x6A, 0x55},
    {0x6D, 0x56},
    {0x6B, 0x57},
    {0x6F, 0x54},
    {0x6C, 0x58},
};

namespace {

struct tagKEYNAME {
    int Code;
    const char* Name;
};

// Only named codes are listed; every other code shows an empty name.
const tagKEYNAME kKeyNames[] = {
    {16, "~"},
    {17, "1"},
    {18, "Q"},
    {19, "TAB"},
    {20, "A"},
    {21, "ESC"},
    {22, "Z"},
    {23, "(MuHenkan)"},
    {24, "F1"},
    {25, "2"},
    {26, "W"},
    {27, "Caps Lock"},
    {28, "S"},
    {30, "X"},
    {32, "F2"},
    {33, "3"},
    {34, "E"},
    {35, "F3"},
    {36, "D"},
    {37, "F4"},
    {38, "C"},
    {39, "Hanguel(Korean)"},
    {40, "5"},
    {41, "4"},
    {42, "R"},
    {43, "T"},
    {44, "F"},
    {45, "G"},
    {46, "V"},
    {47, "B"},
    {48, "6"},
    {49, "7"},
    {50, "U"},
    {51, "Y"},
    {52, "J"},
    {53, "H"},
    {54, "M"},
    {55, "N"},
    {56, "="},
    {57, "8"},
    {58, "I"},
    {59, "]"},
    {60, "K"},
    {61, "F6"},
    {62, ","},
    {63, "`(Dos/v)"},
    {64, "F8"},
    {65, "9"},
    {66, "O"},
    {67, "F7"},
    {68, "L"},
    {69, "Henkan(Dos/v)"},
    {70, "."},
    {71, "Katakana(Dos/v)"},
    {72, "-"},
    {73, "0"},
    {74, "P"},
    {75, "["},
    {76, ";"},
    {77, "'"},
    {78, "$/}(102W)"},
    {79, "/"},
    {80, "F9"},
    {81, "F10"},
    {82, "V-(Dos/v)"},
    {83, "Backspace"},
    {84, "\\"},
    {85, "F5"},
    {86, "Enter"},
    {87, "Space Bar"},
    {88, "Insert"},
    {89, "F12"},
    {90, "Num 8"},
    {91, "Num 5"},
    {92, "Num 2"},
    {93, "Num 0"},
    {94, "Num /"},
    {95, "Right"},
    {96, "Delete"},
    {97, "F11"},
    {98, "Num 7"},
    {99, "Num 4"},
    {100, "Num 1"},
    {101, "NA"},
    {102, "Num Lock"},
    {103, "Down"},
    {104, "Pageup"},
    {105, "Pagedown"},
    {106, "Num 9"},
    {107, "Num 6"},
    {108, "Num 3"},
    {109, "Num del"},
    {110, "Num *"},
    {111, "Num -"},
    {112, "Home"},
    {113, "End"},
    {114, "Num +"},
    {115, "NA"},
    {116, "Num Enter"},
    {117, "Up"},
    {118, "Pause/Break"},
    {119, "Left"},
    {120, "NA"},
    {121, "Scroll Lock"},
    {122, "PrtScr"},
    {123, "NA"},
    {124, "NA"},
    {125, "Alt"},
    {127, "Right Alt"},
    {131, "Shift"},
    {134, "Right Shift"},
    {135, "Profile"},
    {136, "Ctrl"},
    {142, "Right Ctrl"},
    {143, "Mute"},
    {154, "Application"},
    {155, "DPad NE"},
    {156, "Win"},
    {157, "DPad SE"},
    {158, "DPad SW"},
    {159, "DPad NW"},
    {240, "Left Button"},
    {241, "Right Button"},
    {242, "Middle Button"},
    {244, "Left Windows"},
    {245, "Right Windows"},
};

} // namespace

std::wstring KeyCodeName(int code)
{
    const int byte = code & 0xFF;
    for (const tagKEYNAME& n : kKeyNames) {
        if (n.Code == byte) {
            // The names are plain ASCII, so widening each byte converts them.
            return std::wstring(n.Name, n.Name + std::strlen(n.Name));
        }
    }
    return std::wstring();
}

int KeyCodeFromVirtualKey(int vk)
{
    int code = 0;
    for (const tagKEYCODEROW& row : KeyCodeTable) {
        if (row.VirtualKey != 0 && row.VirtualKey == vk)
            code = row.Code;
    }
    return code;
}

int VirtualKeyFromKeyCode(int code)
{
    const int byte = code & 0xFF;
    int vk = 0;
    for (const tagKEYCODEROW& row : KeyCodeTable) {
        if (row.Code == byte)
            vk = row.VirtualKey;
    }
    return vk;
}

bool HidUsageFromVirtualKey(int vk, int* usage)
{
    bool found = false;
    for (const tagHIDUSAGEROW& row : HidUsageTable) {
        if (row.VirtualKey == vk) {
            *usage = row.Usage;
            found = true;
        }
    }
    return found;
}
