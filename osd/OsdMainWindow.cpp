#include "OsdMainWindow.h"

#include "GdiHandles.h"
#include "OsdConstants.h"

namespace {

std::wstring ToWide(const std::u16string& s)
{
    return std::wstring(s.begin(), s.end());
}

} // namespace

COsdMainWindow::COsdMainWindow(HINSTANCE instance) : m_instance(instance), m_controller(*this) {}

COsdMainWindow::~COsdMainWindow()
{
    m_renderer.reset();
    if (m_wnd && IsWindow(m_wnd)) {
        SetWindowLongPtrW(m_wnd, GWLP_USERDATA, 0);
        DestroyWindow(m_wnd);
    }
}

bool COsdMainWindow::Create()
{
    WNDCLASSW wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = m_instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = osd::kMainClassName;
    RegisterClassW(&wc);
    m_wnd = CreateWindowW(osd::kMainClassName, osd::kMainTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, m_instance, this);
    if (!m_wnd)
        return false;
    m_renderer = std::make_unique<CWTOSD>(m_instance, m_wnd);
    return true;
}

LRESULT CALLBACK COsdMainWindow::WndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<COsdMainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        self->m_wnd = wnd;
        SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<COsdMainWindow*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(wnd, msg, wp, lp);
    return self->OnMessage(msg, wp, lp);
}

LRESULT COsdMainWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_DESTROY:
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    case WM_COPYDATA: {
        // Answered with 1 whether taken or not: the sender learns nothing
        // from the reply, and a record of the wrong size changes nothing.
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        if (cds)
            m_controller.OnCopyData(cds->lpData, cds->cbData);
        return 1;
    }
    case WM_TIMER:
        m_controller.OnTimer(wp);
        return 0;
    case WM_DISPLAYCHANGE:
        m_controller.OnDisplayChange();
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_wnd, GWLP_USERDATA, 0);
        m_wnd = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_wnd, msg, wp, lp);
}

void COsdMainWindow::OnCreate()
{
    // Out of sight and out of the task bar: the window only receives
    // commands and owns the overlays.
    SetWindowLongPtrW(m_wnd, GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE);
    SetWindowPos(m_wnd, HWND_TOPMOST, -100, -100, -100, -100, SWP_HIDEWINDOW | SWP_NOACTIVATE);
    m_controller.Reset();
}

int COsdMainWindow::ColorDepth()
{
    osd::CWindowDc dc(m_wnd);
    return dc.Get() ? GetDeviceCaps(dc.Get(), BITSPIXEL) : 0;
}

bool COsdMainWindow::StartHideTimer(uint32_t ms)
{
    return SetTimer(m_wnd, osd::kHideTimerId, ms, nullptr) != 0;
}

void COsdMainWindow::KillHideTimer()
{
    KillTimer(m_wnd, osd::kHideTimerId);
}

void COsdMainWindow::Quit()
{
    m_renderer.reset();
    DestroyWindow(m_wnd);
}

bool COsdMainWindow::TextWindowExists()
{
    return m_renderer && m_renderer->TextWindow() != nullptr;
}

void COsdMainWindow::ShowText(const std::u16string& text, uint32_t color, const std::u16string& face, int32_t height)
{
    if (m_renderer)
        m_renderer->ShowText(ToWide(text), color, ToWide(face), height);
}

void COsdMainWindow::HideText()
{
    if (m_renderer)
        m_renderer->HideText();
}

void COsdMainWindow::ShowBar(int32_t level)
{
    if (m_renderer)
        m_renderer->ShowBar(level);
}

void COsdMainWindow::HideBar()
{
    if (m_renderer)
        m_renderer->HideBar();
}

void COsdMainWindow::ShowPicture(const std::u16string& name, int32_t position)
{
    if (m_renderer)
        m_renderer->ShowPicture(ToWide(name), position);
}

void COsdMainWindow::HidePicture()
{
    if (m_renderer)
        m_renderer->HidePicture();
}

int RunOsd(HINSTANCE instance)
{
    SetLastError(0);
    osd::CKernelHandle mutex(CreateMutexW(nullptr, TRUE, osd::kMutexName));
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return -1;
    // Overlays must appear the moment a key is pressed, even on a busy
    // machine.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    int code = 0;
    {
        COsdMainWindow window(instance);
        if (window.Create()) {
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            code = static_cast<int>(msg.wParam);
        } else {
            code = -1;
        }
    }
    if (mutex)
        ReleaseMutex(mutex.Get());
    return code;
}
