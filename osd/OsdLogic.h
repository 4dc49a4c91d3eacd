#pragma once
// The command logic of the on-screen display: which overlays a record shows
// or hides, and when the hide timer runs. The main window feeds it messages;
// the overlays, the timer and the display depth sit behind IOsdDisplay so that
// the logic runs without windows. Free of the platform headers.
#include "osd/OsdCommand.h"

#include <cstddef>
#include <cstdint>

namespace osd {

// What the command logic drives: the renderer's six operations, the main
// window's hide timer, the display's colour depth and the program's end.
class IOsdDisplay {
public:
    virtual ~IOsdDisplay() = default;
    virtual int ColorDepth() = 0;
    // Starts (or restarts) the hide timer; false when the platform refuses.
    virtual bool StartHideTimer(uint32_t ms) = 0;
    virtual void KillHideTimer() = 0;
    // Removes every overlay and ends the program.
    virtual void Quit() = 0;
    virtual bool TextWindowExists() = 0;
    virtual void ShowText(const std::u16string& text, uint32_t color, const std::u16string& face, int32_t height) = 0;
    virtual void HideText() = 0;
    virtual void ShowBar(int32_t level) = 0;
    virtual void HideBar() = 0;
    virtual void ShowPicture(const std::u16string& name, int32_t position) = 0;
    virtual void HidePicture() = 0;
};

// Keeps the shown record and the one before it, and turns each accepted
// record into overlay operations.
class COsdController {
public:
    explicit COsdController(IOsdDisplay& display);

    // Both records back to all zero.
    void Reset();
    // One WM_COPYDATA payload. Only a whole record is taken: then the shown
    // record becomes the previous one and the command runs. Returns whether
    // the payload was taken.
    bool OnCopyData(const void* data, size_t size);
    // The hide timer removes every overlay.
    void OnTimer(uintptr_t id);
    // A new display mode invalidates the text and bar placement; the picture
    // stays until its timer.
    void OnDisplayChange();

    const tagOSDCOMMAND& Current() const { return m_current; }
    const tagOSDCOMMAND& Previous() const { return m_previous; }

private:
    void ProcessOsdCommand();
    void ShowPictureCommand();
    void ShowTextCommand();
    // Restarts the hide timer; a timer that cannot run must not leave the
    // text up for ever.
    void RestartTextTimer(uint32_t ms);

    IOsdDisplay& m_display;
    tagOSDCOMMAND m_current{};
    tagOSDCOMMAND m_previous{};
};

} // namespace osd
