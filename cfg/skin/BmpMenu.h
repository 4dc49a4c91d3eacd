#pragma once
// The skinned popup menus: a bitmap menu of up to 20 items, each of which
// may open a cascade of up to 20 sub-items beside it.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "BitmapBtn.h"
#include "Dialog.h"
#include "GdiplusSupport.h"

// Posted by a cascade to its menu when a sub-item is clicked:
// wParam = (top-level index << 16) | sub-item index, lParam = sub-item ID.
constexpr UINT WM_BMPMENU_SUBSELECT = WM_USER + 0x100;
// Posted by a menu to its owner when the user chooses:
// wParam = (top-level index << 16) | sub-item index,
// lParam = (top-level ID << 16) | sub-item ID; both low words are 0 for a
// top-level choice. Only the low 16 bits of an ID are reported.
constexpr UINT WM_BMPMENU_SELECT = WM_USER + 0x101;
// Posted by a menu to its owner when Escape is pressed in it, and by a
// cascade to its menu when Escape is pressed in the cascade: the receiver
// closes that level (the owner destroys the menu). wParam and lParam are 0.
constexpr UINT WM_BMPMENU_CANCEL = WM_USER + 0x102;

constexpr int BMPMENU_TEXT_LENGTH = 260; // with its NUL
constexpr int BMPMENU_MAX_ITEMS = 20;    // top-level items, and sub-items per cascade
constexpr int BMPMENU_SHEET_COUNT = 4;   // normal, over, down, disabled
using BmpMenuSheets = UniqueGpBitmap[BMPMENU_SHEET_COUNT];
// Cascade rows: 13 pixels high, one every 15 pixels from y = 1.
constexpr int BMPSUBMENU_ROW_PITCH = 15;
constexpr int BMPSUBMENU_ROW_HEIGHT = 13;
constexpr COLORREF BMPMENU_NORMAL_TEXT = 0xFFFFFF;  // white
constexpr COLORREF BMPMENU_LIT_TEXT = 0xC8C8C8;     // light grey
constexpr COLORREF BMPMENU_PRESSED_TEXT = 0x0000FF; // red

// One menu item. Sub-item records use only the text and the ID.
struct tagBMPMENUINFO {
    wchar_t szText[BMPMENU_TEXT_LENGTH];
    BYTE bHasSubItems;
    BYTE bSubMenuOpen;
    int nID;
    std::vector<tagBMPMENUINFO> SubItems;
};

// The top-level items of the menu being built or shown. There is one bitmap
// menu at a time, so the list is process-wide; the menu empties it when it
// goes.
class CBmpMenuItemList {
public:
    // False (nothing added) once the list holds BMPMENU_MAX_ITEMS items. The
    // text is cut to fit the record.
    bool AppendItem(const wchar_t* text, int id);
    // False (nothing added) when index names no top-level item or that item
    // already has BMPMENU_MAX_ITEMS sub-items.
    bool AppendSubItem(int index, const wchar_t* text, int id);
    void Clear() { m_items.clear(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    tagBMPMENUINFO& operator[](int index) { return m_items[index]; }
    const tagBMPMENUINFO& operator[](int index) const { return m_items[index]; }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

private:
    std::vector<tagBMPMENUINFO> m_items;
};
// The process's one item list.
CBmpMenuItemList& BmpMenuItems();

// --- Geometry and messages -------------------------------------------------
// Rectangle of top-level item `index` of `count` on a sheet of the given
// size: the sheet is cut into equal rows with one pixel free above and below
// each item.
RECT BmpMenuItemRect(int index, int count, int sheetWidth, int sheetHeight);
// Rectangle of cascade row `index` on a sub-item sheet of the given width.
RECT BmpSubMenuItemRect(int index, int sheetWidth);
int BmpSubMenuHeight(int count);
// Top-left corner of the cascade of item `index`: right of the menu, or
// left of it when its right edge would pass screenWidth.
POINT BmpCascadePosition(POINT menu, int menuWidth, int rowHeight, int index, int subWidth, int screenWidth);
WPARAM BmpMenuSelectWParam(int topIndex, int subIndex);
LPARAM BmpMenuSelectLParam(int topID, int subID);

class CSubBmpMenu;

// What a bitmap menu and its cascade share: a modeless popup made from the
// menu template, up to 20 item buttons cut from four sheets, the background
// painted from the normal sheet, and no closing by Enter or Escape of their
// own: Escape asks the level above to close this one (WM_BMPMENU_CANCEL).
class CBmpMenuWindow : public CDialogBase {
public:
    int ItemCount() const { return m_itemCount; }
    HWND ItemWindow(int index) const;
    bool PreTranslateMessage(MSG* msg) override;

protected:
    CBmpMenuWindow();
    // Modeless creation with the given parent, then shown.
    bool CreateAndShow(HWND parent);
    // Button `index` at rect, its images cut from the sheets at the same
    // rectangle, the caption centred in the menu's text colours.
    void CreateItem(int index, const RECT& rect, const BmpMenuSheets& sheets, const wchar_t* text);
    // Index of the item button with that window, or -1.
    int FindItem(HWND hwnd) const;
    void DestroyItems();
    // The picture behind the buttons, scaled to the window.
    virtual Gdiplus::Image* Background() const = 0;
    // Where Escape pressed in this window is reported.
    virtual HWND CancelTarget() const = 0;

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CBitmapBtn m_items[BMPMENU_MAX_ITEMS];
    int m_itemCount = 0;
};

// A modeless menu window whose items are bitmap buttons cut from one picture
// of the whole menu. The owner fills the item list, sets the position and
// the images, creates the menu, and receives the choice as one posted
// WM_BMPMENU_SELECT. The menu never closes itself: the owner destroys it.
//
// Calling order: construct; SetItemImages; m_x, m_y; SetSubItemImages;
// AppendItem / AppendSubItem; Create(owner); handle WM_BMPMENU_SELECT;
// destroy and delete.
class CBmpMenu : public CBmpMenuWindow {
public:
    CBmpMenu() = default;
    ~CBmpMenu() override;

    // Sheets from image files: normal (also the menu's background and size),
    // over, down, disabled. A file that cannot be read gives a sheet without
    // image.
    void SetItemImages(const std::wstring& normal, const std::wstring& over, const std::wstring& down,
                       const std::wstring& disabled);
    void SetSubItemImages(const std::wstring& normal, const std::wstring& over, const std::wstring& down,
                          const std::wstring& disabled);
    bool AppendItem(const wchar_t* text, int id) { return BmpMenuItems().AppendItem(text, id); }
    bool AppendSubItem(int index, const wchar_t* text, int id) { return BmpMenuItems().AppendSubItem(index, text, id); }

    // Creates the menu window at (m_x, m_y) with the owner as its parent and
    // shows it.
    bool Create(HWND owner);

    CSubBmpMenu* OpenCascade() const { return m_cascade.get(); }

    // Screen position of the menu's top-left corner, set before Create.
    int m_x = 0;
    int m_y = 0;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    Gdiplus::Image* Background() const override { return m_itemSheets[SHEET_NORMAL].get(); }
    HWND CancelTarget() const override { return m_owner; }

private:
    enum Sheet { SHEET_NORMAL, SHEET_OVER, SHEET_DOWN, SHEET_DISABLED };

    // False when the pointer is on the item whose cascade is open: then
    // nothing more happens, not even the default handling.
    bool OnMouseMove(POINT screen);
    void OnSubSelect(WPARAM wParam, LPARAM lParam);
    void OpenCascadeFor(int index);
    void CloseCascade();
    // Buttons, cascade, sheets and the item list go with the window.
    void ReleaseAll();
    SIZE SheetSize() const;

    BmpMenuSheets m_itemSheets;
    BmpMenuSheets m_subSheets;
    std::unique_ptr<CSubBmpMenu> m_cascade;
    int m_cascadeIndex = -1;
    HWND m_owner = nullptr;
};

// The cascade beside a bitmap-menu item: up to 20 sub-item buttons cut from
// a sheet with one row every 15 pixels. Created and destroyed by its menu
// only; a click is passed to the menu as WM_BMPMENU_SUBSELECT.
class CSubBmpMenu : public CBmpMenuWindow {
public:
    // The sheets are copies the cascade owns; the sub-items are those of
    // top-level item topIndex.
    CSubBmpMenu(int topIndex, std::vector<tagBMPMENUINFO> subItems, BmpMenuSheets& sheets);

    // Creates the cascade at the screen position (x, y), the menu as its
    // parent, and shows it.
    bool Create(HWND menu, int x, int y);

    int TopIndex() const { return m_topIndex; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    Gdiplus::Image* Background() const override { return m_sheets[0].get(); }
    HWND CancelTarget() const override { return m_menu; }

private:
    int m_topIndex;
    std::vector<tagBMPMENUINFO> m_subItems;
    BmpMenuSheets m_sheets;
    int m_x = 0;
    int m_y = 0;
    HWND m_menu = nullptr;
};
