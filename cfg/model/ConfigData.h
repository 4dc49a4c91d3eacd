#pragma once
// The configuration record: every setting the program edits, as one plain
// value type copied whole. The main window holds three of them (loaded,
// working and saved copy); config.ini and profile files store them key by key.
#include <cstddef>
#include <cstdint>

constexpr int kGroupCount = 3;
constexpr int kKeyCount = 160;
constexpr int kMacroKeyCount = 6;
constexpr int kStageCount = 5;
constexpr int kKeyInfoSize = 160;
constexpr int kAppLength = 50;
constexpr int kMacroNameLength = 50;
constexpr int kPathLength = 260;

// One programmable key.
struct tagMACROKEY {
    uint8_t ButtonFunc;            // key-function code; 17 plays a macro, 18 runs a program
    uint8_t AdvFunc;               // first parameter; 0xFF = not set
    uint8_t KeyNumber;             // second parameter; 0xFF = not set
    uint8_t KeyInfo[kKeyInfoSize]; // the macro as the driver host reads it
    wchar_t MacroName[kMacroNameLength];
    wchar_t Path[kPathLength];
};

// One key group.
struct tagGROUPCONFIG {
    int32_t LedStage; // index of the lighting stage in effect, 0..4
    int32_t LEDState[kStageCount];
    int32_t FlashState[kStageCount];
    uint32_t LedColor; // 0x00BBGGRR
    int32_t WinKey;
    wchar_t App[kAppLength]; // file name of the group's program
    int32_t Key[kKeyCount];  // 0 = not reassigned, else a key code
    tagMACROKEY MacroKey[kMacroKeyCount];
};

struct tagCONFIGDATA {
    int32_t Profile; // current group, 0..2
    int32_t TrayEnabled;
    int32_t OSDEnabled;
    tagGROUPCONFIG Group[kGroupCount];
};

static_assert(offsetof(tagMACROKEY, KeyInfo) == 3, "three parameter bytes lead the key record");
static_assert(offsetof(tagMACROKEY, MacroName) == 164, "one pad byte before the name");
// The rest of the layout the Windows programs share. The native sanitizer
// build has a four-byte wchar_t and checks only the logic, never stored
// records.
#ifdef _WIN32
static_assert(sizeof(wchar_t) == 2, "strings are UTF-16 code units");
static_assert(sizeof(tagMACROKEY) == 784, "programmable key record");
static_assert(offsetof(tagGROUPCONFIG, App) == 52 && offsetof(tagGROUPCONFIG, Key) == 152 &&
                  offsetof(tagGROUPCONFIG, MacroKey) == 792,
              "group record");
static_assert(sizeof(tagGROUPCONFIG) == 5496, "group record");
static_assert(sizeof(tagCONFIGDATA) == 12 + 3 * 5496, "configuration record");
#endif
