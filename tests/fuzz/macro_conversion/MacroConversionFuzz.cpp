// A macro file's "Count" and events block as hostile bytes: four bytes of
// count (little-endian), then up to 160 bytes of events, the rest zero. The
// same block goes through the editor's reload, which must stop at the
// buffer's end too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "MacroChecks.h"

namespace {

class CountingSink : public IMacroListSink {
public:
    void AddLine(const std::wstring& text, int) override
    {
        FUZZ_CHECK(text.size() < 32);
        ++lines;
    }
    void Clear() override { lines = 0; }
    void SelectLast() override {}
    int lines = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint32_t raw = 0;
    std::memcpy(&raw, data, std::min<size_t>(size, 4));
    const int count = static_cast<int>(raw);
    tagMACROBUFFER buffer = {};
    if (size > 4)
        std::memcpy(buffer.MacroEvents, data + 4, std::min(size - 4, sizeof buffer.MacroEvents));

    uint8_t keyInfo[kKeyInfoSize];
    std::memset(keyInfo, 0xEE, sizeof keyInfo);
    const int result = ConvertMacroEvents(count, buffer.MacroEvents, keyInfo);
    CheckConversion(count, buffer.MacroEvents, keyInfo, result);

    CountingSink list;
    RebuildEventList(buffer, list);
    FUZZ_CHECK(buffer.MacroEventCount >= 0 && buffer.MacroEventCount <= kMacroEventCapacity);
    FUZZ_CHECK(list.lines == buffer.MacroEventCount);
    const int keys = CountKeyEvents(buffer.MacroEvents, buffer.MacroEventCount);
    FUZZ_CHECK(keys >= 0 && keys <= buffer.MacroEventCount);
    const bool anyPress = std::any_of(buffer.MacroEvents, buffer.MacroEvents + buffer.MacroEventCount,
                                      [](const tagMACROEVENT& e) { return e.Code != kDelayCode && (e.State & 1); });
    FUZZ_CHECK(anyPress || NoKeysHeld(buffer.MacroEvents, buffer.MacroEventCount));
    return 0;
}
