// The program-wide item list a bitmap menu is made from.
#include "skin/BmpMenuItemList.h"

#include <cwchar>

namespace {

void CopyItemText(wchar_t (&target)[BMPMENU_TEXT_LENGTH], const wchar_t* text)
{
    if (text)
        wcsncpy(target, text, BMPMENU_TEXT_LENGTH - 1);
    target[BMPMENU_TEXT_LENGTH - 1] = L'\0';
}

tagBMPMENUINFO MakeItem(const wchar_t* text, int id)
{
    tagBMPMENUINFO item{};
    CopyItemText(item.szText, text);
    item.nID = id;
    return item;
}

} // namespace

bool CBmpMenuItemList::AppendItem(const wchar_t* text, int id)
{
    if (Count() >= BMPMENU_MAX_ITEMS)
        return false;
    m_items.push_back(MakeItem(text, id));
    return true;
}

bool CBmpMenuItemList::AppendSubItem(int index, const wchar_t* text, int id)
{
    if (!IsValidIndex(index))
        return false;
    tagBMPMENUINFO& item = m_items[index];
    if (static_cast<int>(item.SubItems.size()) >= BMPMENU_MAX_ITEMS)
        return false;
    item.bHasSubItems = 1;
    item.SubItems.push_back(MakeItem(text, id));
    return true;
}

CBmpMenuItemList& BmpMenuItems()
{
    static CBmpMenuItemList items;
    return items;
}
