// The command logic against a display that records what it is asked to do.
#include "osd/OsdLogic.h"

#include "osd/OsdConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace osd;

namespace {

std::string Narrow(const std::u16string& s)
{
    return std::string(s.begin(), s.end());
}

// Records every call as one line and keeps just enough state (the text
// window) for the logic's questions.
class CFakeDisplay : public IOsdDisplay {
public:
    std::vector<std::string> calls;
    int depth = 32;
    bool timerWorks = true;
    bool textWindow = false;

    int ColorDepth() override { return depth; }
    bool StartHideTimer(uint32_t ms) override
    {
        calls.push_back("timer " + std::to_string(ms));
        return timerWorks;
    }
    void KillHideTimer() override { calls.push_back("kill"); }
    void Quit() override { calls.push_back("quit"); }
    bool TextWindowExists() override { return textWindow; }
    void ShowText(const std::u16string& text, uint32_t color, const std::u16string& face, int32_t height) override
    {
        calls.push_back("text " + Narrow(text) + " " + std::to_string(color) + " " + Narrow(face) + " " +
                        std::to_string(height));
        textWindow = text != u" ";
    }
    void HideText() override
    {
        calls.push_back("hidetext");
        textWindow = false;
    }
    void ShowBar(int32_t level) override { calls.push_back("bar " + std::to_string(level)); }
    void HideBar() override { calls.push_back("hidebar"); }
    void ShowPicture(const std::u16string& name, int32_t position) override
    {
        calls.push_back("picture " + Narrow(name) + " " + std::to_string(position));
    }
    void HidePicture() override { calls.push_back("hidepicture"); }
};

tagOSDCOMMAND Record(const std::u16string& text, int32_t kind = 0, int32_t level = 5, int32_t timeout = 2000,
                     uint32_t color = 255, int32_t height = 40, const std::u16string& face = u"Arial")
{
    tagOSDCOMMAND c{};
    SetOsdField(c.Text, text);
    c.Kind = kind;
    c.Level = level;
    c.TimeoutMs = timeout;
    c.Color = color;
    c.FontHeight = height;
    SetOsdField(c.FontFace, face);
    return c;
}

class OsdLogic : public ::testing::Test {
protected:
    CFakeDisplay display;
    COsdController controller{display};

    // Sends one record and returns the calls it caused.
    std::vector<std::string> Send(const tagOSDCOMMAND& c)
    {
        display.calls.clear();
        EXPECT_TRUE(controller.OnCopyData(&c, sizeof c));
        return display.calls;
    }
    using Calls = std::vector<std::string>;
};

} // namespace

TEST_F(OsdLogic, WrongSizedRecordsChangeNothing)
{
    Send(Record(u"Hello"));
    const tagOSDCOMMAND shown = controller.Current();
    unsigned char bytes[1045] = {};
    for (size_t size : {1043u, 1045u}) {
        display.calls.clear();
        EXPECT_FALSE(controller.OnCopyData(bytes, size));
        EXPECT_TRUE(display.calls.empty()) << size;
        EXPECT_EQ(std::memcmp(&controller.Current(), &shown, sizeof shown), 0) << size;
    }
}

TEST_F(OsdLogic, NewTextShowsTextTimerAndBar)
{
    EXPECT_EQ(Send(Record(u"Hello", 0, 5, 2000, 255, 40, u"Arial")),
              (Calls{"kill", "hidepicture", "text Hello 255 Arial 40", "timer 2000", "bar 5"}));
    // Time-out 0 keeps a new text until the next command.
    EXPECT_EQ(Send(Record(u"Other", 0, -1, 0)), (Calls{"kill", "hidepicture", "text Other 255 Arial 40", "bar -1"}));
}

TEST_F(OsdLogic, KindsOtherThanQuitAndPictureShowText)
{
    for (int32_t kind : {0, 3, 7, -5, 1000}) {
        controller.Reset();
        display.textWindow = false;
        Calls calls = Send(Record(u"K", kind));
        ASSERT_GE(calls.size(), 3u) << kind;
        EXPECT_EQ(calls[2], "text K 255 Arial 40") << "kind " << kind;
    }
}

TEST_F(OsdLogic, RepeatedRecordOnlyRestartsTheTimer)
{
    const tagOSDCOMMAND c = Record(u"Vol", 0, 7, 2000);
    Send(c);
    EXPECT_EQ(Send(c), (Calls{"kill", "hidepicture", "timer 2000", "bar 7"}));

    // A repeated time-out-0 command starts a zero timer, which clears it.
    const tagOSDCOMMAND zero = Record(u"Zero", 0, 7, 0);
    Send(zero);
    EXPECT_EQ(Send(zero), (Calls{"kill", "hidepicture", "timer 0", "bar 7"}));

    // Without a text window (a bar-only command) a repeat draws again.
    const tagOSDCOMMAND barOnly = Record(u" ", 0, 10, 2000);
    Send(barOnly);
    EXPECT_EQ(Send(barOnly), (Calls{"kill", "hidepicture", "text   255 Arial 40", "timer 2000", "bar 10"}));
}

TEST_F(OsdLogic, SameTextAndColourKeepTheTextWindow)
{
    Send(Record(u"Vol", 0, 3, 2000, 255, 40, u"Arial"));
    // Another font, level and time-out: the text stays as drawn.
    EXPECT_EQ(Send(Record(u"Vol", 0, 4, 1500, 255, 60, u"Courier")),
              (Calls{"kill", "hidepicture", "timer 1500", "bar 4"}));
    EXPECT_EQ(Send(Record(u"Vol", 0, 4, 0, 255, 60, u"Tahoma")), (Calls{"kill", "hidepicture", "timer 0", "bar 4"}));
    // Another colour draws the text anew.
    EXPECT_EQ(Send(Record(u"Vol", 0, 4, 1500, 0xFF00)),
              (Calls{"kill", "hidepicture", "text Vol 65280 Arial 40", "timer 1500", "bar 4"}));
}

TEST_F(OsdLogic, EmptyTextHidesTextAndBar)
{
    Send(Record(u"Hello"));
    EXPECT_EQ(Send(Record(u"")), (Calls{"kill", "hidepicture", "hidetext", "hidebar"}));
}

TEST_F(OsdLogic, TimerThatCannotStartHidesWhatItTimes)
{
    display.timerWorks = false;
    const tagOSDCOMMAND c = Record(u"T");
    EXPECT_EQ(Send(c), (Calls{"kill", "hidepicture", "text T 255 Arial 40", "timer 2000", "hidetext", "bar 5"}));
    EXPECT_EQ(Send(Record(u"G", kKindPicture, 16, 1000)),
              (Calls{"kill", "hidetext", "hidebar", "hidepicture", "picture G 16", "timer 1000", "hidepicture"}));
}

TEST_F(OsdLogic, PictureIsReplacedOrItsSliderMoved)
{
    EXPECT_EQ(Send(Record(u"Gamma Curve", kKindPicture, 16, 3000)),
              (Calls{"kill", "hidetext", "hidebar", "hidepicture", "picture Gamma Curve 16", "timer 3000"}));
    EXPECT_EQ(Send(Record(u"Gamma Curve", kKindPicture, 20, 0)),
              (Calls{"kill", "hidetext", "hidebar", "picture Gamma Curve 20"}));
    EXPECT_EQ(Send(Record(u"Color Temperature", kKindPicture, 2, 0)),
              (Calls{"kill", "hidetext", "hidebar", "hidepicture", "picture Color Temperature 2"}));
    EXPECT_EQ(Send(Record(u"", kKindPicture, 2, 0)),
              (Calls{"kill", "hidetext", "hidebar", "hidepicture", "hidepicture"}));
}

TEST_F(OsdLogic, PaletteDisplayShowsPictureAsText)
{
    struct Case {
        int depth;
        bool picture;
    };
    for (Case c : {Case{1, false}, Case{4, false}, Case{8, false}, Case{15, true}, Case{16, true}, Case{32, true}}) {
        controller.Reset();
        display.textWindow = false;
        display.depth = c.depth;
        Calls calls = Send(Record(u"Gamma Curve", kKindPicture, 12, 1000));
        if (c.picture)
            EXPECT_EQ(calls.back(), "timer 1000") << c.depth;
        else
            EXPECT_EQ(calls, (Calls{"kill", "hidepicture", "text Gamma Curve 255 Arial 40", "timer 1000", "bar 12"}))
                << "depth " << c.depth;
    }
}

TEST_F(OsdLogic, QuitEndsTheProgram)
{
    Send(Record(u"Hello"));
    EXPECT_EQ(Send(Record(u"", kKindQuit)), (Calls{"kill", "quit"}));
}

TEST_F(OsdLogic, TimerAndDisplayChange)
{
    Send(Record(u"Hello"));
    display.calls.clear();
    controller.OnTimer(kHideTimerId + 1);
    EXPECT_TRUE(display.calls.empty());
    controller.OnTimer(kHideTimerId);
    EXPECT_EQ(display.calls, (Calls{"kill", "hidetext", "hidebar", "hidepicture"}));
    display.calls.clear();
    controller.OnDisplayChange();
    EXPECT_EQ(display.calls, (Calls{"hidetext", "hidebar"}));
}

TEST_F(OsdLogic, RecordsShiftOnEveryAcceptedMessage)
{
    Send(Record(u"One"));
    Send(Record(u"Two"));
    EXPECT_EQ(OsdFieldText(controller.Current().Text), u"Two");
    EXPECT_EQ(OsdFieldText(controller.Previous().Text), u"One");
    controller.Reset();
    EXPECT_EQ(OsdFieldText(controller.Current().Text), u"");
    EXPECT_EQ(OsdFieldText(controller.Previous().Text), u"");
}
