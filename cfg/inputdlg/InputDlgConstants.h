#pragma once
// Constants of the key and macro dialogs: their skin items, control IDs,
// timers and the messages their pop-ups post to their owners.
#include <windows.h>

// Posted by the macro-name pop-up: wParam = index in the macro list.
constexpr UINT WM_MACRONAME_SELECT = 0x3414;
// Posted by the line pop-up: wParam = command, lParam = the entry's index.
constexpr UINT WM_MACROEDIT_SELECT = 0x3423;
constexpr WPARAM MACROEDIT_DELAY = 0;
constexpr WPARAM MACROEDIT_DELETE = 1;
constexpr WPARAM MACROEDIT_CHANGE_KEY = 2;
constexpr WPARAM MACROEDIT_MOVE_UP = 3;
constexpr WPARAM MACROEDIT_MOVE_DOWN = 4;

// --- Single-key dialog -------------------------------------------------------
constexpr int SINGLEKEY_MODE_KEY = 0;
constexpr int SINGLEKEY_MODE_NUMBER = 1;
// The value before the caller sets one.
constexpr int SINGLEKEY_INITIAL_VALUE = 2;
constexpr int SINGLEKEY_ITEM_OK = 1;
constexpr int SINGLEKEY_ITEM_CANCEL = 2;
constexpr int SINGLEKEY_ITEM_FIELD = 3;
constexpr int SINGLEKEY_ITEM_PROMPT = 4;
constexpr int SINGLEKEY_ITEM_CLEAR = 5;
constexpr COLORREF SINGLEKEY_PROMPT_TEXT = 0xFFFFFF;
constexpr int SKIN_TEXT_PROMPT = 1; // "BUTTONSTRING" key of the prompts
// The note under the value field (item 6 of skin_singlekey, optional).
constexpr int SINGLEKEY_ITEM_NOTE = 6;
constexpr COLORREF SINGLEKEY_NOTE_TEXT = 0xC8C8C8;
// skin_singlekey "BUTTONSTRING" 2: the note in key mode.
constexpr int SKIN_TEXT_KEY_HINT = 2;
constexpr wchar_t SINGLEKEY_DEFAULT_KEY_HINT[] = L"press the key; click OK to keep it";
// skin_create_macro "BUTTONSTRING" 2: the note of the delay dialog, "%d"
// standing for the value that will be stored; 3: the prompt of "Set all
// delays".
constexpr int SKIN_TEXT_DELAY_NOTE = 2;
constexpr wchar_t DELAY_DEFAULT_NOTE[] = L"Kept in 50 ms steps up to 6350 ms: stores %d ms";
constexpr int SKIN_TEXT_ALL_DELAYS_PROMPT = 3;
constexpr wchar_t DELAY_DEFAULT_ALL_PROMPT[] = L"Delay for every delay line (ms)";
// 4: the prompt of the fixed recording delay; 5: the prompt of "Scale
// delays", whose note is built in (it states the factor's meaning).
constexpr int SKIN_TEXT_FIXED_DELAY_PROMPT = 4;
constexpr wchar_t DELAY_DEFAULT_FIXED_PROMPT[] = L"Fixed delay while recording (ms, 0 for none)";
constexpr int SKIN_TEXT_SCALE_PROMPT = 5;
constexpr wchar_t DELAY_DEFAULT_SCALE_PROMPT[] = L"Scale every delay (percent)";
constexpr wchar_t DELAY_SCALE_NOTE[] = L"50 plays twice as fast, 200 half as fast (1 to 1000)";
// A second Escape press within this time, with a release between, cancels
// the key capture.
constexpr unsigned int SINGLEKEY_ESCAPE_CANCEL_MS = 500;

// --- Number fields -----------------------------------------------------------
constexpr UINT ID_VALUE_FIELD = 16386;
constexpr UINT ID_NAME_FIELD = 16385;
constexpr int NUMBER_FIELD_MAX_CHARS = 5;
constexpr int NUMBER_FIELD_MAX = 60000;
constexpr int NAME_FIELD_MAX_CHARS = 20;
constexpr int FIELD_FONT_HEIGHT = 13;
constexpr int FIELD_FONT_WEIGHT = 500;

// Timers: the one-shot focus timer of every dialog, the cap on number fields.
constexpr UINT_PTR TIMER_FOCUS = 1;
constexpr UINT TIMER_FOCUS_MS = 50;
constexpr UINT_PTR TIMER_SINGLEKEY_CAP = 3;
constexpr UINT_PTR TIMER_LOADMACRO_CAP = 2;
constexpr UINT TIMER_CAP_MS = 200;

// Text colour of the inert caption buttons, in every state.
constexpr COLORREF INERT_BUTTON_TEXT = 0xA1A1A1;

// --- New-macro dialog --------------------------------------------------------
constexpr int CREATEFILE_ITEM_OK = 1;
constexpr int CREATEFILE_ITEM_CANCEL = 2;
constexpr int CREATEFILE_ITEM_FIELD = 3;
constexpr int CREATEFILE_ITEM_CAPTION = 4;
// "WARNSTRING" keys of the warning skin.
constexpr int WARN_TEXT_MACRO_EXISTS = 1;
constexpr int WARN_TEXT_KEYS_HELD = 5;
// Our own key, with a built-in default, for a name no file can carry.
constexpr int WARN_TEXT_MACRO_NAME_REFUSED = 6;
constexpr wchar_t WARN_DEFAULT_MACRO_NAME_REFUSED[] = L"This name cannot be used for a macro.";
constexpr int WARN_TEXT_MACRO_WRITE_FAILED = 7;
constexpr wchar_t WARN_DEFAULT_MACRO_WRITE_FAILED[] = L"The macro file could not be written.";
// Two-button question before a delete; "%s" stands for the macro's name.
constexpr int WARN_TEXT_DELETE_MACRO = 8;
constexpr wchar_t WARN_DEFAULT_DELETE_MACRO[] = L"Delete the macro \"%s\"?";
constexpr wchar_t kDeleteUnsavedMacroQuestion[] = L"Delete \"%s\" and its unsaved edits?";
constexpr wchar_t kNoKeyPlaysMacroText[] = L"No key plays it.";
constexpr wchar_t kDeleteMacroAnswer[] = L"Delete";
// Two-button choice at a stop with keys held: OK adds releases, Cancel discards.
constexpr int WARN_TEXT_KEYS_HELD_CHOICE = 9;
constexpr wchar_t WARN_DEFAULT_KEYS_HELD_CHOICE[] = L"Keys still held: OK adds releases, Cancel discards.";
// The rule a refused macro name broke: key = base + MacroNameCheck value,
// with MacroNameRefusal() as the default.
constexpr int WARN_TEXT_NAME_RULE_BASE = 10;
constexpr int WARN_TEXT_KEY_EVENT_LIMIT = 20;
constexpr wchar_t WARN_DEFAULT_KEY_EVENT_LIMIT[] = L"A macro holds at most 40 key events.";
constexpr int WARN_TEXT_ENTRY_LIMIT = 21;
constexpr wchar_t WARN_DEFAULT_ENTRY_LIMIT[] = L"All 80 entries of the macro are used.";
constexpr int WARN_TEXT_KEYS_DROPPED = 22;
constexpr wchar_t WARN_DEFAULT_KEYS_DROPPED[] = L"Keys without a key code were left out.";
constexpr int WARN_TEXT_RELEASES_ADDED = 23;
constexpr wchar_t WARN_DEFAULT_RELEASES_ADDED[] = L"Missing key releases were added at the end.";
constexpr int WARN_TEXT_CHOOSE_MACRO = 24;
constexpr wchar_t WARN_DEFAULT_CHOOSE_MACRO[] = L"Choose a macro first.";
constexpr int WARN_TEXT_BAD_DELAY_SCALE = 25;
constexpr wchar_t WARN_DEFAULT_BAD_DELAY_SCALE[] = L"Type a factor from 1 to 1000 percent.";
// The main window's question before unapplied edits are dropped at closing;
// its default is the window's own. Every key of the warning skin is in this
// list, so that no two questions share one.
constexpr int WARN_TEXT_CLOSE_QUESTION = 26;

// --- Macro selection dialog --------------------------------------------------
constexpr int LOADMACRO_ITEM_OK = 1;
constexpr int LOADMACRO_ITEM_CANCEL = 2;
constexpr int LOADMACRO_ITEM_DROPDOWN = 3;
constexpr int LOADMACRO_ITEM_CAPTION = 4;
constexpr int LOADMACRO_ITEM_COUNT = 5;
constexpr int LOADMACRO_ITEM_COUNTLESS = 6;
constexpr int LOADMACRO_ITEM_FIELD = 7;

// --- Profile dialog ----------------------------------------------------------
constexpr int INSTANT_ITEM_OK = 1;
constexpr int INSTANT_ITEM_CANCEL = 2;
constexpr int INSTANT_ITEM_PROFILE = 3;
constexpr int INSTANT_ITEM_INERT_1 = 4;
constexpr int INSTANT_ITEM_INERT_2 = 5;
constexpr int INSTANT_ITEM_MODE_3 = 6;
constexpr int INSTANT_ITEM_MODE_2 = 7;
constexpr int INSTANT_ITEM_MODE_1 = 8;
constexpr int INSTANT_ITEM_CLEAR = 9;
constexpr int INSTANT_PROFILE_COUNT = 3;
constexpr wchar_t INSTANT_DEFAULT_PROFILE_WORD[] = L"Profile";
constexpr wchar_t INSTANT_MENU_NORMAL[] = L"profile_normal.png";
constexpr wchar_t INSTANT_MENU_OVER[] = L"profile_over.png";
constexpr wchar_t INSTANT_MENU_DOWN[] = L"profile_down.png";

// --- Pop-up lists ------------------------------------------------------------
constexpr UINT ID_POPUP_LIST = 4113;
constexpr int POPUP_ROW_HEIGHT = 20;
constexpr int POPUP_BORDER = 1; // around the list, so a window is rows * 20 + 2 high
constexpr int MACRONAME_VISIBLE_ROWS = 6;
constexpr int MACROEDIT_ROWS = 2;
constexpr int MACROEDIT_LINE_ROWS = 4;
constexpr COLORREF POPUP_TEXT = 0xFFFFFF;
constexpr COLORREF POPUP_BACK = 0x000000;
// The line commands open over the black event list: a lighter ground and a
// light frame keep them apart from the rows beneath.
constexpr COLORREF POPUP_FRAMED_BACK = RGB(44, 46, 54);
constexpr COLORREF POPUP_FRAME = RGB(150, 154, 164);
// The red of the product's other lists rather than the system's blue.
constexpr COLORREF POPUP_HIGHLIGHT = 0x0000C8;
constexpr wchar_t POPUP_WIDTH_IMAGE[] = L"button_menu_n.jpg";
constexpr wchar_t POPUP_WIDE_WIDTH_IMAGE[] = L"button_menu_n2.jpg";
// Used when the width image is missing.
constexpr int POPUP_DEFAULT_WIDTH = 120;
constexpr wchar_t MACROEDIT_TEXT_DELAY[] = L"Delay";
constexpr wchar_t MACROEDIT_TEXT_DELETE[] = L"Delete";
constexpr wchar_t MACROEDIT_TEXT_CHANGE_KEY[] = L"Change key";
constexpr wchar_t MACROEDIT_TEXT_MOVE_UP[] = L"Move up";
constexpr wchar_t MACROEDIT_TEXT_MOVE_DOWN[] = L"Move down";
