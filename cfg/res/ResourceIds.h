#pragma once
// Resource identifiers of the configuration program. Plain macros, because
// the resource compiler reads this file too.

#define IDR_MAINFRAME 128

// 16 x 16 item icons of the macro event list.
#define IDB_ARROW_UP 136
#define IDB_ARROW_DOWN 137

// Empty dialog templates: every skinned window sizes, shapes and fills
// itself from its skin.
#define IDD_MAIN 102
#define IDD_SINGLE_KEY 103
#define IDD_BMPMENU 129
#define IDD_CREATE_FILE 134
#define IDD_WARNING 135
#define IDD_MACRO_NAME_MENU 141
#define IDD_LOAD_MACRO 142
#define IDD_MACRO_EDIT_MENU 145
#define IDD_INSTANT 146

// A plain dialog for a message the user may need to read whole and copy:
// its text is a read-only edit box that wraps.
#define IDD_TEXT_MESSAGE 147
#define IDC_MESSAGE_TEXT 1001

// The list of kept versions to go back to.
#define IDD_VERSIONS 148
#define IDC_VERSION_LIST 1002
#define IDC_VERSION_HINT 1003
