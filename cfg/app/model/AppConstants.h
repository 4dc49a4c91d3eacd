#pragma once
// Numbers and names of the configuration program's main window: page ids,
// timers, the private messages it receives, and the fixed texts and colours
// of its own settings. Free of windows.h so the page logic builds anywhere.
#include <cstdint>

// The four pages, each with its own skin file and tab.
constexpr unsigned PAGE_MAIN = 100001;    // key picture and programmable keys
constexpr unsigned PAGE_MACRO = 100002;   // macro recorder and editor
constexpr unsigned PAGE_ADVANCE = 100003; // groups, Windows-key lock, on-screen display
constexpr unsigned PAGE_COLOR = 100004;   // lighting
constexpr int kPageCount = 4;

// Timers of the main window.
constexpr unsigned TIMER_HOVER = 10001;
constexpr unsigned TIMER_HOVER_MS = 200;
constexpr unsigned TIMER_RECORD_BLINK = 10002;
constexpr unsigned TIMER_RECORD_BLINK_MS = 500;
constexpr unsigned TIMER_RGB_EDIT = 10003;
constexpr unsigned TIMER_RGB_EDIT_MS = 300;
// The lighting preview's pulse, while the page is shown and the stage pulses.
constexpr unsigned TIMER_LIGHT_PULSE = 10004;
constexpr unsigned TIMER_LIGHT_PULSE_MS = 40;

// Single-instance mutex of the program.
constexpr wchar_t kInstanceMutexName[] = L"QarvoStrixonGamingKeyboardCfg";

// Key positions with their own behaviour.
constexpr int kEnterKeyPosition = 70;
constexpr int kProfileKeyPositions[] = {74, 91, 93};
constexpr int kProfileWordText = 20; // "Qarvo_STRING" entry of the profile word

// The 48 lighting swatches in a fixed grid of 8 columns.
constexpr int kSwatchCount = 48;
constexpr int kSwatchColumns = 8;
constexpr int kSwatchLeft = 68;
constexpr int kSwatchTop = 327;
constexpr int kSwatchPitchX = 26;
constexpr int kSwatchPitchY = 22;
constexpr int kSwatchWidth = 22;
constexpr int kSwatchHeight = 20;
// The texts of the lighting page.
constexpr int kColorLabelCount = 16;
// The two texts beside the intensity and pulsation headings that name the
// stage in effect.
constexpr int kStageNameCount = 2;

// The group rows of the group page, in client pixels.
constexpr int kGroupRowLeft = 58;
constexpr int kGroupRowRight = 736;
constexpr int kGroupRowTop = 207;
constexpr int kGroupRowPitch = 25;
constexpr int kGroupRowHeight = 23;
constexpr int kGroupNameRight = 270;
constexpr int kProgramColumnRight = 570;
constexpr int kGroupRowsBottom = 305; // bottom of the area repainted after a row click
constexpr uint32_t kCurrentRowColor = 0x5C5C5C;
constexpr uint32_t kOtherRowColor = 0x000000;
constexpr uint32_t kRowTextColor = 0xFFFFFF;

// Colour values typed into the three lighting edit boxes.
constexpr int kColorComponentMax = 255;
constexpr int kColorEditMaxChars = 3;

// Look of the macro event list.
constexpr uint32_t kEventListHighlight = 200; // red 200
constexpr uint32_t kEventListText = 0xC8C8C8;
constexpr uint32_t kEventListSelectedText = 0xFFFFFF;
constexpr unsigned kEventListId = 0x1012;

// "WARNSTRING" texts of the warning skin that ask before restoring defaults.
constexpr int kWarnRestoreQuestion = 2;
constexpr int kWarnRestoreDetail = 3;
