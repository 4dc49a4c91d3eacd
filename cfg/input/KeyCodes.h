#pragma once
// The keyboard's own one-byte key codes and the fixed lookups between them,
// display names, Windows virtual keys and USB HID keyboard usages. Plain
// linear scans over constant tables; no windows.h needed.
#include <cstdint>
#include <string>

struct tagKEYCODEROW {
    int32_t Code;
    int32_t VirtualKey; // 0 = the key has no virtual key
};

struct tagHIDUSAGEROW {
    int32_t VirtualKey;
    int32_t Usage; // Keyboard/Keypad page
};

constexpr int kKeyCodeRowCount = 145;
constexpr int kHidUsageRowCount = 104;

// Codes 16..159 in ascending order, with two rows for "Win" (156).
extern const tagKEYCODEROW KeyCodeTable[kKeyCodeRowCount];
extern const tagHIDUSAGEROW HidUsageTable[kHidUsageRowCount];

// Display name; only the low byte of code counts. Unnamed codes give "".
std::wstring KeyCodeName(int code);

// The code of the last table row with this virtual key, 0 if none. Both
// Windows keys thus give 156, and VK 0xB1 gives 148.
int KeyCodeFromVirtualKey(int vk);

// The virtual key of the last table row with this code (low byte), 0 if none.
int VirtualKeyFromKeyCode(int code);

// Writes the usage and returns true when the virtual key has one; *usage is
// left untouched otherwise.
bool HidUsageFromVirtualKey(int vk, int* usage);
