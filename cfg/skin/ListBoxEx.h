#pragma once
// The owner-drawn list of the skinned windows: the macro event list and the
// lists of the macro menus.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "winbase/GdiHandles.h"
#include "winbase/Window.h"

// Posted by a list to its owner on a right-click over an item:
// wParam = item index, lParam = item data (0 when sent to the parent).
constexpr UINT WM_LISTBOX_RCLICK = 0x3400;
// Sent to a list by its accessibility object: wParam = item index, lParam =
// a std::wstring* that receives the item's name. TRUE when the index names
// an item.
constexpr UINT WM_LISTBOX_ITEMNAME = 0x3401;

constexpr DWORD LISTBOX_EX_STYLE =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY;

// Item data: the resource ID of a 16 x 16 icon bitmap, or one of these.
constexpr ULONG_PTR LISTITEM_NO_ICON = 0;
constexpr ULONG_PTR LISTITEM_ICON_SPACE = 1; // no icon, text placed as if there were one

constexpr int LISTBOX_ITEM_HEIGHT = 20;
constexpr int LISTBOX_ICON_SIZE = 16;
constexpr int LISTBOX_ICON_LEFT = 5;
// Extra indent of the item text behind the icon, and without an icon.
constexpr int LISTBOX_ICON_TEXT_INDENT = 16;
constexpr int LISTBOX_TEXT_INDENT = 8;
constexpr int LISTBOX_FONT_HEIGHT = 14;

// Where an item's icon and text go, in pixels from the item's left edge.
struct tagLISTITEMLAYOUT {
    bool drawIcon; // an icon bitmap is looked up (it may still be missing)
    int iconX;
    int textX;
};
tagLISTITEMLAYOUT ListItemLayout(ULONG_PTR data, int iconWidth, BOOL noIndent);

// How an item's rectangle is filled before its text is drawn.
enum class ListItemFill { None, Highlight, Background };
// selectMode 1 highlights the selected item; 0 the item under the pointer.
ListItemFill ListItemFillFor(BOOL selectMode, UINT action, UINT state, bool pointerInside);
// The item's text colour; a disabled item always takes disabledText.
COLORREF ListItemTextColor(UINT action, UINT state, COLORREF text, COLORREF selectedText, COLORREF disabledText);

// An owner-drawn list box that paints its items in owner-chosen colours,
// highlights the selected item or the one under the pointer, shows a small
// icon chosen by each item's data, and reports right-clicks to its owner.
// It never reacts to the keyboard, and with m_mouseLocked set not to mouse
// clicks either, so its owner alone decides what it shows.
//
// The parent must be a window object of our layer, so that it reflects
// WM_DRAWITEM, WM_MEASUREITEM and WM_CTLCOLORLISTBOX to the list. Owners
// write the public attributes right after creation.
class CListBoxEx : public CWindow {
public:
    CListBoxEx();

    bool Create(const RECT& rect, HWND parent, UINT id, DWORD style = LISTBOX_EX_STYLE);

    // Adds the text and, when that succeeded, the data; returns the index
    // or LB_ERR / LB_ERRSPACE.
    int AddItem(const wchar_t* text, ULONG_PTR data);
    int InsertItem(int index, const wchar_t* text, ULONG_PTR data);

    // Swallows key presses and releases addressed to the list.
    bool PreTranslateMessage(MSG* msg) override;

    // The name assistive tools read for the list (its items name
    // themselves); becomes the window text, which a list never draws.
    void SetAccessibleName(const std::wstring& name);
    // What an item's icon says, for the same tools: an item with this data
    // is named "text, word" (a line's press or release arrow, say).
    void SetItemDataName(ULONG_PTR data, const std::wstring& word);

    int HoverIndex() const { return m_hoverIndex; }

    // --- Public attributes ---
    HWND m_notifyWnd = nullptr; // receiver of WM_LISTBOX_RCLICK; null: the parent
    int m_fontSelect = 0;       // 1 draws with m_altFont
    BOOL m_mouseLocked = FALSE; // clicks change nothing
    BOOL m_selectMode = FALSE;  // 1: highlight the selection; 0: the item under the pointer
    BOOL m_rclickOff = TRUE;    // 1: right-clicks are not reported
    BOOL m_noIndent = FALSE;    // 1: text without the extra indent
    WORD m_itemHeight = LISTBOX_ITEM_HEIGHT;
    COLORREF m_selectedTextColor;
    COLORREF m_textColor;
    COLORREF m_highlightColor;
    int m_iconWidth = LISTBOX_ICON_SIZE;
    int m_iconHeight = LISTBOX_ICON_SIZE;
    UniqueBrush m_backgroundBrush; // list background and unlit items
    UniqueFont m_altFont;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& dis);
    LRESULT OnMouseMove(WPARAM keys, LPARAM lParam);
    LRESULT OnRButtonUp(WPARAM keys, LPARAM lParam);
    LRESULT OnCtlColor(HDC dc);
    void InvalidateItem(int index);
    bool ItemAccessibleName(int index, std::wstring* name) const;

    UniqueFont m_font;
    int m_hoverIndex = -1;
    BOOL m_tracking = FALSE;
    std::vector<std::pair<ULONG_PTR, std::wstring>> m_dataNames;
};
