// The command record as it arrives on the wire.
#include "osd/OsdCommand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace osd;

namespace {

void PutInt(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

} // namespace

TEST(OsdCommand, ReadsTheLittleEndianLayout)
{
    std::vector<unsigned char> bytes(1044, 0);
    bytes[0] = 'H';
    bytes[2] = 'i';
    PutInt(bytes, 512, static_cast<uint32_t>(-1));
    PutInt(bytes, 516, 2000);
    PutInt(bytes, 520, 2);
    PutInt(bytes, 524, 0x00112233);
    PutInt(bytes, 528, 40);
    bytes[532] = 'Z';
    tagOSDCOMMAND c;
    ASSERT_TRUE(ReadOsdCommand(bytes.data(), bytes.size(), c));
    EXPECT_EQ(OsdFieldText(c.Text), u"Hi");
    EXPECT_EQ(c.Level, -1);
    EXPECT_EQ(c.TimeoutMs, 2000);
    EXPECT_EQ(c.Kind, 2);
    EXPECT_EQ(c.Color, 0x00112233u);
    EXPECT_EQ(c.FontHeight, 40);
    EXPECT_EQ(OsdFieldText(c.FontFace), u"Z");
}

TEST(OsdCommand, OnlyAWholeRecordIsRead)
{
    std::vector<unsigned char> bytes(1045, 0x41);
    tagOSDCOMMAND c{};
    c.Level = 7;
    for (size_t size : {0u, 1u, 1043u, 1045u}) {
        EXPECT_FALSE(ReadOsdCommand(bytes.data(), size, c)) << size;
        EXPECT_EQ(c.Level, 7) << "a refused record changed the target, size " << size;
    }
    EXPECT_FALSE(ReadOsdCommand(nullptr, 1044, c));
}

TEST(OsdCommand, UnterminatedStringsHold255Characters)
{
    std::vector<char16_t> units(1044 / 2, u'x');
    tagOSDCOMMAND c;
    ASSERT_TRUE(ReadOsdCommand(units.data(), 1044, c));
    EXPECT_EQ(OsdFieldText(c.Text), std::u16string(255, u'x'));
    EXPECT_EQ(OsdFieldText(c.FontFace), std::u16string(255, u'x'));

    SetOsdField(c.Text, std::u16string(300, u'y'));
    EXPECT_EQ(OsdFieldText(c.Text), std::u16string(255, u'y'));
    SetOsdField(c.Text, u"ab");
    EXPECT_EQ(OsdFieldText(c.Text), u"ab");
    EXPECT_EQ(c.Text[3], 0) << "the rest of the field is cleared";
}
