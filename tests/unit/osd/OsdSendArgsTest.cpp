// The command line of the command sender.
#include "osd/OsdConstants.h"
#include "tools/osdsend/OsdSendArgs.h"

#include <gtest/gtest.h>

using namespace osdsend;

namespace {

ParsedArgs Parse(std::vector<std::u16string> args)
{
    return ParseArgs(args);
}

} // namespace

TEST(OsdSendArgs, TextCommandWithDefaultsAndOptions)
{
    ParsedArgs plain = Parse({u"Hello"});
    ASSERT_EQ(plain.action, Action::Send);
    EXPECT_EQ(osd::OsdFieldText(plain.command.Text), u"Hello");
    EXPECT_EQ(plain.command.Level, -1);
    EXPECT_EQ(plain.command.TimeoutMs, kDefaultTimeoutMs);
    EXPECT_EQ(plain.command.Kind, 0);
    EXPECT_EQ(plain.command.Color, kDefaultColor);
    EXPECT_EQ(plain.command.FontHeight, kDefaultFontHeight);
    EXPECT_EQ(osd::OsdFieldText(plain.command.FontFace), kDefaultFace);

    ParsedArgs full = Parse({u"--level", u"12", u"--timeout", u"0", u"--color", u"#102030", u"--height", u"30",
                             u"--face", u"Courier New", u"--kind", u"3", u"AB\\nC\\\\"});
    ASSERT_EQ(full.action, Action::Send) << full.error;
    EXPECT_EQ(osd::OsdFieldText(full.command.Text), u"AB\nC\\");
    EXPECT_EQ(full.command.Level, 12);
    EXPECT_EQ(full.command.TimeoutMs, 0);
    EXPECT_EQ(full.command.Color, 0x302010u) << "RRGGBB is stored as 0x00BBGGRR";
    EXPECT_EQ(full.command.FontHeight, 30);
    EXPECT_EQ(osd::OsdFieldText(full.command.FontFace), u"Courier New");
    EXPECT_EQ(full.command.Kind, 3);

    ParsedArgs hide = Parse({u""});
    ASSERT_EQ(hide.action, Action::Send);
    EXPECT_EQ(osd::OsdFieldText(hide.command.Text), u"");
}

TEST(OsdSendArgs, PictureQuitAndHelp)
{
    ParsedArgs picture = Parse({u"--picture", u"Gamma Curve", u"--level", u"16"});
    ASSERT_EQ(picture.action, Action::Send);
    EXPECT_EQ(picture.command.Kind, osd::kKindPicture);
    EXPECT_EQ(osd::OsdFieldText(picture.command.Text), u"Gamma Curve");
    EXPECT_EQ(picture.command.Level, 16);

    ParsedArgs quit = Parse({u"--quit"});
    ASSERT_EQ(quit.action, Action::Send);
    EXPECT_EQ(quit.command.Kind, osd::kKindQuit);

    EXPECT_EQ(Parse({u"Hello", u"--help"}).action, Action::Help);
    EXPECT_NE(std::string(UsageText()).find("--picture"), std::string::npos);
}

TEST(OsdSendArgs, BadArgumentsAreRefused)
{
    const std::vector<std::vector<std::u16string>> bad = {
        {},
        {u"--level"},
        {u"--level", u"ten", u"x"},
        {u"--level", u"99999999999", u"x"},
        {u"--timeout", u"-5", u"x"},
        {u"--color", u"red", u"x"},
        {u"--color", u"12345", u"x"},
        {u"--bogus", u"x"},
        {u"one", u"two"},
        {u"--quit", u"x"},
        {u"--picture", u"Gamma Curve", u"x"},
        {std::u16string(256, u'a')},
        {u"--face", std::u16string(256, u'f'), u"x"},
        {u"--picture", u"Gamma"},
        {u"--picture", u"gamma curve"},
        {u"--kind", u"2", u"Sunset"},
    };
    for (const auto& args : bad) {
        ParsedArgs r = Parse(args);
        EXPECT_EQ(r.action, Action::Error) << args.size();
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(Parse({std::u16string(255, u'a')}).action, Action::Send);
    EXPECT_EQ(Parse({u"--level", u"-2147483648", u"x"}).command.Level, INT32_MIN);
}

TEST(OsdSendArgs, UnknownPictureNamesTheKnownOnes)
{
    ParsedArgs r = Parse({u"--picture", u"Sepia"});
    ASSERT_EQ(r.action, Action::Error);
    EXPECT_NE(r.error.find("Sepia"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("Color Temperature"), std::string::npos) << r.error;
    // An empty name hides the picture, as an empty text hides the text.
    EXPECT_EQ(Parse({u"--picture", u""}).action, Action::Send);
}

TEST(OsdSendArgs, LevelOutsideTheBarIsSentWithAWarning)
{
    struct Case {
        std::vector<std::u16string> args;
        bool warned;
    };
    const Case cases[] = {
        {{u"--level", u"0", u"x"}, false},
        {{u"--level", u"32", u"x"}, false},
        {{u"--level", u"-1", u"x"}, false}, // no bar, as documented
        {{u"--level", u"33", u"x"}, true},
        {{u"--level", u"-2", u"x"}, true},
        {{u"--picture", u"Gamma Curve", u"--level", u"40"}, true},
        {{u"--picture", u"Gamma Curve", u"--level", u"-1"}, true},
        {{u"--picture", u"Color Temperature", u"--level", u"16"}, false},
    };
    for (const Case& c : cases) {
        ParsedArgs r = Parse(c.args);
        ASSERT_EQ(r.action, Action::Send) << r.error;
        EXPECT_EQ(!r.warning.empty(), c.warned) << c.args[1].size() << " " << r.warning;
        if (c.warned) {
            EXPECT_NE(r.warning.find("shows as 32"), std::string::npos) << r.warning;
        }
    }
}
