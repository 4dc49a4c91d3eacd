// WM_COPYDATA payloads of any size and content, with timers, display changes
// and resets in between, through the command logic and into the placement
// formulas that the overlays use. The input is read front to back:
//   byte 0: bits 0-1 the display depth (8, 4 or 32 bits), bit 2 set when the
//           hide timer cannot start;
//   bytes 1-4: screen width and height, 16 bits each, little-endian;
//   then operations, one byte each, op % 5:
//     0 a whole record: the next 1044 bytes (zero-filled past the end);
//     1 a payload whose size is the next two bytes (mod 2100), then as many
//       bytes, zero-filled;
//     2 a timer, its id the next byte;
//     3 a display change;  4 a reset.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "osd/OsdConstants.h"
#include "osd/OsdLayout.h"
#include "osd/OsdLogic.h"

using namespace osd;

namespace {

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_at >= m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint16_t Word()
    {
        const uint16_t lo = Byte();
        return static_cast<uint16_t>(lo | Byte() << 8);
    }
    std::vector<uint8_t> Bytes(size_t n)
    {
        std::vector<uint8_t> out(n, 0);
        const size_t take = m_at < m_size ? std::min(n, m_size - m_at) : 0;
        if (take)
            std::memcpy(out.data(), m_data + m_at, take);
        m_at += take;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

bool IsFieldText(const std::u16string& s)
{
    return s.size() < kFieldChars && s.find(u'\0') == std::u16string::npos;
}

// Places every overlay the logic asks for, as the windows do, and checks
// what it is asked against what the records allow.
class CPlacingDisplay : public IOsdDisplay {
public:
    CPlacingDisplay(int depth, bool timerWorks, int cx, int cy)
        : m_depth(depth), m_timerWorks(timerWorks), m_cx(cx), m_cy(cy)
    {
    }
    int ColorDepth() override { return m_depth; }
    bool StartHideTimer(uint32_t) override { return m_timerWorks; }
    void KillHideTimer() override {}
    void Quit() override { quit = true; }
    bool TextWindowExists() override { return m_text; }
    void ShowText(const std::u16string& text, uint32_t, const std::u16string& face, int32_t height) override
    {
        FUZZ_CHECK(!text.empty() && IsFieldText(text));
        FUZZ_CHECK(IsFieldText(face));
        const OsdTextLayout layout = LayOutText(text, height, m_cx, [](char16_t ch) { return ch % 40; });
        FUZZ_CHECK(layout.lineCount >= 1 && layout.glyphs.size() <= text.size());
        const OsdRect at = TextPlacement(layout, height, m_cx, m_cy);
        FUZZ_CHECK(at.width == m_cx);
        m_text = true;
    }
    void HideText() override { m_text = false; }
    void ShowBar(int32_t level) override
    {
        const OsdRect at = BarPlacement(level, m_cx, m_cy);
        FUZZ_CHECK(at.width >= 0 && at.width <= m_cx);
        if (ClampToSegments(level) > 0)
            SegmentPolygon(static_cast<int>(ClampToSegments(level)) - 1, m_cx, m_cy);
    }
    void HideBar() override {}
    void ShowPicture(const std::u16string& name, int32_t position) override
    {
        FUZZ_CHECK(m_depth > kPaletteDisplayBits);
        FUZZ_CHECK(!name.empty() && IsFieldText(name));
        const OsdRect slider = SliderPlacement(position, m_cx, m_cy);
        FUZZ_CHECK(slider.x >= -15 && slider.x <= m_cx);
        PicturePlacement(m_cx, m_cy);
        PictureStretch(m_cx, m_cy);
    }
    void HidePicture() override {}

    bool quit = false;

private:
    int m_depth;
    bool m_timerWorks;
    int m_cx;
    int m_cy;
    bool m_text = false;
};

bool Terminated(const tagOSDCOMMAND& c)
{
    return c.Text[kFieldChars - 1] == 0 && c.FontFace[kFieldChars - 1] == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    const uint8_t setup = in.Byte();
    static const int kDepths[] = {8, 4, 32, 32};
    const int cx = in.Word();
    const int cy = in.Word();
    CPlacingDisplay display(kDepths[setup & 3], (setup & 4) == 0, cx, cy);
    COsdController controller(display);

    while (!in.AtEnd() && !display.quit) {
        const uint8_t op = in.Byte() % 5;
        if (op == 0 || op == 1) {
            const size_t n = op == 0 ? kCommandBytes : in.Word() % 2100;
            const std::vector<uint8_t> payload = in.Bytes(n);
            const tagOSDCOMMAND before = controller.Current();
            const tagOSDCOMMAND beforePrevious = controller.Previous();
            // An empty payload arrives as a null pointer.
            const bool taken = controller.OnCopyData(n ? payload.data() : nullptr, n);
            FUZZ_CHECK(taken == (n == kCommandBytes));
            if (taken) {
                FUZZ_CHECK(std::memcmp(&controller.Previous(), &before, kCommandBytes) == 0);
                tagOSDCOMMAND expected;
                std::memcpy(&expected, payload.data(), kCommandBytes);
                expected.Text[kFieldChars - 1] = 0;
                expected.FontFace[kFieldChars - 1] = 0;
                FUZZ_CHECK(std::memcmp(&controller.Current(), &expected, kCommandBytes) == 0);
            } else {
                FUZZ_CHECK(std::memcmp(&controller.Current(), &before, kCommandBytes) == 0);
                FUZZ_CHECK(std::memcmp(&controller.Previous(), &beforePrevious, kCommandBytes) == 0);
            }
            FUZZ_CHECK(Terminated(controller.Current()) && Terminated(controller.Previous()));
        } else if (op == 2) {
            controller.OnTimer(in.Byte());
        } else if (op == 3) {
            controller.OnDisplayChange();
        } else {
            controller.Reset();
        }
    }
    return 0;
}
