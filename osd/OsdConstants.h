#pragma once
// Names and numbers of the on-screen display program. Plain values only, so
// that the command logic and the placement formulas can include this without
// the platform headers.
#include <cstdint>

namespace osd {

// Single-instance mutex, main window class and title.
inline constexpr wchar_t kMutexName[] = L"Strixon_OSD";
inline constexpr wchar_t kMainClassName[] = L"Qarvo_Strixon_On_Screen_Display";
inline constexpr wchar_t kMainTitle[] = L"Strixon_OSD";

// Overlay window classes and their common title.
inline constexpr wchar_t kTextClassName[] = L"OSDTEXT";
inline constexpr wchar_t kBarClassName[] = L"OSDBAR";
inline constexpr wchar_t kPictureClassName[] = L"OSDCOLOREAL";
inline constexpr wchar_t kSliderClassName[] = L"OSDCOLOREALSLIDER";
inline constexpr wchar_t kOverlayTitle[] = L"OSD";

// The main window's timers: the hide timer ends the time-out, and the fade
// timer then steps the overlays' opacity down, kFadeSteps steps kFadeStepMs
// apart (150 ms in all), before they go.
inline constexpr uintptr_t kHideTimerId = 1;
inline constexpr uintptr_t kFadeTimerId = 2;
inline constexpr int kFadeSteps = 10;
inline constexpr unsigned kFadeStepMs = 15;

// Command kinds; every other value means text and bar.
inline constexpr int32_t kKindQuit = 1;
inline constexpr int32_t kKindPicture = 2;

// Levels: -1 removes the bar; the bar has this many segments, and levels and
// slider positions above it show like it.
inline constexpr int32_t kLevelNoBar = -1;
inline constexpr int32_t kSegmentCount = 32;

// Pictures by name, and the bitmap resources that draw them.
inline constexpr char16_t kGammaCurveName[] = u"Gamma Curve";
inline constexpr char16_t kColorTemperatureName[] = u"Color Temperature";
inline constexpr int kGammaCurveBitmapId = 253;
inline constexpr int kColorTemperatureBitmapId = 254;
inline constexpr int kSliderBitmapId = 255;
inline constexpr int kPictureBitmapWidth = 640;
inline constexpr int kPictureBitmapHeight = 45;
inline constexpr int kSliderBitmapWidth = 30;
inline constexpr int kSliderBitmapHeight = 34;

// A text too wide for the screen is drawn smaller, but not below this height;
// a line still too wide at it ends with the ellipsis.
inline constexpr int kMinFitFontHeight = 16;
inline constexpr char16_t kTextEllipsis[] = u"...";

// Displays of this many bits per pixel or fewer cannot show the pictures.
inline constexpr int kPaletteDisplayBits = 8;

// The font face that stands for "SYSTEM", and the text weight setting.
inline constexpr char16_t kSystemFace[] = u"SYSTEM";
inline constexpr char16_t kSystemFaceReplacement[] = u"Dragon";
inline constexpr wchar_t kWeightKey[] = L"software\\Pellwin\\Norrant\\Environment";
inline constexpr wchar_t kWeightValue[] = L"OSD Bold";

} // namespace osd
