// The display's hidden main window: commands in, the time-out and the fade.
#include "osd/OsdMainWindow.h"

#include "winbase/GdiHandles.h"
#include "osd/OsdConstants.h"
#include "winbase/TextConvert.h"

COsdMainWindow::COsdMainWindow(HINSTANCE instance) : m_instance(instance), m_controller(*this) {}

// The renderer's overlays go before the window that owns them; the base then
// destroys the main window without dispatching to this half-gone object.
COsdMainWindow::~COsdMainWindow()
{
    m_renderer.reset();
}

bool COsdMainWindow::Create()
{
    if (!RegisterWindowClass(osd::kMainClassName, CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW),
                             static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))))
        return false;
    if (!CWindow::Create(0, osd::kMainClassName, osd::kMainTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, 0))
        return false;
    m_renderer = std::make_unique<CWTOSD>(m_instance, Hwnd());
    return true;
}

LRESULT COsdMainWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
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
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // A command that replaces the display shows at once, without the
        // fade; a message that was no command leaves the fade running.
        if (cds && m_controller.OnCopyData(cds->lpData, cds->cbData))
            StopFade();
        return 1;
    }
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_DISPLAYCHANGE:
        m_controller.OnDisplayChange();
        break;
    default:
        break;
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}

void COsdMainWindow::OnCreate()
{
    // Out of sight and out of the task bar: the window only receives
    // commands and owns the overlays.
    SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE);
    SetWindowPos(Hwnd(), HWND_TOPMOST, -100, -100, -100, -100, SWP_HIDEWINDOW | SWP_NOACTIVATE);
    m_controller.Reset();
}

// The end of a time-out fades what shows before the command logic removes
// it; the hide timer stops meanwhile, so it cannot fire again. The fade goes
// by steps, not by the clock: on a busy machine it takes longer, but every
// step shows.
void COsdMainWindow::OnTimer(uintptr_t id)
{
    if (id == osd::kHideTimerId && m_renderer && m_renderer->AnythingShown() && !Fading()) {
        KillHideTimer();
        if (SetTimer(Hwnd(), osd::kFadeTimerId, osd::kFadeStepMs, nullptr)) {
            m_fadeStepsLeft = osd::kFadeSteps;
            return;
        }
    }
    if (id == osd::kFadeTimerId) {
        if (!Fading())
            return;
        if (--m_fadeStepsLeft > 0) {
            m_renderer->SetOpacity(static_cast<BYTE>(255 * m_fadeStepsLeft / osd::kFadeSteps));
            return;
        }
        // Removed as they are, faded: back at full opacity they would flash.
        KillTimer(Hwnd(), osd::kFadeTimerId);
        id = osd::kHideTimerId;
    }
    m_controller.OnTimer(id);
}

void COsdMainWindow::StopFade()
{
    if (!Fading())
        return;
    KillTimer(Hwnd(), osd::kFadeTimerId);
    m_fadeStepsLeft = 0;
    if (m_renderer)
        m_renderer->SetOpacity(255);
}

int COsdMainWindow::ColorDepth()
{
    ScopedWindowDC dc(Hwnd());
    return dc.DC() ? GetDeviceCaps(dc.DC(), BITSPIXEL) : 0;
}

bool COsdMainWindow::StartHideTimer(uint32_t ms)
{
    return SetTimer(Hwnd(), osd::kHideTimerId, ms, nullptr) != 0;
}

void COsdMainWindow::KillHideTimer()
{
    KillTimer(Hwnd(), osd::kHideTimerId);
}

void COsdMainWindow::Quit()
{
    // The overlays go as they are, faded or not.
    KillTimer(Hwnd(), osd::kFadeTimerId);
    m_fadeStepsLeft = 0;
    m_renderer.reset();
    DestroyWindow();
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
    UniqueKernelHandle mutex(CreateMutexW(nullptr, TRUE, osd::kMutexName));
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
