// The recorder: hook key events and their timing into macro events.
#include "input/MacroRecorder.h"

#include <algorithm>
#include <cstdio>

#include "input/InputPlatform.h"
#include "input/KeyCodes.h"
#include "input/MacroFiles.h"

namespace {

class SystemTickSource : public ITickSource {
public:
    uint32_t Now() override { return PlatformTickCount(); }
};

tagRECORDERHISTORY g_history = {};

bool IsKeyTransition(intptr_t lParam)
{
    return lParam == kHookKeyPressed || lParam == kHookKeyExtendedPressed || lParam == kHookKeyReleased ||
           lParam == kHookKeyExtendedReleased;
}

} // namespace

ITickSource& SystemTicks()
{
    static SystemTickSource ticks;
    return ticks;
}

const tagRECORDERHISTORY& RecorderHistory()
{
    return g_history;
}
void ClearLastEventTime()
{
    g_history.LastEventTime = 0;
}
void ResetRecorderHistory()
{
    g_history = tagRECORDERHISTORY{};
}

MacroRecorder::MacroRecorder(tagMACROBUFFER& buffer, IMacroListSink& list, ITickSource& ticks)
    : m_buffer(buffer), m_list(list), m_ticks(ticks)
{
}

bool MacroRecorder::Start(const std::wstring& macroName, bool recordDelays)
{
    if (CheckMacroName(macroName) != MacroNameCheck::Ok)
        return false;
    m_macroName = macroName;
    m_recording = true;
    m_stoppedWithKeysHeld = false;
    m_droppedKeys = 0;
    m_repair = tagRELEASEREPAIR{};
    m_list.Clear();
    m_recordDelays = recordDelays;
    m_beforeRecording = m_buffer;
    ClearMacroBuffer(m_buffer);
    return true;
}

bool MacroRecorder::Append(uint8_t state, uint8_t code, const std::wstring& text, int itemData)
{
    if (m_buffer.MacroEventCount < 0 || m_buffer.MacroEventCount >= kMacroEventCapacity)
        return false;
    m_list.AddLine(text, itemData);
    m_buffer.MacroEvents[m_buffer.MacroEventCount] = tagMACROEVENT{state, code};
    ++m_buffer.MacroEventCount;
    return true;
}

int MacroRecorder::OnHookKey(uintptr_t wParam, intptr_t lParam)
{
    const intptr_t vk = static_cast<intptr_t>(wParam);
    if (!m_recording || (vk == g_history.LastWParam && lParam == g_history.LastLParam))
        return 0;
    // Anything but a press or a release would add a delay and no key event,
    // so a stream of them could run past the end of the buffer.
    if (!IsKeyTransition(lParam))
        return 0;

    const int keyEvents = CountKeyEvents(m_buffer.MacroEvents, m_buffer.MacroEventCount);
    char debug[32];
    std::snprintf(debug, sizeof debug, "iLen = %d\n", keyEvents);
    DebugOutput(debug);
    if (keyEvents >= kMacroKeyEventLimit)
        return 0;

    const bool extended = (lParam & kHookKeyExtendedPressed) != 0;
    const bool released = (lParam & kHookKeyReleased) != 0;
    int code = KeyCodeFromVirtualKey(static_cast<int>(vk));
    if (vk == kVkReturn && extended)
        code = kKeyCodeNumEnter;
    // Code 0 marks a free entry: stored, it would end the macro there on the
    // next load and the following save would drop everything after it.
    if (code == 0) {
        ++m_droppedKeys;
        return 0;
    }
    // Both Windows keys are stored as "Win"; only the list tells them apart.
    std::wstring text = KeyCodeName(code);
    if (vk == kVkLeftWindows)
        text = KeyCodeName(kKeyCodeLeftWindows);
    else if (vk == kVkRightWindows)
        text = KeyCodeName(kKeyCodeRightWindows);

    if (released)
        AppendWithDelay(kStateReleased, static_cast<uint8_t>(code), text, kListItemReleased);
    else
        AppendWithDelay(kStatePressed, static_cast<uint8_t>(code), text, kListItemPressed);
    g_history.LastWParam = vk;
    g_history.LastLParam = lParam;
    return 1;
}

int MacroRecorder::OnHookMouse(uintptr_t button, intptr_t flags)
{
    if (!m_recording || (flags != kHookKeyPressed && flags != kHookKeyReleased))
        return 0;
    int code = 0;
    switch (button) {
    case kVkLeftButton:
        code = kKeyCodeMouseLeft;
        break;
    case kVkRightButton:
        code = kKeyCodeMouseRight;
        break;
    case kVkMiddleButton:
        code = kKeyCodeMouseMiddle;
        break;
    default:
        return 0;
    }
    if (CountKeyEvents(m_buffer.MacroEvents, m_buffer.MacroEventCount) >= kMacroKeyEventLimit)
        return 0;
    const bool pressed = flags == kHookKeyPressed;
    AppendWithDelay(EventState(code, pressed), static_cast<uint8_t>(code), KeyCodeName(code),
                    pressed ? kListItemPressed : kListItemReleased);
    return 1;
}

void MacroRecorder::AppendWithDelay(uint8_t state, uint8_t code, const std::wstring& text, int itemData)
{
    const uint32_t now = m_ticks.Now();
    if (m_buffer.MacroEventCount > 0 && (m_recordDelays || m_fixedDelayMs > 0)) {
        if (g_history.LastEventTime == 0)
            g_history.LastEventTime = now;
        uint32_t delay = (now - g_history.LastEventTime) / kDelayUnitMs * kDelayUnitMs;
        // A fixed delay replaces the measured one between every two events,
        // also where the measured one was too short to be stored.
        if (m_fixedDelayMs > 0)
            delay = static_cast<uint32_t>(m_fixedDelayMs);
        if (delay != 0) {
            if (delay >= static_cast<uint32_t>(kDelayMaxMs))
                delay = kDelayMaxMs;
            Append(static_cast<uint8_t>(delay / kDelayUnitMs), kDelayCode, DelayLineText(static_cast<int>(delay)),
                   kListItemDelay);
        }
    }
    Append(state, code, text, itemData);
    g_history.LastEventTime = now;
    m_list.SelectLast();
}

RecordStopResult MacroRecorder::Stop()
{
    m_recording = false;
    m_stoppedWithKeysHeld = false;
    if (!NoKeysHeld(m_buffer.MacroEvents, m_buffer.MacroEventCount)) {
        m_stoppedWithKeysHeld = true;
        return RecordStopResult::KeysHeld;
    }
    if (WriteMacroFile(m_macroName, m_buffer) != MacroFileResult::Ok)
        return RecordStopResult::SaveFailed;
    return RecordStopResult::Saved;
}

RecordStopResult MacroRecorder::AddMissingReleases()
{
    if (!m_stoppedWithKeysHeld || m_recording)
        return RecordStopResult::KeysHeld;
    m_stoppedWithKeysHeld = false;
    int count = std::clamp(m_buffer.MacroEventCount, 0, kMacroEventCapacity);
    const int before = count;
    m_repair = AddMissingReleasesTo(m_buffer.MacroEvents, count);
    m_buffer.MacroEventCount = count;
    if (m_repair.DelaysRemoved != 0 || m_repair.PressesRemoved != 0) {
        RebuildEventList(m_buffer, m_list);
    } else {
        for (int i = before; i < count; ++i)
            m_list.AddLine(KeyCodeName(m_buffer.MacroEvents[i].Code), kListItemReleased);
        m_list.SelectLast();
    }
    if (WriteMacroFile(m_macroName, m_buffer) != MacroFileResult::Ok)
        return RecordStopResult::SaveFailed;
    return RecordStopResult::Saved;
}

void MacroRecorder::DiscardRecording()
{
    m_stoppedWithKeysHeld = false;
    m_buffer = m_beforeRecording;
    RebuildEventList(m_buffer, m_list);
}

void MacroRecorder::SetFixedDelay(int ms)
{
    m_fixedDelayMs = StoredDelayMs(ms);
}

void MacroRecorder::Reset()
{
    m_recording = false;
    m_stoppedWithKeysHeld = false;
    ClearMacroBuffer(m_beforeRecording);
    ClearMacroBuffer(m_buffer);
    m_list.Clear();
}
