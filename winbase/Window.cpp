// The window-class layer: dispatch, reflection, creation hooks and teardown.
#include "winbase/Window.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace {

// Where a window keeps its link of the chain. The link is also put in the
// window's user data when that is free: the user data is read without
// asking the window manager, a property is not, and the link is looked up
// for every message.
const wchar_t kLinkProp[] = L"StrixonWindowObject";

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

// What the window's procedure slot held before ours, and the object that
// ours hands messages to; without an object it passes them on.
struct CWindow::tagCHAINLINK {
    HWND Window = nullptr;
    WNDPROC Previous = nullptr;
    CWindow* Object = nullptr;
    bool InUserData = false;
};

namespace {

// The links alive in the process: a window's user data is taken for its
// link only when it is one of them and names that window.
struct tagLIVELINKS {
    std::mutex Lock;
    std::unordered_set<const void*> Links;
};

tagLIVELINKS& LiveLinks()
{
    static tagLIVELINKS live;
    return live;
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
    const tagCHAINLINK* link = LinkOf(hwnd);
    return link ? link->Object : nullptr;
}

CWindow::tagCHAINLINK* CWindow::LinkOf(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    if (const LONG_PTR data = GetWindowLongPtrW(hwnd, GWLP_USERDATA)) {
        auto* link = reinterpret_cast<tagCHAINLINK*>(data);
        tagLIVELINKS& live = LiveLinks();
        const std::lock_guard<std::mutex> hold(live.Lock);
        if (live.Links.count(link) && link->Window == hwnd)
            return link;
    }
    return static_cast<tagCHAINLINK*>(GetPropW(hwnd, kLinkProp));
}

bool CWindow::KeepLink(HWND hwnd, tagCHAINLINK* link)
{
    link->Window = hwnd;
    if (!SetPropW(hwnd, kLinkProp, link))
        return false;
    // A window whose user data its owner uses has the link in the property
    // only.
    if (GetWindowLongPtrW(hwnd, GWLP_USERDATA) == 0) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(link));
        link->InUserData = true;
    }
    tagLIVELINKS& live = LiveLinks();
    const std::lock_guard<std::mutex> hold(live.Lock);
    live.Links.insert(link);
    return true;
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
    // A platform class ignores the create parameter: attach now, to a window
    // too new to have a link of the chain yet.
    if (m_hwnd != hwnd && !Attach(hwnd, true)) {
        ::DestroyWindow(hwnd);
        return false;
    }
    return true;
}

bool CWindow::SubclassControl(HWND hwnd)
{
    // Attach refuses a window that has an object already.
    if (m_hwnd || !hwnd)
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
    // An object that let its window go while handling a message has no
    // default left to call.
    if (!m_link)
        return 0;
    return CallWindowProcW(m_link->Previous, m_hwnd, msg, wParam, lParam);
}

bool CWindow::Attach(HWND hwnd, bool fresh)
{
    // Looking for a link costs a new window a round trip for nothing.
    tagCHAINLINK* link = fresh ? nullptr : LinkOf(hwnd);
    if (link && link->Object)
        return false;
    // A link left in the chain under another procedure is taken over: the
    // window keeps one link whoever comes.
    if (!link) {
        auto made = std::make_unique<tagCHAINLINK>();
        if (!KeepLink(hwnd, made.get()))
            return false;
        link = made.release();
        SetLastError(ERROR_SUCCESS);
        const LONG_PTR previous = SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChainProc));
        if (!previous && GetLastError() != ERROR_SUCCESS) {
            DropLink(hwnd, link);
            return false;
        }
        link->Previous = reinterpret_cast<WNDPROC>(previous);
    }
    link->Object = this;
    m_link = link;
    m_hwnd = hwnd;
    return true;
}

void CWindow::Detach()
{
    tagCHAINLINK* link = m_link;
    HWND hwnd = m_hwnd;
    m_link = nullptr;
    m_hwnd = nullptr;
    if (!link)
        return;
    link->Object = nullptr;
    // Under a procedure put in the slot after ours, taking ours out would
    // take that one out too: ours stays and passes messages on.
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(ChainProc)) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link->Previous));
        DropLink(hwnd, link);
    }
}

void CWindow::DropLink(HWND hwnd, tagCHAINLINK* link)
{
    {
        tagLIVELINKS& live = LiveLinks();
        const std::lock_guard<std::mutex> hold(live.Lock);
        live.Links.erase(link);
    }
    if (GetPropW(hwnd, kLinkProp) == link)
        RemovePropW(hwnd, kLinkProp);
    if (link->InUserData && GetWindowLongPtrW(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(link))
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    delete link;
}

// Procedure of our own classes: attaches the object given as the create
// parameter; after that the chain's procedure dispatches and this only
// supplies the default handling at the end of the chain.
LRESULT CALLBACK CWindow::ClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* object = static_cast<CWindow*>(cs->lpCreateParams);
        if (object && !object->m_hwnd && !object->Attach(hwnd, true))
            return FALSE;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK CWindow::ChainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    tagCHAINLINK* link = LinkOf(hwnd);
    // A slot that still names ours after its link went (the window's last
    // message has been handled) has nothing further down to call.
    if (!link)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    CWindow* object = link->Object;
    if (msg == WM_NCDESTROY) {
        const WNDPROC previous = link->Previous;
        if (object)
            object->Detach();
        // Still in the chain (under another procedure, or without an
        // object): this is the window's last message, and the link goes.
        if (LinkOf(hwnd) == link)
            DropLink(hwnd, link);
        const LRESULT result = CallWindowProcW(previous, hwnd, msg, wParam, lParam);
        if (object)
            object->OnFinalMessage();
        return result;
    }
    if (!object)
        return CallWindowProcW(link->Previous, hwnd, msg, wParam, lParam);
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
