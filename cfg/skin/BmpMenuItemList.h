#pragma once
// The items of the bitmap menu: the process's one list of top-level items
// and their cascades' sub-items.
#include <windows.h>

#include <vector>

constexpr int BMPMENU_TEXT_LENGTH = 260; // with its NUL
constexpr int BMPMENU_MAX_ITEMS = 20;    // top-level items, and sub-items per cascade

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
