// The conversion of a macro file's events into the driver host's form, on
// its own, without a file: the Wine tests cover the file around it.
#include "input/MacroEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Converted {
    int result;
    std::vector<uint8_t> info; // every byte of KeyInfo
};

Converted Convert(const std::vector<tagMACROEVENT>& events, int count)
{
    tagMACROEVENT block[kMacroEventCapacity] = {};
    std::copy(events.begin(), events.end(), block);
    uint8_t keyInfo[kKeyInfoSize];
    std::memset(keyInfo, 0xEE, sizeof keyInfo);
    Converted c;
    c.result = ConvertMacroEvents(count, block, keyInfo);
    c.info.assign(keyInfo, keyInfo + kKeyInfoSize);
    return c;
}

std::vector<uint8_t> Padded(std::vector<uint8_t> v)
{
    v.resize(kKeyInfoSize, 0);
    return v;
}

TEST(ConvertMacroEvents, EventsBecomeUsagesWithReleaseBitAndDelay)
{
    struct Case {
        const char* what;
        std::vector<tagMACROEVENT> events;
        int count;
        int result;
        std::vector<uint8_t> info;
    } cases[] = {
        {"A, 150 ms, A", {{1, 20}, {3, 0xFF}, {0, 20}}, 3, 3, {0x03, 0x04, 0x80, 0x04}},
        {"Num Enter, Enter", {{1, 116}, {0, 116}, {1, 86}, {0, 86}}, 4, 4, {0, 0x58, 0x80, 0x58, 0, 0x28, 0x80, 0x28}},
        {"Win is the right GUI key", {{1, 156}, {0, 156}}, 2, 2, {0, 0xE7, 0x80, 0xE7}},
        {"mouse passes", {{0x00, 240}, {0x80, 240}, {0x00, 242}}, 3, 3, {0x00, 240, 0x80, 240, 0x00, 242}},
        {"no usage keeps its place", {{1, 143}, {1, 20}, {0, 155}}, 3, 3, {0, 0, 0, 0x04, 0, 0}},
        {"free entry has no usage", {{1, 20}, {0, 0}, {0, 20}}, 3, 3, {0, 0x04, 0, 0, 0x80, 0x04}},
        {"consecutive delays combine", {{1, 20}, {0x21, 0xFF}, {0x12, 0xFF}, {0, 20}}, 4, 4, {0x33, 0x04, 0x80, 0x04}},
        {"only Count entries", {{1, 20}, {0, 20}, {1, 22}}, 2, 2, {0, 0x04, 0x80, 0x04}},
        {"leading delay is dropped", {{5, 0xFF}, {1, 20}, {0, 20}}, 3, 3, {0, 0x04, 0x80, 0x04}},
        {"only delays", {{5, 0xFF}, {7, 0xFF}}, 2, 2, {}},
        {"no events", {{1, 20}}, 0, 0, {}},
        {"negative Count", {{1, 20}, {0, 20}}, -1, -1, {}},
        {"most negative Count", {{1, 20}}, INT32_MIN, INT32_MIN, {}},
    };
    for (const Case& c : cases) {
        const Converted got = Convert(c.events, c.count);
        EXPECT_EQ(got.result, c.result) << c.what;
        EXPECT_EQ(got.info, Padded(c.info)) << c.what;
    }
}

TEST(ConvertMacroEvents, CountBeyondTheBlockReadsItsEightyEntries)
{
    // 80 key events fill all 160 bytes; a delay in the last entry joins the
    // event before it and never writes past the end.
    std::vector<tagMACROEVENT> full(kMacroEventCapacity);
    for (int i = 0; i < kMacroEventCapacity; ++i)
        full[i] = {static_cast<uint8_t>(i % 2 ? 0 : 1), 20};
    for (int count : {80, 81, 200, INT32_MAX}) {
        const Converted got = Convert(full, count);
        EXPECT_EQ(got.result, kMacroEventCapacity) << count;
        EXPECT_EQ(got.info[0], 0x00) << count;
        EXPECT_EQ(got.info[158], 0x80) << count;
        EXPECT_EQ(got.info[159], 0x04) << count;
    }
    full.back() = {9, 0xFF};
    const Converted got = Convert(full, 80);
    EXPECT_EQ(got.info[156], 0x09);
    EXPECT_EQ(got.info[158], 0x00);
    EXPECT_EQ(got.info[159], 0x00);
}

} // namespace
