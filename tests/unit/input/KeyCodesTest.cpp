#include "input/KeyCodes.h"

#include <gtest/gtest.h>

TEST(KeyCodes, TableHoldsEveryKeyCodeInOrderWithWinTwice)
{
    int expected = 16;
    int winRows = 0;
    for (int i = 0; i < kKeyCodeRowCount; ++i) {
        const tagKEYCODEROW& row = KeyCodeTable[i];
        if (row.Code == 156 && ++winRows == 2)
            expected = 156; // the second "Win" row repeats the code
        EXPECT_EQ(row.Code, expected) << "row " << i;
        expected = row.Code + 1;
    }
    EXPECT_EQ(winRows, 2);
    EXPECT_EQ(KeyCodeTable[kKeyCodeRowCount - 1].Code, 159);
    for (const tagHIDUSAGEROW& row : HidUsageTable)
        EXPECT_NE(row.VirtualKey, 0) << "unfilled usage row";
}

TEST(KeyCodes, Lookups)
{
    struct Case {
        int vk;
        int code;
    } fromVk[] = {
        {0x0D, 86}, // main and keypad Enter alike; only the recorder tells them apart
        {0xB0, 0},  // next track has no key code
        {0x5B, 156}, {0x5C, 156}, {0xB1, 148}, {0xA0, 131},
        {0xA5, 127}, {0xFB, 159}, {0x10, 0}, // generic Shift is not in the table
        {0, 0},                              // keys without a virtual key are not found by 0
    };
    for (const Case& c : fromVk)
        EXPECT_EQ(KeyCodeFromVirtualKey(c.vk), c.code) << std::hex << "vk 0x" << c.vk;

    struct VkCase {
        int code;
        int vk;
    } toVk[] = {
        {156, 0x5C}, {122, 0x2C}, {143, 0xAD}, {159, 0xFB}, {147, 0xB1}, {155, 0}, {157, 0}, {158, 0},         {135, 0},
        {240, 0},    {241, 0},    {242, 0},    {244, 0},    {245, 0},    {29, 0},  {0, 0},   {256 + 21, 0x1B},
    };
    for (const VkCase& c : toVk)
        EXPECT_EQ(VirtualKeyFromKeyCode(c.code), c.vk) << "code " << c.code;
}

TEST(KeyCodes, Names)
{
    struct Case {
        int code;
        const wchar_t* name;
    } cases[] = {
        {0, L""},
        {21, L"ESC"},
        {277, L"ESC"}, // only the low byte counts
        {-235, L"ESC"},
        {63, L"`(Dos/v)"},
        {84, L"\\"},
        {104, L"Pageup"},
        {109, L"Num del"},
        {116, L"Num Enter"},
        {101, L"NA"},
        {115, L"NA"},
        {120, L"NA"},
        {123, L"NA"},
        {124, L"NA"},
        {240, L"Left Button"},
        {241, L"Right Button"},
        {242, L"Middle Button"},
        {244, L"Left Windows"},
        {245, L"Right Windows"},
        {243, L""},
        {15, L""},
        {160, L""},
        {255, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeName(c.code), c.name) << "code " << c.code;

    // Codes with a virtual key but no name, and codes with neither.
    for (int code = 144; code <= 153; ++code)
        EXPECT_EQ(KeyCodeName(code), L"") << code;
    for (int code : {29, 31, 126, 128, 129, 130, 132, 133, 137, 138, 139, 140, 141}) {
        EXPECT_EQ(KeyCodeName(code), L"") << code;
        EXPECT_EQ(VirtualKeyFromKeyCode(code), 0) << code;
    }
}

TEST(KeyCodes, HidUsages)
{
    struct Case {
        int vk;
        bool found;
        int usage;
    } cases[] = {
        {0x41, true, 0x04}, {0x30, true, 0x27}, {0x0D, true, 0x28}, {0x6C, true, 0x58}, {0x2C, true, 0x46},
        {0x5B, true, 0xE3}, {0x5C, true, 0xE7}, {0x5D, true, 0x65}, {0xA0, true, 0xE1}, {0xA5, true, 0xE6},
        {0xDC, true, 0x31}, {0x7B, true, 0x45}, {0x60, true, 0x62}, {0x6F, true, 0x54}, {0xAD, false, 0},
        {0xB5, false, 0},   {0xFB, false, 0},   {0, false, 0},
    };
    for (const Case& c : cases) {
        int usage = -7;
        EXPECT_EQ(HidUsageFromVirtualKey(c.vk, &usage), c.found) << std::hex << c.vk;
        EXPECT_EQ(usage, c.found ? c.usage : -7) << std::hex << c.vk;
    }
    // Each of the 104 keys has its own usage.
    for (int i = 0; i < kHidUsageRowCount; ++i) {
        for (int j = i + 1; j < kHidUsageRowCount; ++j) {
            EXPECT_NE(HidUsageTable[i].VirtualKey, HidUsageTable[j].VirtualKey) << i << " " << j;
            EXPECT_NE(HidUsageTable[i].Usage, HidUsageTable[j].Usage) << i << " " << j;
        }
    }
}
