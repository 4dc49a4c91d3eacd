#include "ListBoxAccessible.h"

#include <oleacc.h>

#include <string>

#include "ListBoxEx.h"

namespace {

// A child id of the object: CHILDID_SELF for the list, item index + 1 for an
// item.
enum class Target { Self, Item, Invalid };

class CListBoxAccessible final : public IAccessible, public IOleWindow {
public:
    explicit CListBoxAccessible(HWND hwnd) : m_hwnd(hwnd)
    {
        if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&m_std))))
            m_std = nullptr;
    }
    CListBoxAccessible(const CListBoxAccessible&) = delete;
    CListBoxAccessible& operator=(const CListBoxAccessible&) = delete;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (riid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_refs)); }
    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG left = InterlockedDecrement(&m_refs);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IOleWindow: how a tool finds the window of the object.
    STDMETHODIMP GetWindow(HWND* hwnd) override
    {
        if (!hwnd)
            return E_POINTER;
        *hwnd = m_hwnd;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: no type information; tools call the interface directly.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** parent) override
    {
        if (!parent)
            return E_POINTER;
        *parent = nullptr;
        return m_std ? m_std->get_accParent(parent) : S_FALSE;
    }
    STDMETHODIMP get_accChildCount(long* count) override
    {
        if (!count)
            return E_POINTER;
        *count = ItemCount();
        return S_OK;
    }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // Items are simple elements: the list answers for them.
        return TargetOf(child) == Target::Item ? S_FALSE : E_INVALIDARG;
    }
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        *name = nullptr;
        switch (TargetOf(child)) {
        case Target::Self:
            return m_std ? m_std->get_accName(child, name) : S_FALSE;
        case Target::Item: {
            const std::wstring text = ItemText(child.lVal - 1);
            *name = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
            return *name ? S_OK : E_OUTOFMEMORY;
        }
        default:
            return E_INVALIDARG;
        }
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override
    {
        return ForSelf(child, value, &IAccessible::get_accValue);
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override
    {
        return ForSelf(child, text, &IAccessible::get_accDescription);
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!role)
            return E_POINTER;
        VariantInit(role);
        const Target target = TargetOf(child);
        if (target == Target::Invalid)
            return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = target == Target::Item ? ROLE_SYSTEM_LISTITEM : ROLE_SYSTEM_LIST;
        return S_OK;
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override
    {
        if (!state)
            return E_POINTER;
        VariantInit(state);
        switch (TargetOf(child)) {
        case Target::Self:
            return m_std ? m_std->get_accState(child, state) : S_FALSE;
        case Target::Item:
            state->vt = VT_I4;
            state->lVal = ItemState(child.lVal - 1);
            return S_OK;
        default:
            return E_INVALIDARG;
        }
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override
    {
        return ForSelf(child, help, &IAccessible::get_accHelp);
    }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        if (!file || !topic)
            return E_POINTER;
        *file = nullptr;
        *topic = 0;
        if (TargetOf(child) == Target::Self && m_std)
            return m_std->get_accHelpTopic(file, child, topic);
        return TargetOf(child) == Target::Invalid ? E_INVALIDARG : S_FALSE;
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override
    {
        return ForSelf(child, keys, &IAccessible::get_accKeyboardShortcut);
    }
    STDMETHODIMP get_accFocus(VARIANT* focus) override
    {
        if (!focus)
            return E_POINTER;
        VariantInit(focus);
        return m_std ? m_std->get_accFocus(focus) : S_FALSE;
    }
    STDMETHODIMP get_accSelection(VARIANT* selection) override
    {
        if (!selection)
            return E_POINTER;
        VariantInit(selection);
        const int selected = Selected();
        if (selected < 0)
            return S_FALSE;
        selection->vt = VT_I4;
        selection->lVal = selected + 1;
        return S_OK;
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return ForSelf(child, action, &IAccessible::get_accDefaultAction);
    }
    // The list follows its owner, never a tool: nothing is selected from
    // outside.
    STDMETHODIMP accSelect(long, VARIANT child) override
    {
        return TargetOf(child) == Target::Invalid ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
    }
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!left || !top || !width || !height)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        switch (TargetOf(child)) {
        case Target::Self:
            return m_std ? m_std->accLocation(left, top, width, height, child) : S_FALSE;
        case Target::Item: {
            RECT rc = {};
            if (SendMessageW(m_hwnd, LB_GETITEMRECT, static_cast<WPARAM>(child.lVal - 1),
                             reinterpret_cast<LPARAM>(&rc)) == LB_ERR)
                return S_FALSE;
            MapWindowPoints(m_hwnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
            *left = rc.left;
            *top = rc.top;
            *width = rc.right - rc.left;
            *height = rc.bottom - rc.top;
            return S_OK;
        }
        default:
            return E_INVALIDARG;
        }
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        if (!end)
            return E_POINTER;
        VariantInit(end);
        const Target target = TargetOf(start);
        if (target == Target::Invalid)
            return E_INVALIDARG;
        const long count = ItemCount();
        long to = 0;
        if (target == Target::Self) {
            if (direction == NAVDIR_FIRSTCHILD)
                to = count > 0 ? 1 : 0;
            else if (direction == NAVDIR_LASTCHILD)
                to = count;
            else
                return m_std ? m_std->accNavigate(direction, start, end) : S_FALSE;
        } else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) {
            to = start.lVal < count ? start.lVal + 1 : 0;
        } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) {
            to = start.lVal - 1;
        }
        if (to <= 0)
            return S_FALSE;
        end->vt = VT_I4;
        end->lVal = to;
        return S_OK;
    }
    STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override
    {
        if (!child)
            return E_POINTER;
        VariantInit(child);
        POINT pt = {x, y};
        RECT client = {};
        if (!ScreenToClient(m_hwnd, &pt) || !GetClientRect(m_hwnd, &client) || !PtInRect(&client, pt))
            return m_std ? m_std->accHitTest(x, y, child) : S_FALSE;
        const LRESULT hit = SendMessageW(m_hwnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
        child->vt = VT_I4;
        // The high word is set when the point lies past the last item.
        child->lVal = HIWORD(hit) == 0 && static_cast<long>(LOWORD(hit)) < ItemCount() ? LOWORD(hit) + 1 : CHILDID_SELF;
        return S_OK;
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override
    {
        if (TargetOf(child) == Target::Self && m_std)
            return m_std->accDoDefaultAction(child);
        return TargetOf(child) == Target::Invalid ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
    }
    STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~CListBoxAccessible()
    {
        if (m_std)
            m_std->Release();
    }

    long ItemCount() const
    {
        if (!IsWindow(m_hwnd))
            return 0;
        const LRESULT count = SendMessageW(m_hwnd, LB_GETCOUNT, 0, 0);
        return count > 0 ? static_cast<long>(count) : 0;
    }

    Target TargetOf(const VARIANT& child) const
    {
        if (child.vt != VT_I4)
            return Target::Invalid;
        if (child.lVal == CHILDID_SELF)
            return Target::Self;
        return child.lVal >= 1 && child.lVal <= ItemCount() ? Target::Item : Target::Invalid;
    }

    std::wstring ItemText(int index) const
    {
        // The list may add to the text what the item's icon shows.
        std::wstring named;
        if (SendMessageW(m_hwnd, WM_LISTBOX_ITEMNAME, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&named)))
            return named;
        const LRESULT length = SendMessageW(m_hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length <= 0)
            return std::wstring();
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        const LRESULT got =
            SendMessageW(m_hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(got > 0 && got <= length ? static_cast<size_t>(got) : 0);
        return text;
    }

    int Selected() const
    {
        if (!IsWindow(m_hwnd))
            return -1;
        const LRESULT sel = SendMessageW(m_hwnd, LB_GETCURSEL, 0, 0);
        return sel == LB_ERR ? -1 : static_cast<int>(sel);
    }

    long ItemState(int index) const
    {
        long state = STATE_SYSTEM_SELECTABLE;
        if (index == Selected())
            state |= STATE_SYSTEM_SELECTED;
        RECT item = {};
        RECT client = {};
        RECT shown = {};
        if (SendMessageW(m_hwnd, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) ==
                LB_ERR ||
            !GetClientRect(m_hwnd, &client) || !IntersectRect(&shown, &item, &client))
            state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
        if (!IsWindowEnabled(m_hwnd))
            state |= STATE_SYSTEM_UNAVAILABLE;
        return state;
    }

    // The text properties of the list come from the platform's object; its
    // items have none.
    HRESULT ForSelf(VARIANT child, BSTR* out, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        switch (TargetOf(child)) {
        case Target::Self:
            return m_std ? (m_std->*get)(child, out) : S_FALSE;
        case Target::Item:
            return S_FALSE;
        default:
            return E_INVALIDARG;
        }
    }

    LONG m_refs = 1;
    HWND m_hwnd;
    IAccessible* m_std = nullptr;
};

} // namespace

LRESULT ListBoxAccessibleObject(HWND hwnd, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = false;
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return 0;
    CListBoxAccessible* object = new CListBoxAccessible(hwnd);
    const LRESULT result = LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
    object->Release();
    // A failure (a negative HRESULT) leaves the request to the default
    // handling.
    *handled = result > 0;
    return result;
}
