// The byte-block decoder against hand-made values: the platform's reader is
// matched by a Wine test of the same decoder (unit_ini_struct_text).
#include "model/IniText.h"

#include <gtest/gtest.h>

#include <cstring>

#include "IniBlockText.h"

namespace {

std::vector<uint8_t> Block160()
{
    std::vector<uint8_t> b(160);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<uint8_t>(i * 37 + 11);
    return b;
}

std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        if (c >= L'A' && c <= L'F')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return s;
}

TEST(DecodeIniStruct, AcceptsExactBlocksInEitherCase)
{
    const std::vector<uint8_t> bytes = Block160();
    const std::wstring text = HexBlock(bytes);
    ASSERT_EQ(text.size(), 322u);
    for (const std::wstring& value : {text, Lower(text)}) {
        uint8_t out[160] = {};
        ASSERT_TRUE(DecodeIniStruct(value, out, sizeof out));
        EXPECT_EQ(std::memcmp(out, bytes.data(), sizeof out), 0);
    }
    EXPECT_TRUE(DecodeIniStruct(L"12F002", std::vector<uint8_t>(2).data(), 2)); // 0x12 + 0xF0 = 0x102
    EXPECT_TRUE(DecodeIniStruct(L"00", nullptr, 0)) << "an empty block is its checksum";
}

// The writer's text, digit by digit; the Wine test holds it against the
// platform's writer as well.
TEST(EncodeIniStruct, UpperCaseDigitsThenTheLowByteOfTheSum)
{
    const uint8_t block[] = {0x01, 0xAB, 0xFF, 0x10};
    EXPECT_EQ(EncodeIniStruct(block, sizeof block), L"01ABFF10BB"); // 0x1BB
    EXPECT_EQ(EncodeIniStruct(nullptr, 0), L"00");
}

TEST(DecodeIniStruct, AnythingElseLeavesTheBufferAlone)
{
    const std::wstring good = HexBlock(Block160());
    auto cases = DamagedBlocks(good);
    std::wstring high = good;
    high[6] = static_cast<wchar_t>(L'0' + 0x10000); // only the low 16 bits would read as a digit
    cases.push_back({"code unit above 16 bits", high});
    for (const auto& [what, value] : cases) {
        uint8_t out[160];
        std::memset(out, 0xEE, sizeof out);
        EXPECT_FALSE(DecodeIniStruct(value, out, sizeof out)) << what;
        for (uint8_t b : out)
            ASSERT_EQ(b, 0xEE) << what;
    }
}

} // namespace
