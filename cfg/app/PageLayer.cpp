// A page's controls in a window of their own.
#include "app/PageLayer.h"

#include <algorithm>

#include "skin/ParentPainted.h"
#include "winbase/DoubleBuffer.h"
#include "winbase/GdiHandles.h"

namespace {

const wchar_t kLayerClass[] = L"StrixonPageLayer";

// Shown and hidden without a paint or an erase: the caller repaints what
// the change leaves.
constexpr UINT kQuietPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;

// What a control tells its parent: it is the frame's to handle, as it was
// before the page had a window of its own. WM_MEASUREITEM names its control
// only by an id among the layer's children, and is reflected here.
bool IsForFrame(UINT msg)
{
    switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    // The default handling would name the layer as the window clicked.
    case WM_CONTEXTMENU:
    case WM_DRAWITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return true;
    default:
        // The colours a control asks for, and the controls' private messages
        // to their parent.
        return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg >= WM_USER;
    }
}

} // namespace

bool CPageLayer::Create(HWND frame, const wchar_t* name, PaintFn paint)
{
    if (!RegisterWindowClass(kLayerClass, 0, LoadCursorW(nullptr, IDC_ARROW), nullptr))
        return false;
    m_paint = std::move(paint);
    RECT client = {};
    GetClientRect(frame, &client);
    // Not clipping its children: its paint draws the skin buttons in their
    // places. Clipping its siblings: the frame's own controls lie above it.
    if (!CWindow::Create(WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY, kLayerClass, name, WS_CHILD | WS_CLIPSIBLINGS,
                         client, frame, 0))
        return false;
    SetWindowPos(Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    return true;
}

bool CPageLayer::Shown() const
{
    return Hwnd() && (GetWindowLongW(Hwnd(), GWL_STYLE) & WS_VISIBLE);
}

bool CPageLayer::IsLayer(HWND hwnd)
{
    wchar_t name[32] = {};
    return hwnd && GetClassNameW(hwnd, name, 32) && lstrcmpW(name, kLayerClass) == 0;
}

void CPageLayer::TakeControls()
{
    m_painted = ParentPaintedOf(Hwnd());
}

void CPageLayer::ShowInPlaceOf(CPageLayer* from)
{
    if (!Hwnd())
        return;
    const HWND frame = GetParent(Hwnd());
    if (from && from != this && from->Hwnd()) {
        // Hiding a window that holds the focus leaves the focus on a control
        // no one sees; it goes to the frame, as when the control itself hid.
        const HWND focus = GetFocus();
        if (focus && IsChild(from->Hwnd(), focus))
            SetFocus(frame);
        SetWindowPos(from->Hwnd(), nullptr, 0, 0, 0, 0, kQuietPlace | SWP_HIDEWINDOW);
        from->m_leftToLayer.clear();
    }
    if (Shown())
        return;
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0, kQuietPlace | SWP_SHOWWINDOW);
    // A frame not on the screen yet paints everything when it is shown.
    if (!IsWindowVisible(frame)) {
        m_firstPaint = true;
        return;
    }
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    m_leftToLayer = TakeOverPaints(m_painted);
}

void CPageLayer::Paint()
{
    // The buttons of a window on the screen for the first time have not
    // painted yet: a child paints after its parent.
    if (m_firstPaint && IsWindowVisible(Hwnd())) {
        m_firstPaint = false;
        m_leftToLayer = TakeOverPaints(m_painted);
    }
    ScopedPaint paint(Hwnd());
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    DoubleBuffer buffer(paint.DC(), client);
    if (m_paint)
        m_paint(buffer.DC(), client);
    PaintTakenOver(buffer.DC(), Hwnd(), m_leftToLayer);
    m_leftToLayer.clear();
}

LRESULT CPageLayer::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCHITTEST:
        // The page's background is the frame's: its clicks drag the window
        // and reach the page through the frame.
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        Paint();
        return 0;
    default:
        break;
    }
    if (IsForFrame(msg)) {
        if (HWND frame = GetParent(Hwnd()))
            return SendMessageW(frame, msg, wParam, lParam);
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}

std::vector<CWindow*> TakeOverPaints(const std::vector<CWindow*>& controls)
{
    // The focused control draws its focus mark, which is its own to draw.
    const HWND focus = GetFocus();
    std::vector<CWindow*> taken;
    for (CWindow* control : controls) {
        const HWND hwnd = control->Hwnd();
        if (!hwnd || hwnd == focus || !(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE))
            continue;
        taken.push_back(control);
        // A change of its look after this invalidates it again, and it
        // paints itself over what its parent drew.
        ValidateRect(hwnd, nullptr);
    }
    // Bottom of the z-order first, as their own paints would have layered
    // them.
    std::reverse(taken.begin(), taken.end());
    return taken;
}

void PaintTakenOver(HDC dc, HWND parent, const std::vector<CWindow*>& controls)
{
    for (CWindow* control : controls) {
        const HWND hwnd = control->Hwnd();
        auto* painted = dynamic_cast<IParentPainted*>(control);
        RECT place = {};
        if (!hwnd || !painted || !(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) || !GetWindowRect(hwnd, &place))
            continue;
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
        painted->PaintOnParent(dc, place);
    }
}

std::vector<CWindow*> ParentPaintedOf(HWND parent)
{
    std::vector<CWindow*> controls;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        CWindow* control = CWindow::FromHandle(child);
        if (dynamic_cast<IParentPainted*>(control))
            controls.push_back(control);
    }
    return controls;
}

std::vector<HWND> FrameControls(HWND frame)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!CPageLayer::IsLayer(child)) {
            controls.push_back(child);
            continue;
        }
        for (HWND control = GetWindow(child, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
            controls.push_back(control);
    }
    return controls;
}

HWND FrameControlOf(HWND frame, HWND window)
{
    for (HWND w = window; w; w = GetParent(w)) {
        if (w == frame)
            return frame;
        const HWND parent = GetParent(w);
        if (parent == frame && !CPageLayer::IsLayer(w))
            return w;
        if (parent && CPageLayer::IsLayer(parent) && GetParent(parent) == frame)
            return w;
    }
    return nullptr;
}

HWND FrameControlAt(HWND frame, POINT pt)
{
    const HWND child = ChildWindowFromPointEx(frame, pt, CWP_SKIPINVISIBLE);
    if (!child || !CPageLayer::IsLayer(child))
        return child;
    // The page's window lies at the frame's corner: the point is the same.
    const HWND control = ChildWindowFromPointEx(child, pt, CWP_SKIPINVISIBLE);
    return control && control != child ? control : frame;
}
