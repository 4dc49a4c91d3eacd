// The accessible object of an owner-drawn list box.
#include "skin/ListBoxAccessible.h"

#include <string>

#include "skin/ItemsAccessible.h"
#include "skin/ListBoxEx.h"

namespace {

class CListBoxAccessible final : public CItemsAccessible {
public:
    explicit CListBoxAccessible(HWND hwnd) : CItemsAccessible(hwnd) {}

protected:
    long ItemCount() const override
    {
        if (!IsWindow(Window()))
            return 0;
        const LRESULT count = SendMessageW(Window(), LB_GETCOUNT, 0, 0);
        return count > 0 ? static_cast<long>(count) : 0;
    }

    std::wstring ItemName(int index) const override
    {
        // The list may add to the text what the item's icon shows.
        std::wstring named;
        if (SendMessageW(Window(), WM_LISTBOX_ITEMNAME, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&named)))
            return named;
        const LRESULT length = SendMessageW(Window(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length <= 0)
            return std::wstring();
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        const LRESULT got =
            SendMessageW(Window(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(got > 0 && got <= length ? static_cast<size_t>(got) : 0);
        return text;
    }

    long ItemRole() const override { return ROLE_SYSTEM_LISTITEM; }
    long SelfRole() const override { return ROLE_SYSTEM_LIST; }

    int SelectedItem() const override
    {
        if (!IsWindow(Window()))
            return -1;
        const LRESULT sel = SendMessageW(Window(), LB_GETCURSEL, 0, 0);
        return sel == LB_ERR ? -1 : static_cast<int>(sel);
    }

    long ItemState(int index) const override
    {
        long state = STATE_SYSTEM_SELECTABLE;
        if (index == SelectedItem())
            state |= STATE_SYSTEM_SELECTED;
        RECT item = {};
        RECT client = {};
        RECT shown = {};
        if (SendMessageW(Window(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) ==
                LB_ERR ||
            !GetClientRect(Window(), &client) || !IntersectRect(&shown, &item, &client))
            state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
        if (!IsWindowEnabled(Window()))
            state |= STATE_SYSTEM_UNAVAILABLE;
        return state;
    }

    bool ItemRect(int index, RECT* screen) const override
    {
        if (SendMessageW(Window(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(screen)) ==
            LB_ERR)
            return false;
        MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(screen), 2);
        return true;
    }

    int ItemAt(POINT client) const override
    {
        const LRESULT hit = SendMessageW(Window(), LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
        // The high word is set when the point lies past the last item.
        return HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
    }
};

} // namespace

LRESULT ListBoxAccessibleObject(HWND hwnd, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = false;
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return 0;
    return CItemsAccessible::Answer(new CListBoxAccessible(hwnd), wParam, lParam, handled);
}
