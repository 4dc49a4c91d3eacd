#pragma once
// Constants of the keyboard-input layer: the hook library's message and
// flags, the macro buffer limits, the event list's item data, and the key
// codes that the recorder and the macro files treat specially.
#include <cstddef>
#include <cstdint>

// The macro folder's name and the macro key function are the model's.
#include "model/ModelConstants.h"

// Sent by the hook library once per key transition: wParam is the virtual
// key (left/right-specific for Shift, Ctrl and Alt), lParam the flags below.
constexpr unsigned int WM_HOOK_KEY = 0x0400 + 10;

// Posted by the hook library's mouse hook once per press or release of the
// left, right or middle button: wParam the button's virtual key, lParam
// kHookKeyPressed or kHookKeyReleased.
constexpr unsigned int WM_HOOK_MOUSE = 0x0400 + 11;
constexpr uintptr_t kVkLeftButton = 0x01;
constexpr uintptr_t kVkRightButton = 0x02;
constexpr uintptr_t kVkMiddleButton = 0x04;

constexpr intptr_t kHookKeyPressed = 0;
constexpr intptr_t kHookKeyExtendedPressed = 1;
constexpr intptr_t kHookKeyReleased = 0x80;
constexpr intptr_t kHookKeyExtendedReleased = 0x81;

// Item data of the macro event list's lines; the list draws an arrow by it.
constexpr int kListItemPressed = 137;
constexpr int kListItemReleased = 136;
constexpr int kListItemDelay = 0;

constexpr int kMacroEventCapacity = 80;
constexpr int kMacroKeyEventLimit = 40;
constexpr uint8_t kDelayCode = 0xFF;
constexpr uint8_t kStatePressed = 1;
constexpr uint8_t kStateReleased = 0;
constexpr int kDelayUnitMs = 50;
constexpr int kDelayMaxMs = 6350; // 127 units, the 7 bits the driver host keeps
constexpr int kDelayMaxUnits = kDelayMaxMs / kDelayUnitMs;

// Driver-host form of a macro entry: bit 7 of byte 0 marks a release, the
// low 7 bits carry the delay that follows the event.
constexpr uint8_t kKeyInfoReleased = 0x80;

constexpr int kKeyCodeNumEnter = 116;
constexpr int kKeyCodeWin = 156;
constexpr int kKeyCodeMouseLeft = 240;
constexpr int kKeyCodeMouseRight = 241;
constexpr int kKeyCodeMouseMiddle = 242;
constexpr int kKeyCodeLeftWindows = 244;
constexpr int kKeyCodeRightWindows = 245;

constexpr int kVkReturn = 0x0D;
constexpr int kVkLeftWindows = 0x5B;
constexpr int kVkRightWindows = 0x5C;

// Repeat counts a macro key can store without wrapping into another count or
// into 0, the count-less mode.
constexpr int kMacroRepeatMin = 1;
constexpr int kMacroRepeatMax = 255;

// The platform's longest path, terminator included (MAX_PATH).
constexpr size_t kMaxPathLength = 260;

constexpr wchar_t kMacroFileExtension[] = L".ini";
constexpr wchar_t kMacroSection[] = L"Setting";
constexpr wchar_t kMacroIniPath[] = L"MacroFilePath";
constexpr wchar_t kMacroIniCount[] = L"Count";
constexpr wchar_t kMacroIniEventsFormat[] = L"MacroSetting_%d";
// Events per MacroSetting_N block in the writer's numbering.
constexpr int kMacroEventsPerBlock = 1000;

constexpr wchar_t kHookLibraryName[] = L"Tapline.dll";
