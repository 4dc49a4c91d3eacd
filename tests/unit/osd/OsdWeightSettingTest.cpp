// The "OSD Bold" setting read from the registry of the prefix; the test puts
// the value in place and removes it (and any key it made) afterwards.
#include "osd/OsdConstants.h"
#include "osd/WTOSD.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

namespace {

class OsdWeightSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        HKEY probe = nullptr;
        m_keyExisted = RegOpenKeyExW(HKEY_LOCAL_MACHINE, osd::kWeightKey, 0, KEY_READ, &probe) == ERROR_SUCCESS;
        if (probe)
            RegCloseKey(probe);
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, osd::kWeightKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key,
                                  nullptr),
                  ERROR_SUCCESS);
        DWORD size = sizeof m_saved;
        m_hadValue = RegQueryValueExW(m_key, osd::kWeightValue, nullptr, &m_savedType,
                                      reinterpret_cast<BYTE*>(&m_saved), &size) == ERROR_SUCCESS;
    }
    void TearDown() override
    {
        if (m_hadValue)
            RegSetValueExW(m_key, osd::kWeightValue, 0, m_savedType, reinterpret_cast<const BYTE*>(&m_saved),
                           sizeof m_saved);
        else
            RegDeleteValueW(m_key, osd::kWeightValue);
        RegCloseKey(m_key);
        if (!m_keyExisted)
            RegDeleteKeyW(HKEY_LOCAL_MACHINE, osd::kWeightKey);
    }
    void Set(DWORD v)
    {
        ASSERT_EQ(RegSetValueExW(m_key, osd::kWeightValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v),
                  ERROR_SUCCESS);
    }

    HKEY m_key = nullptr;
    bool m_keyExisted = false;
    bool m_hadValue = false;
    DWORD m_saved = 0;
    DWORD m_savedType = 0;
};

} // namespace

TEST_F(OsdWeightSetting, ValuesFromTheRegistry)
{
    const struct {
        DWORD stored;
        int weight;
    } cases[] = {{500, 600}, {454, 454}, {700, 700}, {555, 555}};
    for (auto c : cases) {
        Set(c.stored);
        EXPECT_EQ(ReadOsdFontWeight(), c.weight) << c.stored;
    }
    RegDeleteValueW(m_key, osd::kWeightValue);
    EXPECT_EQ(ReadOsdFontWeight(), 0);
    // A value of another size is no weight.
    const wchar_t text[] = L"700";
    RegSetValueExW(m_key, osd::kWeightValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    EXPECT_EQ(ReadOsdFontWeight(), 0);
}

TEST_F(OsdWeightSetting, AnyFourByteValueIsTheWeight)
{
    const struct {
        DWORD type;
        std::vector<BYTE> bytes;
        int weight;
    } cases[] = {
        {REG_BINARY, {0xBC, 0x02, 0x00, 0x00}, 700},
        {REG_BINARY, {0xF4, 0x01, 0x00, 0x00}, 600}, // 500, in the semi-bold band
        {REG_DWORD_BIG_ENDIAN, {0x00, 0x00, 0x02, 0xBC}, 700},
        {REG_NONE, {0x90, 0x01, 0x00, 0x00}, 400},
        {REG_BINARY, {0xBC, 0x02}, 0},
        {REG_QWORD, {0xBC, 0x02, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(
            RegSetValueExW(m_key, osd::kWeightValue, 0, c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size())),
            ERROR_SUCCESS);
        EXPECT_EQ(ReadOsdFontWeight(), c.weight) << "type " << c.type << ", " << c.bytes.size() << " bytes";
    }
}
