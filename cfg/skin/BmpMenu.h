#pragma once
// The skinned popup menu: a bitmap menu of up to 20 items, each of which
// may open a cascade of up to 20 sub-items beside it.
#include <windows.h>

#include <memory>
#include <string>

#include "skin/BmpMenuItemList.h"
#include "skin/BmpMenuWindow.h"
#include "skin/SubBmpMenu.h"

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
    // Or the menu belongs to what lies at anchor (screen coordinates) and
    // opens beside it, within the owner's screen, instead of at m_x, m_y.
    void OpenBeside(const RECT& anchor)
    {
        m_anchor = anchor;
        m_anchored = true;
    }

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
    RECT m_anchor = {};
    bool m_anchored = false;
};
