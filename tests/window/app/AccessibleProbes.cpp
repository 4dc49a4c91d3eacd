// The fixture's way to what assistive tools and the pointer meet: a
// window's accessible object, and one key of a grid control.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include <commctrl.h>

#include <string>

namespace apptest {

namespace {

VARIANT ChildId(long child)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

BOOL CALLBACK FindToolTip(HWND hwnd, LPARAM data)
{
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (lstrcmpiW(cls, TOOLTIPS_CLASSW) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(data) = hwnd;
    return FALSE;
}

} // namespace

AccessibleOf::AccessibleOf(HWND hwnd)
{
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&m_acc))))
        m_acc = nullptr;
}

AccessibleOf::~AccessibleOf()
{
    if (m_acc)
        m_acc->Release();
}

long AccessibleOf::ChildCount() const
{
    long count = -1;
    return m_acc && SUCCEEDED(m_acc->get_accChildCount(&count)) ? count : -1;
}

std::wstring AccessibleOf::Name(long child) const
{
    BSTR name = nullptr;
    if (!m_acc || FAILED(m_acc->get_accName(ChildId(child), &name)) || !name)
        return L"<none>";
    std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

long AccessibleOf::Role(long child) const
{
    VARIANT role;
    VariantInit(&role);
    return m_acc && SUCCEEDED(m_acc->get_accRole(ChildId(child), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

long AccessibleOf::State(long child) const
{
    VARIANT state;
    VariantInit(&state);
    return m_acc && SUCCEEDED(m_acc->get_accState(ChildId(child), &state)) && state.vt == VT_I4 ? state.lVal : 0;
}

RECT AccessibleOf::Location(long child) const
{
    long x = 0, y = 0, w = 0, h = 0;
    if (!m_acc || m_acc->accLocation(&x, &y, &w, &h, ChildId(child)) != S_OK)
        return RECT{};
    return RECT{x, y, x + w, y + h};
}

long AccessibleOf::HitTest(POINT screen) const
{
    VARIANT hit;
    VariantInit(&hit);
    return m_acc && m_acc->accHitTest(screen.x, screen.y, &hit) == S_OK && hit.vt == VT_I4 ? hit.lVal : -1;
}

HRESULT AccessibleOf::NameResult(long child) const
{
    BSTR name = nullptr;
    const HRESULT hr = m_acc ? m_acc->get_accName(ChildId(child), &name) : E_FAIL;
    SysFreeString(name);
    return hr;
}

std::wstring AccessibleOf::DefaultAction(long child) const
{
    BSTR action = nullptr;
    if (!m_acc || m_acc->get_accDefaultAction(ChildId(child), &action) != S_OK || !action)
        return std::wstring();
    std::wstring text(action, SysStringLen(action));
    SysFreeString(action);
    return text;
}

HRESULT AccessibleOf::DoDefaultAction(long child) const
{
    return m_acc ? m_acc->accDoDefaultAction(ChildId(child)) : E_FAIL;
}

long AccessibleOf::Navigate(long direction, long child) const
{
    VARIANT end;
    VariantInit(&end);
    if (!m_acc || m_acc->accNavigate(direction, ChildId(child), &end) != S_OK || end.vt != VT_I4)
        return 0;
    return end.lVal;
}

long AccessibleOf::Focus() const
{
    VARIANT focus;
    VariantInit(&focus);
    if (!m_acc || m_acc->get_accFocus(&focus) != S_OK || focus.vt != VT_I4)
        return -1;
    return focus.lVal;
}

RECT KeyHandle::Rect() const
{
    RECT rc = AccessibleOf(m_grid).Location(Child());
    MapWindowPoints(nullptr, GetParent(m_grid), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

POINT KeyHandle::Point() const
{
    const AccessibleOf grid(m_grid);
    const RECT box = grid.Location(Child());
    // The centre first; a shaped key is searched for a point of its own.
    const POINT centre = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    std::vector<POINT> tries = {centre};
    for (LONG y = box.top; y < box.bottom; ++y)
        for (LONG x = box.left; x < box.right; ++x)
            tries.push_back({x, y});
    for (POINT screen : tries) {
        if (grid.HitTest(screen) != Child())
            continue;
        ScreenToClient(m_grid, &screen);
        return screen;
    }
    return POINT{-1, -1};
}

void KeyHandle::Click() const
{
    const POINT pt = Point();
    ASSERT_GE(pt.x, 0) << "key " << m_position << " cannot be clicked";
    SendMessageW(m_grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    SendMessageW(m_grid, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

long KeyHandle::State() const
{
    return AccessibleOf(m_grid).State(Child());
}

BOOL KeyHandle::GetCheck() const
{
    return (State() & STATE_SYSTEM_CHECKED) ? TRUE : FALSE;
}

std::wstring KeyHandle::AccessibleName() const
{
    return AccessibleOf(m_grid).Name(Child());
}

std::wstring KeyHandle::TooltipText() const
{
    const POINT pt = Point();
    if (pt.x < 0)
        return std::wstring();
    SendMessageW(m_grid, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    SendMessageW(m_grid, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1));
    HWND tooltip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindToolTip, reinterpret_cast<LPARAM>(&tooltip));
    if (!tooltip)
        return std::wstring();
    TTHITTESTINFOW hit = {};
    hit.hwnd = m_grid;
    hit.pt = pt;
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)))
        return std::wstring();
    wchar_t text[256] = {};
    hit.ti.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&hit.ti));
    return text;
}

bool KeyHandle::Visible() const
{
    const RECT rc = Rect();
    return m_grid && IsWindowVisible(m_grid) && rc.right > rc.left;
}

void MainWindowTest::Click(const KeyHandle& key)
{
    key.Click();
    testsupport::PumpPending();
}

} // namespace apptest
