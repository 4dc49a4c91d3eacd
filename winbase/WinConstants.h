#pragma once
// Constants of the window-class layer.
#include <windows.h>

// A child notification that reaches a parent (WM_DRAWITEM, WM_MEASUREITEM,
// WM_CTLCOLOR*) is handed to the child object as WM_REFLECT_BASE + message.
// The base lies in the WM_USER range that no platform control answers to.
constexpr UINT WM_REFLECT_BASE = WM_USER + 0x1C00;
constexpr UINT WM_REFLECT_DRAWITEM = WM_REFLECT_BASE + WM_DRAWITEM;
constexpr UINT WM_REFLECT_MEASUREITEM = WM_REFLECT_BASE + WM_MEASUREITEM;
constexpr UINT WM_REFLECT_CTLCOLORMSGBOX = WM_REFLECT_BASE + WM_CTLCOLORMSGBOX;
constexpr UINT WM_REFLECT_CTLCOLOREDIT = WM_REFLECT_BASE + WM_CTLCOLOREDIT;
constexpr UINT WM_REFLECT_CTLCOLORLISTBOX = WM_REFLECT_BASE + WM_CTLCOLORLISTBOX;
constexpr UINT WM_REFLECT_CTLCOLORBTN = WM_REFLECT_BASE + WM_CTLCOLORBTN;
constexpr UINT WM_REFLECT_CTLCOLORDLG = WM_REFLECT_BASE + WM_CTLCOLORDLG;
constexpr UINT WM_REFLECT_CTLCOLORSCROLLBAR = WM_REFLECT_BASE + WM_CTLCOLORSCROLLBAR;
constexpr UINT WM_REFLECT_CTLCOLORSTATIC = WM_REFLECT_BASE + WM_CTLCOLORSTATIC;

// Modal results: callers act only on MODAL_OK; MODAL_FAILED means the dialog
// could not be created (missing template, creation step refused).
constexpr INT_PTR MODAL_OK = IDOK;
constexpr INT_PTR MODAL_CANCEL = IDCANCEL;
constexpr INT_PTR MODAL_FAILED = -1;
