#pragma once
// Names and numbers of the configuration model that config.ini, the driver
// host and the main window share. Free of windows.h so that the record logic
// builds anywhere.
#include <cstdint>

// Window messages between the configuration program and the driver host. Both
// parameters are 0 when sent and ignored when received.
constexpr unsigned WM_CFG_PROFILE_CHANGED = 1237;  // WM_USER + 213, driver host -> main window
constexpr unsigned WM_CFG_LIGHTING_CHANGED = 1238; // WM_USER + 214, driver host -> main window
constexpr unsigned WM_CFG_CHANGED = 1246;          // WM_USER + 222, main window -> driver host

// Top-level window titles by which each side finds the other.
constexpr wchar_t kDriverHostTitle[] = L"Qarvo_Strixon_GamingKeyboardHid";
constexpr wchar_t kMainWindowTitle[] = L"Strixon_Driver_Config";

// Files and folders below the data folder (and, for the first-run defaults,
// the program folder).
constexpr wchar_t kDataFolderName[] = L"Qarvo Strixon\\";
constexpr wchar_t kConfigFileName[] = L"config.ini";
constexpr wchar_t kMacroListFileName[] = L"macrolist.ini";
constexpr wchar_t kMacroFolderName[] = L"Macros\\";
constexpr wchar_t kProfileFolderName[] = L"Profiles\\";

// INI sections: the header, "GROUP0".."GROUP2" in config.ini, and the one
// group of a profile file.
constexpr wchar_t kSettingSection[] = L"Setting";
constexpr wchar_t kGroupSectionPrefix[] = L"GROUP";
constexpr wchar_t kProfileSection[] = L"GROUP";

// Change flags of GetConfigChanges.
constexpr int CFGCHG_MACROKEYS = 0x01;
constexpr int CFGCHG_KEYTABLE = 0x02;
constexpr int CFGCHG_TRAY = 0x04;
constexpr int CFGCHG_OSD = 0x08;
constexpr int CFGCHG_WINKEY = 0x10;
constexpr int CFGCHG_APP = 0x20;
constexpr int CFGCHG_PROFILE = 0x40;
constexpr int CFGCHG_LIGHTING = 0x80;

// Factory values, shared by the config.ini and profile readers (defaults of
// missing keys), the sanitiser (replacements) and the group reset.
constexpr int32_t kDefaultProfile = 0;
constexpr int32_t kDefaultTrayEnabled = 1;
constexpr int32_t kDefaultOSDEnabled = 1;
constexpr int32_t kDefaultWinKey = 0;
constexpr int32_t kDefaultLedStage = 3;
constexpr int32_t kDefaultLedState[5] = {1, 2, 3, 4, 4};
constexpr int32_t kDefaultFlashState[5] = {1, 1, 1, 1, 4};
constexpr uint32_t kDefaultLedColor[3] = {0xFFFFFF, 0x0000FF, 0xFF0000}; // white, red, blue
constexpr int32_t kMissingKey = -1; // "Key%d", "ButtonFunc%d", "AdvFunc%d", "KeyNumber%d"

// Valid ranges of the record.
constexpr uint32_t kLevelMin = 1; // LEDState and FlashState
constexpr uint32_t kLevelMax = 4;
constexpr uint32_t kKeyCodeMax = 255;
constexpr uint32_t kButtonFuncMax = 20;
constexpr uint8_t kButtonFuncMacro = 17;
constexpr uint8_t kButtonFuncProgram = 18;
