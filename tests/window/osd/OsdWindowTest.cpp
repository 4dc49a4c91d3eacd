// Where the overlays go, which windows show, and the commands that drive
// them, on the display's real windows.
#include "OsdWindowFixture.h"

using namespace osdtest;

TEST_F(OsdWindow, MainWindowIsHiddenAndNamed)
{
    HWND wnd = m_main.Hwnd();
    wchar_t name[64] = {};
    GetClassNameW(wnd, name, 64);
    EXPECT_STREQ(name, osd::kMainClassName);
    GetWindowTextW(wnd, name, 64);
    EXPECT_STREQ(name, osd::kMainTitle);
    EXPECT_FALSE(IsWindowVisible(wnd));
    LONG_PTR ex = GetWindowLongPtrW(wnd, GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_EQ(WindowRect(wnd).left, -100);
    EXPECT_EQ(WindowRect(wnd).top, -100);
}

TEST_F(OsdWindow, TextAndBarPlacement)
{
    Send(Record(u"Hello", 5));
    ASSERT_TRUE(Text());
    ASSERT_TRUE(Bar());
    const int w = TextWidth(L"Hello", L"Arial", 40);
    EXPECT_EQ(Geometry(Text()), std::to_string(984 - w) + ",614 1024x40");
    EXPECT_EQ(Geometry(Bar()), "0,640 183x64");
    EXPECT_EQ(m_main.Renderer()->LineCount(), 1);

    // The bar's picture: segments 9 wide from x 31, 31 apart, 64 high, in
    // the command's colour.
    const osd::OsdPixels bar = PictureOf(Bar());
    EXPECT_TRUE(Drawn(bar, 31, 0));
    EXPECT_TRUE(Drawn(bar, 39, 63));
    EXPECT_EQ(bar.bits[31], 0xFFFF0000u) << "opaque red";
    EXPECT_EQ(osd::AlphaAt(bar, 30, 10), 0u);
    EXPECT_EQ(osd::AlphaAt(bar, 40, 10), 0u);
    EXPECT_TRUE(Drawn(bar, 31 + 4 * 31, 10));
    EXPECT_EQ(bar.height, 64);

    // The text's ink lies within its letters' advance (the dark edge one
    // pixel beyond), and shows as letters: most of its box stays clear.
    const osd::OsdPixels text = PictureOf(Text());
    const RECT box = InkBox(text);
    EXPECT_GE(box.left, 31 - 1);
    EXPECT_LE(box.right, 31 + w + 1);

    // Painted in the command's colour, on the screen.
    PumpPending();
    EXPECT_EQ(ScreenPixel(35, 660), kRed);
    EXPECT_NE(ScreenPixel(45, 660), kRed) << "between two segments";
}

TEST_F(OsdWindow, ANewTextRedrawsTheSameTextWindow)
{
    Send(Record(u"Hello", 5));
    HWND first = Text();
    ASSERT_TRUE(first);
    Send(Record(u"Volume up", 5));
    EXPECT_EQ(Text(), first);
    EXPECT_EQ(Geometry(Text()), std::to_string(984 - TextWidth(L"Volume up", L"Arial", 40)) + ",614 1024x40");
    // Hidden, the window waits unseen for the next text.
    Send(Record(u""));
    EXPECT_FALSE(Text());
    EXPECT_TRUE(IsWindow(first));
    EXPECT_FALSE(IsWindowVisible(first));
    Send(Record(u"Again", 5));
    EXPECT_EQ(Text(), first);
    EXPECT_TRUE(IsWindowVisible(first));
}

TEST_F(OsdWindow, BarLevels)
{
    struct Case {
        int32_t level;
        const char* geometry; // nullptr: no bar window
        bool visible;
    };
    const Case cases[] = {{32, "0,640 1020x64", true}, {40, "0,640 1020x64", true}, {-2, "0,640 1020x64", true},
                          {1, "0,640 58x64", true},    {0, "0,640 27x64", false},   {-1, nullptr, false}};
    for (const Case& c : cases) {
        Send(Record(u"Bar", c.level));
        if (!c.geometry) {
            EXPECT_FALSE(Bar()) << c.level;
            continue;
        }
        ASSERT_TRUE(Bar()) << c.level;
        EXPECT_EQ(Geometry(Bar()), c.geometry) << "level " << c.level;
        EXPECT_EQ(ShowsAnything(PictureOf(Bar())), c.visible) << "level " << c.level;
    }
}

TEST_F(OsdWindow, TwoLinesAndBarAlone)
{
    Send(Record(u"AB\nC", 5, 0, 0, kRed, 40));
    ASSERT_TRUE(Text());
    // Aligned on the last line; the wider first line would pass the right
    // screen edge there, so the window moves left just far enough for it.
    const int w = TextWidth(L"C", L"Arial", 40);
    const int wide = TextWidth(L"AB", L"Arial", 40);
    const int x = std::min(984 - w, 1024 - 31 - wide);
    EXPECT_EQ(Geometry(Text()), std::to_string(x) + ",584 1024x80");
    EXPECT_EQ(m_main.Renderer()->LineCount(), 2);

    // Only spaces: a text window with nothing in it, not a filled box.
    Send(Record(u"   ", 10));
    ASSERT_TRUE(Text());
    EXPECT_FALSE(ShowsAnything(PictureOf(Text())));

    Send(Record(u" ", 10));
    EXPECT_FALSE(Text());
    ASSERT_TRUE(Bar());
    EXPECT_EQ(Geometry(Bar()), "0,640 338x64");
}

TEST_F(OsdWindow, TextTooLargeForTheScreenIsShrunkOrCutButAlwaysWhole)
{
    struct Case {
        std::u16string text;
        int32_t height;
        bool shrunk;  // drawn smaller than asked
        bool minimum; // at the smallest height (and cut with the ellipsis)
    };
    const Case cases[] = {
        {std::u16string(70, u'x'), 64, true, false},
        {std::u16string(200, u'W'), 100, true, true},
        {std::u16string(255, u'W'), 1000, true, true},
        {[] {
             std::u16string lines;
             for (int i = 0; i < 13; ++i)
                 lines += (i ? u"\n" : u"") + std::u16string(20, u'W');
             return lines;
         }(),
         100, true, false},
        {u"Volume", 48, false, false},
    };
    for (const Case& c : cases) {
        Send(Record(c.text, 5, 0, 0, kRed, c.height));
        ASSERT_TRUE(Text()) << c.height;
        const int drawn = m_main.Renderer()->DrawnFontHeight();
        EXPECT_EQ(drawn < c.height, c.shrunk) << c.height << " drawn at " << drawn;
        EXPECT_EQ(drawn == osd::kMinFitFontHeight, c.minimum) << c.height << " drawn at " << drawn;
        RECT ink = InkBox(PictureOf(Text()));
        EXPECT_FALSE(IsRectEmpty(&ink)) << c.height;
        OffsetRect(&ink, WindowRect(Text()).left, WindowRect(Text()).top);
        EXPECT_GE(ink.left, 0) << c.height;
        EXPECT_GE(ink.top, 0) << c.height;
        EXPECT_LE(ink.right, 1024) << c.height;
        EXPECT_LE(ink.bottom, 768) << c.height;
        // Still above the bar's row, as a text that fits.
        EXPECT_LE(WindowRect(Text()).top + (drawn - 10) * (m_main.Renderer()->LineCount() - 1), 4 * 768 / 5);
    }
}

TEST_F(OsdWindow, ShowingAndHidingGivesEveryGdiObjectBack)
{
    // The text window keeps its measuring font from one command to the next:
    // count from after a first text has been shown and hidden.
    Send(Record(u"Warm", 5));
    Send(Record(u"", -1));
    const long before = LiveGdiObjects();
    const std::u16string texts[] = {u"Volume", std::u16string(255, u'W'), u"A\nB\nC", u"   ", u"Gamma Curve"};
    int sent = 0;
    for (int height = -2000; height <= 2000; height += 173) {
        for (const auto& text : texts) {
            const int32_t kind = sent % 3 == 0 ? osd::kKindPicture : 0;
            Send(Record(text, sent % 40 - 2, 0, kind, kRed + sent, height));
            ++sent;
        }
    }
    Send(Record(u"", -1));
    EXPECT_FALSE(Text());
    EXPECT_FALSE(Bar());
    EXPECT_EQ(LiveGdiObjects(), before) << "after " << sent << " records";
}

TEST_F(OsdWindow, PictureAndSliderPlacement)
{
    Send(Record(u"Gamma Curve", 16, 0, osd::kKindPicture));
    ASSERT_TRUE(Picture());
    ASSERT_TRUE(Slider());
    EXPECT_FALSE(Text());
    EXPECT_FALSE(Bar());
    EXPECT_EQ(Geometry(Picture()), "31,512 963x51");
    EXPECT_EQ(Geometry(Slider()), "512,559 100x100");
    const osd::OsdPixels marker = PictureOf(Slider());
    EXPECT_TRUE(Drawn(marker, 14, 3));
    EXPECT_EQ(marker.bits[3 * marker.width + 1], 0u) << "clear, colour and all";
    EXPECT_EQ(osd::AlphaAt(marker, 14, 30), 0u) << "the notch in the marker's foot";
    EXPECT_EQ(InkBox(marker).bottom, 32);

    // The picture is drawn from the bitmap: its two ends differ (a ramp).
    PumpPending();
    COLORREF left = ScreenPixel(40, 530);
    COLORREF right = ScreenPixel(980, 530);
    EXPECT_NE(left, right);
    EXPECT_LT(GetRValue(left) + GetGValue(left), GetRValue(right) + GetGValue(right));

    for (int32_t p : {50, -1, 32}) {
        Send(Record(u"Gamma Curve", p, 0, osd::kKindPicture));
        EXPECT_EQ(Geometry(Slider()), "1009,559 100x100") << "position " << p;
    }
}

TEST_F(OsdWindow, OverlaysAreInert)
{
    Send(Record(u"Hello", 5));
    HWND text = Text(), bar = Bar();
    Send(Record(u"Gamma Curve", 3, 0, osd::kKindPicture));
    HWND picture = Picture(), slider = Slider();
    Send(Record(u"Hello", 5));
    text = Text();
    bar = Bar();
    struct Overlay {
        HWND wnd;
        const wchar_t* cls;
    };
    for (Overlay o : {Overlay{text, osd::kTextClassName}, Overlay{bar, osd::kBarClassName}}) {
        ASSERT_TRUE(o.wnd);
        wchar_t buf[64] = {};
        GetClassNameW(o.wnd, buf, 64);
        EXPECT_STREQ(buf, o.cls);
        GetWindowTextW(o.wnd, buf, 64);
        EXPECT_STREQ(buf, osd::kOverlayTitle);
        EXPECT_TRUE(GetWindowLongPtrW(o.wnd, GWL_STYLE) & WS_POPUP);
        LONG_PTR ex = GetWindowLongPtrW(o.wnd, GWL_EXSTYLE);
        EXPECT_TRUE(ex & WS_EX_TOPMOST) << buf;
        EXPECT_TRUE(ex & WS_EX_TOOLWINDOW) << buf;
        EXPECT_EQ(GetWindow(o.wnd, GW_OWNER), m_main.Hwnd());
        EXPECT_TRUE(IsWindowVisible(o.wnd));
        EXPECT_NE(GetForegroundWindow(), o.wnd);
        EXPECT_EQ(SendMessageW(o.wnd, WM_NCHITTEST, 0, MAKELPARAM(100, 700)), 0);
        SendMessageW(o.wnd, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(o.wnd)) << "WM_CLOSE must not close an overlay";
    }
    EXPECT_FALSE(IsWindow(picture)) << "a text hides the picture";
    EXPECT_FALSE(IsWindow(slider));
}

TEST_F(OsdWindow, CommandsOverCopyData)
{
    Send(Record(u"Hello", 5));
    const tagOSDCOMMAND shown = m_main.Controller().Current();
    // Wrong sizes are answered with 1 and change nothing.
    unsigned char junk[1045] = {};
    EXPECT_EQ(SendBytes(junk, 1043), 1);
    EXPECT_EQ(SendBytes(junk, 1045), 1);
    EXPECT_EQ(memcmp(&m_main.Controller().Current(), &shown, sizeof shown), 0);
    EXPECT_TRUE(Text());

    // Kind 3 is a text command.
    Send(Record(u"Three", 5, 0, 3));
    EXPECT_TRUE(Text());
    EXPECT_FALSE(Picture());

    // Same text and colour in another font: the window stays as drawn.
    HWND before = Text();
    RECT rect = WindowRect(before);
    Send(Record(u"Three", 9, 0, 3, kRed, 60, u"Courier New"));
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(WindowRect(Text()).bottom - WindowRect(Text()).top, rect.bottom - rect.top);
    EXPECT_EQ(Geometry(Bar()), "0,640 307x64");

    // An empty text removes text and bar at once.
    Send(Record(u""));
    EXPECT_FALSE(Text());
    EXPECT_FALSE(Bar());
}

TEST_F(OsdWindow, PictureReplacedOrSliderMoved)
{
    Send(Record(u"Gamma Curve", 4, 0, osd::kKindPicture));
    HWND gamma = Picture();
    RECT slider = WindowRect(Slider());
    Send(Record(u"Gamma Curve", 20, 0, osd::kKindPicture));
    EXPECT_EQ(Picture(), gamma);
    EXPECT_GT(WindowRect(Slider()).left, slider.left);
    Send(Record(u"Color Temperature", 20, 0, osd::kKindPicture));
    EXPECT_FALSE(IsWindow(gamma));
    EXPECT_TRUE(Picture());
    Send(Record(u"", 20, 0, osd::kKindPicture));
    EXPECT_FALSE(Picture());
    EXPECT_FALSE(Slider());
}

TEST_F(OsdWindow, DisplayChangeRemovesOnlyTextAndBar)
{
    Send(Record(u"Hello", 5));
    SendMessageW(m_main.Hwnd(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1024, 768));
    EXPECT_FALSE(Text());
    EXPECT_FALSE(Bar());
    Send(Record(u"Color Temperature", 5, 0, osd::kKindPicture));
    SendMessageW(m_main.Hwnd(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1024, 768));
    EXPECT_TRUE(Picture());
    EXPECT_TRUE(Slider());
}

TEST_F(OsdWindow, RepeatedCommandProlongsTheDisplay)
{
    const tagOSDCOMMAND c = Record(u"Repeat", 5, 1500);
    const DWORD first = GetTickCount();
    Send(c);
    ASSERT_TRUE(PumpUntil([&] { return GetTickCount() - first >= 800; }, 3000));
    ASSERT_TRUE(Text()) << "hidden before its time-out";
    const DWORD second = GetTickCount();
    Send(c);
    ASSERT_TRUE(PumpUntil([&] { return Text() == nullptr; }, 5000));
    const DWORD gone = GetTickCount();
    // Removed by the second command's timer, not the first one's.
    EXPECT_GE(gone - second, 1400u);
    EXPECT_FALSE(Bar());

    // A repeated command with time-out 0 clears the display almost at once,
    // while a new one stays.
    const tagOSDCOMMAND zero = Record(u"Zero", 5, 0);
    Send(zero);
    PumpPending();
    EXPECT_TRUE(Text());
    Send(zero);
    EXPECT_TRUE(PumpUntil([&] { return Text() == nullptr && Bar() == nullptr; }, 1000));
}
