#pragma once
// Constants of the skin layer: skin file names and sections, the control
// defaults of the skinned buttons, and the limits of the region builder.
#include <windows.h>

// --- Files -----------------------------------------------------------------
constexpr wchar_t SKIN_FOLDER_NAME[] = L"skins\\";
constexpr wchar_t SKIN_FILE_EXTENSION[] = L".ini";

constexpr wchar_t SKIN_MAIN[] = L"skin_main";
constexpr wchar_t SKIN_MACRO[] = L"skin_macro";
constexpr wchar_t SKIN_ADVANCE[] = L"skin_advance";
constexpr wchar_t SKIN_COLOR[] = L"skin_color";
constexpr wchar_t SKIN_CREATE_MACRO[] = L"skin_create_macro";
constexpr wchar_t SKIN_SINGLEKEY[] = L"skin_singlekey";
constexpr wchar_t SKIN_INSTANT[] = L"skin_instant";
constexpr wchar_t SKIN_SELECT_MACRO[] = L"skin_select_macro";
constexpr wchar_t SKIN_WARN[] = L"skin_warn";
constexpr wchar_t SKIN_MENU[] = L"menu";

// --- Sections and keys -----------------------------------------------------
constexpr wchar_t SKIN_SECTION_SCREEN[] = L"Screen";
constexpr wchar_t SKIN_KEY_MASK[] = L"Mask";
constexpr wchar_t SKIN_KEY_MAIN[] = L"Main";
constexpr wchar_t SKIN_KEY_DOWN[] = L"Down";
constexpr wchar_t SKIN_KEY_OVER[] = L"Over";
// Both spellings of the disabled-image key exist in the shipped skins; each
// window asks for its own.
constexpr wchar_t SKIN_KEY_DISABLED[] = L"Disabled";
constexpr wchar_t SKIN_KEY_DISABLE[] = L"Disable";

constexpr wchar_t SKIN_SECTION_BUTTONPOS[] = L"BUTTONPOS";
constexpr wchar_t SKIN_SECTION_BUTTONINFO[] = L"BUTTONINFO";
constexpr wchar_t SKIN_SECTION_TEXTPOS[] = L"TEXTPOS";
constexpr wchar_t SKIN_SECTION_KEYPOS[] = L"KEYPOS";
constexpr wchar_t SKIN_SECTION_MACRODISPLAY[] = L"MACRODISPLAY";
constexpr wchar_t SKIN_SECTION_BUTTONSTRING[] = L"BUTTONSTRING";
constexpr wchar_t SKIN_SECTION_WARNSTRING[] = L"WARNSTRING";
constexpr wchar_t SKIN_SECTION_MAIN_STRING[] = L"Qarvo_STRING";

// --- Item record -----------------------------------------------------------
// Its field lengths and checked word are defined with the record, in
// SkinItem.h, which builds without windows.h.

// --- Skinned buttons -------------------------------------------------------
// Every button of a skin is created with this style and control ID 0; the
// parent tells its buttons apart by window handle.
constexpr DWORD SKIN_BUTTON_STYLE = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;
constexpr UINT SKIN_BUTTON_ID = 0;

// Set in a key message's lParam when the key was already down (a repeat).
constexpr LPARAM KEY_REPEAT_FLAG = 1 << 30;

// Caption alignments of CBitmapBtn::SetText.
constexpr int ALIGN_CENTER = 1;
constexpr int ALIGN_ROTATE_90 = 2;
constexpr int ALIGN_ROTATE_270 = 3;
constexpr int ALIGN_LEFT = 4;

constexpr wchar_t SKIN_FONT_FACE[] = L"Tahoma";
constexpr BYTE SKIN_FONT_QUALITY = CLEARTYPE_NATURAL_QUALITY;
constexpr BYTE SKIN_FONT_PITCH_FAMILY = 14;
constexpr int BUTTON_FONT_HEIGHT = 13;
constexpr int BUTTON_FONT_WEIGHT = FW_NORMAL;
constexpr COLORREF BUTTON_NORMAL_TEXT = 0xC8C8C8;  // light grey
constexpr COLORREF BUTTON_LIT_TEXT = 0xFFFFFF;     // white
constexpr COLORREF BUTTON_PRESSED_TEXT = 0x0000FF; // red
// Font escapements, in tenths of a degree, of the rotated alignments.
constexpr int ESCAPEMENT_90 = 900;
constexpr int ESCAPEMENT_270 = 2700;
// Caption layout in text-rectangle mode (0x8135).
constexpr UINT BUTTON_TEXT_RECT_FORMAT =
    DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;

// --- Images ----------------------------------------------------------------
// Image files larger than this are not skin images; refusing them keeps a
// damaged file from exhausting memory.
constexpr DWORD MAX_PICTURE_FILE_BYTES = 64u * 1024u * 1024u;

// --- Region from a mask ----------------------------------------------------
// The rectangle buffer grows by this many entries ...
constexpr int MASK_RECT_GROWTH = 100;
// ... and is merged into the result in partial regions of at most this many
// rectangles, which keeps each region request small.
constexpr int MASK_RECTS_PER_REGION = 2000;

// --- Warning dialog --------------------------------------------------------
constexpr int WARN_ITEM_OK_OF_TWO = 1;
constexpr int WARN_ITEM_CANCEL = 2;
constexpr int WARN_ITEM_OK_ALONE = 3;
constexpr int WARN_ITEM_TITLE = 4;
constexpr int WARN_ITEM_MESSAGE = 5;
constexpr int WARN_ITEM_THIRD = 6; // optional: a question's third answer
constexpr COLORREF WARN_LABEL_TEXT = 0xFFFFFF;
constexpr int WARN_TITLE_FONT_HEIGHT = 15;
constexpr int WARN_MESSAGE_FONT_HEIGHT = 14;
