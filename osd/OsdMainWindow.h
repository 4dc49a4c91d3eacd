#pragma once
// The hidden main window of the on-screen display: the target of the command
// messages, the owner of every overlay and of the hide timer. It translates
// messages into calls of the command logic and lends that logic the renderer.
#include "osd/OsdLogic.h"
#include "osd/WTOSD.h"
#include "winbase/Window.h"

#include <windows.h>

#include <memory>

// The main window; never shown.
class COsdMainWindow : public CWindow, private osd::IOsdDisplay {
public:
    explicit COsdMainWindow(HINSTANCE instance);
    ~COsdMainWindow() override;

    // Registers the class, creates the window and then the renderer.
    bool Create();
    // The renderer, or none once a quit command has removed it.
    CWTOSD* Renderer() const { return m_renderer.get(); }
    const osd::COsdController& Controller() const { return m_controller; }
    // Whether the overlays are fading out at the end of their time-out.
    bool Fading() const { return m_fadeStepsLeft > 0; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void OnCreate();
    void OnTimer(uintptr_t id);
    void StopFade();

    int ColorDepth() override;
    bool StartHideTimer(uint32_t ms) override;
    void KillHideTimer() override;
    void Quit() override;
    bool TextWindowExists() override;
    void ShowText(const std::u16string& text, uint32_t color, const std::u16string& face, int32_t height) override;
    void HideText() override;
    void ShowBar(int32_t level) override;
    void HideBar() override;
    void ShowPicture(const std::u16string& name, int32_t position) override;
    void HidePicture() override;

    HINSTANCE m_instance;
    std::unique_ptr<CWTOSD> m_renderer;
    osd::COsdController m_controller;
    int m_fadeStepsLeft = 0; // of the fade running; 0 when none runs
};

// The program: single instance, time-critical thread, the main window and its
// message loop. Returns the exit code (-1 when another instance runs).
int RunOsd(HINSTANCE instance);
