// The accessible object of a control that draws many items itself.
#include "skin/ItemsAccessible.h"

namespace {

HRESULT NewBstr(const std::wstring& text, BSTR* out)
{
    *out = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

CItemsAccessible::CItemsAccessible(HWND hwnd) : m_hwnd(hwnd)
{
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&m_std))))
        m_std = nullptr;
}

CItemsAccessible::~CItemsAccessible()
{
    if (m_std)
        m_std->Release();
}

STDMETHODIMP CItemsAccessible::QueryInterface(REFIID riid, void** out)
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

STDMETHODIMP_(ULONG) CItemsAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_refs));
}

STDMETHODIMP_(ULONG) CItemsAccessible::Release()
{
    const LONG left = InterlockedDecrement(&m_refs);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

STDMETHODIMP CItemsAccessible::GetWindow(HWND* hwnd)
{
    if (!hwnd)
        return E_POINTER;
    *hwnd = m_hwnd;
    return S_OK;
}

STDMETHODIMP CItemsAccessible::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP CItemsAccessible::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    return m_std ? m_std->get_accParent(parent) : S_FALSE;
}

STDMETHODIMP CItemsAccessible::get_accChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    *count = ItemCount();
    return S_OK;
}

STDMETHODIMP CItemsAccessible::get_accChild(VARIANT child, IDispatch** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Items are simple elements: the control answers for them.
    return TargetOf(child) == Target::Item ? S_FALSE : E_INVALIDARG;
}

STDMETHODIMP CItemsAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    switch (TargetOf(child)) {
    case Target::Self:
        return m_std ? m_std->get_accName(child, name) : S_FALSE;
    case Target::Item:
        return NewBstr(ItemName(child.lVal - 1), name);
    default:
        return E_INVALIDARG;
    }
}

STDMETHODIMP CItemsAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return ForSelf(child, value, &IAccessible::get_accValue);
}

STDMETHODIMP CItemsAccessible::get_accDescription(VARIANT child, BSTR* text)
{
    return ForSelf(child, text, &IAccessible::get_accDescription);
}

STDMETHODIMP CItemsAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    VariantInit(role);
    const Target target = TargetOf(child);
    if (target == Target::Invalid)
        return E_INVALIDARG;
    const long own = target == Target::Item ? ItemRole() : SelfRole();
    if (own < 0)
        return m_std ? m_std->get_accRole(child, role) : S_FALSE;
    role->vt = VT_I4;
    role->lVal = own;
    return S_OK;
}

STDMETHODIMP CItemsAccessible::get_accState(VARIANT child, VARIANT* state)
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

STDMETHODIMP CItemsAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return ForSelf(child, help, &IAccessible::get_accHelp);
}

STDMETHODIMP CItemsAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    if (!file || !topic)
        return E_POINTER;
    *file = nullptr;
    *topic = 0;
    if (TargetOf(child) == Target::Self && m_std)
        return m_std->get_accHelpTopic(file, child, topic);
    return TargetOf(child) == Target::Invalid ? E_INVALIDARG : S_FALSE;
}

STDMETHODIMP CItemsAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* keys)
{
    return ForSelf(child, keys, &IAccessible::get_accKeyboardShortcut);
}

STDMETHODIMP CItemsAccessible::get_accFocus(VARIANT* focus)
{
    if (!focus)
        return E_POINTER;
    VariantInit(focus);
    const int focused = FocusedItem();
    if (focused >= 0) {
        focus->vt = VT_I4;
        focus->lVal = focused + 1;
        return S_OK;
    }
    return m_std ? m_std->get_accFocus(focus) : S_FALSE;
}

STDMETHODIMP CItemsAccessible::get_accSelection(VARIANT* selection)
{
    if (!selection)
        return E_POINTER;
    VariantInit(selection);
    const int selected = SelectedItem();
    if (selected < 0)
        return S_FALSE;
    selection->vt = VT_I4;
    selection->lVal = selected + 1;
    return S_OK;
}

STDMETHODIMP CItemsAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (!action)
        return E_POINTER;
    *action = nullptr;
    const Target target = TargetOf(child);
    const std::wstring own = target == Target::Self ? SelfDefaultAction() : std::wstring();
    if (target != Target::Item && own.empty())
        return ForSelf(child, action, &IAccessible::get_accDefaultAction);
    const std::wstring words = target == Target::Self ? own : ItemDefaultAction(child.lVal - 1);
    return words.empty() ? S_FALSE : NewBstr(words, action);
}

STDMETHODIMP CItemsAccessible::accSelect(long, VARIANT child)
{
    return TargetOf(child) == Target::Invalid ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CItemsAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    switch (TargetOf(child)) {
    case Target::Self:
        return m_std ? m_std->accLocation(left, top, width, height, child) : S_FALSE;
    case Target::Item: {
        RECT rc = {};
        if (!ItemRect(child.lVal - 1, &rc))
            return S_FALSE;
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

STDMETHODIMP CItemsAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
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

STDMETHODIMP CItemsAccessible::accHitTest(long x, long y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    POINT pt = {x, y};
    RECT client = {};
    if (!ScreenToClient(m_hwnd, &pt) || !GetClientRect(m_hwnd, &client) || !PtInRect(&client, pt))
        return m_std ? m_std->accHitTest(x, y, child) : S_FALSE;
    const int item = ItemAt(pt);
    child->vt = VT_I4;
    child->lVal = item >= 0 && item < ItemCount() ? item + 1 : CHILDID_SELF;
    return S_OK;
}

STDMETHODIMP CItemsAccessible::accDoDefaultAction(VARIANT child)
{
    switch (TargetOf(child)) {
    case Target::Self:
        if (DoSelfDefaultAction())
            return S_OK;
        return m_std ? m_std->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
    case Target::Item:
        return DoItemDefaultAction(child.lVal - 1) ? S_OK : DISP_E_MEMBERNOTFOUND;
    default:
        return E_INVALIDARG;
    }
}

CItemsAccessible::Target CItemsAccessible::TargetOf(const VARIANT& child) const
{
    if (child.vt != VT_I4)
        return Target::Invalid;
    if (child.lVal == CHILDID_SELF)
        return Target::Self;
    return child.lVal >= 1 && child.lVal <= ItemCount() ? Target::Item : Target::Invalid;
}

HRESULT CItemsAccessible::ForSelf(VARIANT child, BSTR* out,
                                  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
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

LRESULT CItemsAccessible::Answer(CItemsAccessible* object, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = false;
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        object->Release();
        return 0;
    }
    const LRESULT result = LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
    object->Release();
    // A failure (a negative HRESULT) leaves the request to the default
    // handling.
    *handled = result > 0;
    return result;
}
