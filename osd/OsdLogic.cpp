// Which overlays a command shows and for how long.
#include "osd/OsdLogic.h"

#include "osd/OsdConstants.h"

#include <cstring>

namespace osd {

COsdController::COsdController(IOsdDisplay& display) : m_display(display) {}

void COsdController::Reset()
{
    m_current = tagOSDCOMMAND{};
    m_previous = tagOSDCOMMAND{};
}

bool COsdController::OnCopyData(const void* data, size_t size)
{
    tagOSDCOMMAND incoming;
    if (!ReadOsdCommand(data, size, incoming))
        return false;
    m_previous = m_current;
    m_current = incoming;
    ProcessOsdCommand();
    return true;
}

void COsdController::OnTimer(uintptr_t id)
{
    if (id != kHideTimerId)
        return;
    m_display.KillHideTimer();
    m_display.HideText();
    m_display.HideBar();
    m_display.HidePicture();
}

void COsdController::OnDisplayChange()
{
    m_display.HideText();
    m_display.HideBar();
}

void COsdController::ProcessOsdCommand()
{
    const int depth = m_display.ColorDepth();
    m_display.KillHideTimer();
    if (m_current.Kind == kKindQuit) {
        m_display.Quit();
        return;
    }
    // A palette display cannot show the pictures; the picture name and the
    // slider position are shown as a text with a bar instead.
    if (m_current.Kind == kKindPicture && depth > kPaletteDisplayBits)
        ShowPictureCommand();
    else
        ShowTextCommand();
}

void COsdController::ShowPictureCommand()
{
    m_display.HideText();
    m_display.HideBar();
    const std::u16string text = OsdFieldText(m_current.Text);
    if (text != OsdFieldText(m_previous.Text))
        m_display.HidePicture();
    if (text.empty()) {
        m_display.HidePicture();
        return;
    }
    m_display.ShowPicture(text, m_current.Level);
    if (m_current.TimeoutMs != 0 && !m_display.StartHideTimer(static_cast<uint32_t>(m_current.TimeoutMs)))
        m_display.HidePicture();
}

void COsdController::ShowTextCommand()
{
    m_display.HidePicture();
    const uint32_t timeout = static_cast<uint32_t>(m_current.TimeoutMs);
    // A repeated command only prolongs what is shown. A zero time-out fires
    // at the shortest interval, so repeating a time-out-0 command clears it.
    if (std::memcmp(&m_current, &m_previous, kCommandBytes) == 0 && m_display.TextWindowExists()) {
        RestartTextTimer(timeout);
        m_display.ShowBar(m_current.Level);
        return;
    }
    const std::u16string text = OsdFieldText(m_current.Text);
    if (text.empty()) {
        m_display.HideText();
        m_display.HideBar();
        return;
    }
    // The same words in the same colour keep their window (and its font), so
    // a stream of level changes does not make the text flicker.
    if (text == OsdFieldText(m_previous.Text) && m_display.TextWindowExists() && m_current.Color == m_previous.Color) {
        RestartTextTimer(timeout);
        m_display.ShowBar(m_current.Level);
        return;
    }
    m_display.ShowText(text, m_current.Color, OsdFieldText(m_current.FontFace), m_current.FontHeight);
    if (m_current.TimeoutMs != 0)
        RestartTextTimer(timeout);
    m_display.ShowBar(m_current.Level);
}

void COsdController::RestartTextTimer(uint32_t ms)
{
    if (!m_display.StartHideTimer(ms))
        m_display.HideText();
}

} // namespace osd
