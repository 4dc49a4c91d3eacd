// DecodeIniStruct must take exactly the values that ReadIniStruct takes
// through the platform, and decode them to the same bytes: the native tests
// and the fuzzing rely on it standing in for the platform.
#include "IniText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "IniAccess.h"
#include "IniBlockText.h"
#include "TestSupport.h"

namespace {

TEST(IniStructText, DecoderAgreesWithThePlatformReader)
{
    testsupport::TempFolder tmp;
    const std::wstring file = tmp.File(L"block.ini");

    std::vector<uint8_t> bytes(160);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 53 + 7);
    ASSERT_TRUE(WriteIniStruct(file, L"S", L"Written", bytes.data(), static_cast<unsigned>(bytes.size())));
    const std::wstring written = ReadIniString(file, L"S", L"Written", L"");
    ASSERT_EQ(written, HexBlock(bytes)) << "the platform writes the text the tests build";

    std::wstring lower = written;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(towlower(c));
    std::wstring badSum = written;
    badSum.back() = badSum.back() == L'0' ? L'1' : L'0';
    std::wstring badDigit = written;
    badDigit[17] = L'G';
    std::wstring space = written;
    space[100] = L' ';
    std::wstring sign = written;
    sign[0] = L'-';
    std::wstring wide = written;
    wide[5] = L'\xFF11';
    const std::vector<uint8_t> zeros(160, 0);

    struct Case {
        const char* what;
        std::wstring value;
    } cases[] = {
        {"as written", written},
        {"lower case", lower},
        {"all zero", HexBlock(zeros)},
        {"checksum missing", written.substr(0, 320)},
        {"one digit short", written.substr(0, 321)},
        {"one digit over", written + L"0"},
        {"a whole byte over", written + L"00"},
        {"checksum wrong", badSum},
        {"not a digit", badDigit},
        {"space inside", space},
        {"sign", sign},
        {"full-width digit", wide},
        {"quoted", L"\"" + written.substr(0, 320) + L"\""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePrivateProfileStringW(L"S", L"K", c.value.c_str(), file.c_str())) << c.what;
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
        uint8_t platform[160];
        uint8_t decoded[160];
        std::memset(platform, 0xEE, sizeof platform);
        std::memset(decoded, 0xEE, sizeof decoded);
        const bool platformOk = ReadIniStruct(file, L"S", L"K", platform, sizeof platform);
        const bool decodedOk = DecodeIniStruct(c.value, decoded, sizeof decoded);
        EXPECT_EQ(decodedOk, platformOk) << c.what;
        EXPECT_EQ(std::memcmp(decoded, platform, sizeof decoded), 0) << c.what;
    }
}

} // namespace
