// The window-class layer: dispatch, reflection, creation hooks and teardown.
#include "winbase/Window.h"

#include <commctrl.h>

namespace {

// Where FromHandle finds the object of a window, whatever its kind.
const wchar_t kObjectProp[] = L"StrixonWindowObject";
constexpr UINT_PTR kSubclassId = 1;

// A window whose client area fills it has no frame, caption, menu or scroll
// bar to draw. Its default non-client paint draws nothing, yet under some
// platforms costs more than the window's whole client paint, which the skin's
// many frameless controls would pay at every show.
bool HasNonClientArea(HWND hwnd)
{
    RECT window = {};
    RECT client = {};
    if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client))
        return true;
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return !EqualRect(&window, &client);
}

bool IsReflected(UINT msg)
{
    return msg == WM_REFLECT_DRAWITEM || msg == WM_REFLECT_MEASUREITEM ||
           (msg >= WM_REFLECT_CTLCOLORMSGBOX && msg <= WM_REFLECT_CTLCOLORSTATIC);
}

} // namespace

CWindow::~CWindow()
{
    if (m_hwnd) {
        HWND hwnd = m_hwnd;
        Detach();
        ::DestroyWindow(hwnd);
    }
}

CWindow* CWindow::FromHandle(HWND hwnd)
{
    return hwnd ? static_cast<CWindow*>(GetPropW(hwnd, kObjectProp)) : nullptr;
}

bool CWindow::RegisterWindowClass(const wchar_t* className, UINT classStyle, HCURSOR cursor, HBRUSH background)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, className, &existing))
        return true;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = ClassProc;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWindow::Create(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                     HWND parent, UINT id)
{
    return Create(exStyle, className, text, style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  parent, id);
}

bool CWindow::Create(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y, int width,
                     int height, HWND parent, UINT id)
{
    if (m_hwnd)
        return false;
    HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    HWND hwnd = CreateWindowExW(exStyle, className, text ? text : L"", style, x, y, width, height, parent, menu,
                                GetModuleHandleW(nullptr), this);
    if (!hwnd)
        return false;
    // A platform class ignores the create parameter: attach now.
    if (m_hwnd != hwnd && !SubclassControl(hwnd)) {
        ::DestroyWindow(hwnd);
        return false;
    }
    return true;
}

bool CWindow::SubclassControl(HWND hwnd)
{
    if (m_hwnd || !hwnd || FromHandle(hwnd))
        return false;
    return Attach(hwnd);
}

HWND CWindow::UnsubclassWindow()
{
    HWND hwnd = m_hwnd;
    if (hwnd)
        Detach();
    return hwnd;
}

bool CWindow::DestroyWindow()
{
    return m_hwnd && ::DestroyWindow(m_hwnd);
}

void CWindow::Invalidate(bool erase) const
{
    if (m_hwnd)
        InvalidateRect(m_hwnd, nullptr, erase);
}

bool CWindow::PreTranslateMessage(MSG*)
{
    return false;
}

bool CWindow::PreTranslateChain(MSG* msg)
{
    for (HWND hwnd = msg->hwnd; hwnd;) {
        if (CWindow* object = FromHandle(hwnd)) {
            if (object->PreTranslateMessage(msg))
                return true;
        }
        if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD))
            break;
        hwnd = GetParent(hwnd);
    }
    return false;
}

LRESULT CWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (IsReflected(msg)) {
        m_reflectUnhandled = true;
        return 0;
    }
    switch (msg) {
    case WM_NCPAINT:
        if (!HasNonClientArea(m_hwnd))
            return 0;
        break;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        LRESULT result = 0;
        if (ReflectToChild(msg, wParam, lParam, &result))
            return result;
        break;
    }
    default:
        break;
    }
    return DefaultProc(msg, wParam, lParam);
}

LRESULT CWindow::DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(m_hwnd, msg, wParam, lParam);
}

bool CWindow::Attach(HWND hwnd)
{
    if (!SetWindowSubclass(hwnd, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    SetPropW(hwnd, kObjectProp, this);
    m_hwnd = hwnd;
    return true;
}

void CWindow::Detach()
{
    RemoveWindowSubclass(m_hwnd, SubclassProc, kSubclassId);
    RemovePropW(m_hwnd, kObjectProp);
    m_hwnd = nullptr;
}

// Procedure of our own classes: attaches the object given as the create
// parameter; after that the subclass procedure dispatches and this only
// supplies the default handling at the end of the chain.
LRESULT CALLBACK CWindow::ClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* object = static_cast<CWindow*>(cs->lpCreateParams);
        if (object && !object->m_hwnd && !FromHandle(hwnd) && !object->Attach(hwnd))
            return FALSE;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK CWindow::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData)
{
    auto* object = reinterpret_cast<CWindow*>(refData);
    if (msg == WM_NCDESTROY) {
        object->Detach();
        LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
        object->OnFinalMessage();
        return result;
    }
    return object->WindowProc(msg, wParam, lParam);
}

bool CWindow::ReflectToChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    HWND child = nullptr;
    if (msg == WM_DRAWITEM) {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (!dis || dis->CtlType == ODT_MENU)
            return false;
        child = dis->hwndItem;
    } else if (msg == WM_MEASUREITEM) {
        // The structure names no window: find the child by its control ID.
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (!mis || mis->CtlType == ODT_MENU)
            return false;
        child = GetDlgItem(m_hwnd, static_cast<int>(mis->CtlID));
    } else {
        child = reinterpret_cast<HWND>(lParam);
        if (child == m_hwnd)
            return false;
    }
    CWindow* object = FromHandle(child);
    if (!object || object == this)
        return false;
    object->m_reflectUnhandled = false;
    LRESULT r = object->WindowProc(WM_REFLECT_BASE + msg, wParam, lParam);
    if (object->m_reflectUnhandled)
        return false;
    *result = r;
    return true;
}
