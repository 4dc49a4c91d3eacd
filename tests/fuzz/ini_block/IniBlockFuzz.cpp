// A macro file's two values as the INI reader hands them over, decoded and
// converted as ConvertMacroToKeyInfo does: the text up to the first line
// feed is "Count", the rest is MacroSetting_0. Each byte is one character.
// A block the decoder takes must be exactly what the writer would store for
// those bytes; one it refuses must leave the events untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/IniText.h"
#include "MacroChecks.h"

namespace {

std::wstring Upper(std::wstring s)
{
    for (wchar_t& c : s)
        if (c >= L'a' && c <= L'f')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring input(data, data + size);
    const size_t feed = input.find(L'\n');
    const std::wstring countText = input.substr(0, feed);
    const std::wstring block = feed == std::wstring::npos ? std::wstring() : input.substr(feed + 1);

    int count = 0;
    if (!ParseLeadingInt(countText, &count))
        count = 0;

    tagMACROEVENT events[kMacroEventCapacity];
    std::memset(events, 0xEE, sizeof events);
    const bool decoded = DecodeIniStruct(block, events, sizeof events);
    if (!decoded) {
        const uint8_t* raw = reinterpret_cast<const uint8_t*>(events);
        FUZZ_CHECK(std::all_of(raw, raw + sizeof events, [](uint8_t b) { return b == 0xEE; }));
        return 0;
    }
    FUZZ_CHECK(EncodeIniStruct(events, sizeof events) == Upper(block));

    uint8_t keyInfo[kKeyInfoSize];
    std::memset(keyInfo, 0xEE, sizeof keyInfo);
    const int result = ConvertMacroEvents(count, events, keyInfo);
    CheckConversion(count, events, keyInfo, result);
    return 0;
}
