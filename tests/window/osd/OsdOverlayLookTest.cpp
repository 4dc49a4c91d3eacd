// What the overlays look like and how they go: the letters of a long text,
// and the fade at the end of a time-out.
#include "OsdWindowFixture.h"

using namespace osdtest;

// A long text used to turn into a solid box of its colour once its outline
// grew past what a window region may hold.
TEST_F(OsdWindow, ALongTextShowsAsLettersOnTheScreen)
{
    const std::u16string line = u"The quick brown fox jumps over the lazy";
    ASSERT_EQ(line.size(), 39u);
    const COLORREF green = RGB(0, 255, 0);
    Send(Record(line + u"\n" + line + u"\n" + line, 5, 0, 0, green, 40));
    ASSERT_TRUE(Text());
    ASSERT_EQ(m_main.Renderer()->DrawnFontHeight(), 40);
    const osd::OsdPixels text = PictureOf(Text());
    RECT box = InkBox(text);
    ASSERT_GT(box.bottom - box.top, 80) << "three lines";
    long drawn = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            drawn += osd::AlphaAt(text, x, y) != 0;
    const long area = (box.right - box.left) * (box.bottom - box.top);
    EXPECT_LT(drawn, area * 3 / 4) << drawn << " of " << area;

    // On the screen, inside that box, the letters' colour covers a part.
    PumpPending();
    const RECT at = WindowRect(Text());
    OffsetRect(&box, at.left, at.top);
    const RECT screenRect = {0, 0, 1024, 768};
    IntersectRect(&box, &box, &screenRect);
    HDC screen = GetDC(nullptr);
    long lit = 0;
    for (int y = box.top; y < box.bottom; y += 2)
        for (int x = box.left; x < box.right; x += 2)
            lit += GetPixel(screen, x, y) == green;
    ReleaseDC(nullptr, screen);
    const long sampled = ((box.right - box.left + 1) / 2) * ((box.bottom - box.top + 1) / 2);
    EXPECT_GT(lit, sampled / 20) << "the letters show";
    EXPECT_LT(lit, sampled / 2) << lit << " of " << sampled << " sampled pixels are the text's colour";
}

TEST_F(OsdWindow, TheEndOfATimeOutFadesTheOverlaysOut)
{
    Send(Record(u"Fading", 5, 500));
    HWND text = Text();
    ASSERT_TRUE(text);
    auto opacity = [&] {
        const COsdOverlay* o = m_main.Renderer()->Overlay(text);
        return o ? o->Opacity() : 255;
    };
    PumpPending();
    ASSERT_EQ(ScreenPixel(35, 660), kRed) << "a segment of the bar at full strength";
    ASSERT_TRUE(PumpUntil([&] { return m_main.Fading() && opacity() < 192; }, 3000));
    EXPECT_LT(GetRValue(ScreenPixel(35, 660)), 255) << "the screen shows the segment fading";
    EXPECT_GT(opacity(), 0);
    EXPECT_TRUE(Text()) << "still there while it fades";
    EXPECT_TRUE(Bar());
    ASSERT_TRUE(PumpUntil([&] { return !Text() && !Bar(); }, 3000));
    EXPECT_FALSE(m_main.Fading());

    // The next text shows at full strength.
    Send(Record(u"Next", 5));
    EXPECT_EQ(opacity(), 255);
}

TEST_F(OsdWindow, ACommandDuringTheFadeShowsAtOnce)
{
    const tagOSDCOMMAND first = Record(u"First", 5, 100);
    struct Case {
        const char* name;
        tagOSDCOMMAND next;
    };
    const Case cases[] = {{"a new text", Record(u"Second", 8, 5000)},
                          {"the same record again", first},
                          {"the same text at another level", Record(u"First", 9, 100)}};
    for (const Case& c : cases) {
        Send(Record(u"", -1));
        Send(first);
        HWND text = Text();
        const COsdOverlay* overlay = m_main.Renderer()->Overlay(text);
        ASSERT_TRUE(overlay);
        ASSERT_TRUE(PumpUntil([&] { return overlay->Opacity() < 255; }, 3000)) << c.name;
        Send(c.next);
        EXPECT_FALSE(m_main.Fading()) << c.name;
        EXPECT_EQ(Text(), text) << c.name;
        EXPECT_EQ(overlay->Opacity(), 255) << c.name;
        EXPECT_EQ(m_main.Renderer()->Overlay(Bar())->Opacity(), 255) << c.name;
    }

    // A message that is no command leaves the fade to finish.
    Send(Record(u"", -1));
    Send(first);
    ASSERT_TRUE(PumpUntil([&] { return m_main.Fading(); }, 3000));
    unsigned char junk[1043] = {};
    EXPECT_EQ(SendBytes(junk, sizeof junk), 1);
    EXPECT_TRUE(PumpUntil([&] { return !Text(); }, 3000));
}
