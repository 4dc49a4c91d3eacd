// DecodeIniStruct must take exactly the values that the platform's structure
// reader takes, and decode them to the same bytes: the native tests
// and the fuzzing rely on it standing in for the platform.
#include "model/IniText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "IniBlockText.h"
#include "TestSupport.h"

namespace {

// The platform's structure reader with the two guards a reader needs around
// it: the exact length (some versions take a digit more or less) and a
// scratch buffer (a failed read leaves part of a block behind).
bool PlatformStruct(const std::wstring& file, const std::wstring& value, uint8_t* buffer, unsigned size)
{
    if (value.size() != 2 * (static_cast<size_t>(size) + 1))
        return false;
    std::vector<uint8_t> scratch(size);
    if (!GetPrivateProfileStructW(L"S", L"K", scratch.data(), size, file.c_str()))
        return false;
    std::memcpy(buffer, scratch.data(), size);
    return true;
}

TEST(IniStructText, DecoderAgreesWithThePlatformReader)
{
    testsupport::TempFolder tmp;
    const std::wstring file = tmp.File(L"block.ini");

    std::vector<uint8_t> bytes(160);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 53 + 7);
    // UTF-16, so that every damaged value reaches the file as it stands.
    testsupport::WriteFileBytes(file, "\xFF\xFE");
    ASSERT_TRUE(
        WritePrivateProfileStructW(L"S", L"Written", bytes.data(), static_cast<UINT>(bytes.size()), file.c_str()));
    wchar_t text[400] = {};
    GetPrivateProfileStringW(L"S", L"Written", L"", text, 400, file.c_str());
    const std::wstring written = text;
    ASSERT_EQ(written, HexBlock(bytes)) << "the platform writes the text the tests build";

    std::wstring lower = written;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(towlower(c));
    auto cases = DamagedBlocks(written);
    cases.push_back({"as written", written});
    cases.push_back({"lower case", lower});
    cases.push_back({"all zero", HexBlock(std::vector<uint8_t>(160, 0))});
    int accepted = 0;
    for (const auto& [what, value] : cases) {
        ASSERT_TRUE(WritePrivateProfileStringW(L"S", L"K", value.c_str(), file.c_str())) << what;
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
        uint8_t platform[160];
        uint8_t decoded[160];
        std::memset(platform, 0xEE, sizeof platform);
        std::memset(decoded, 0xEE, sizeof decoded);
        const bool platformOk = PlatformStruct(file, value, platform, sizeof platform);
        const bool decodedOk = DecodeIniStruct(value, decoded, sizeof decoded);
        EXPECT_EQ(decodedOk, platformOk) << what;
        EXPECT_EQ(std::memcmp(decoded, platform, sizeof decoded), 0) << what;
        accepted += platformOk;
    }
    EXPECT_EQ(accepted, 3) << "the platform takes the three valid blocks and nothing else";
}

} // namespace
