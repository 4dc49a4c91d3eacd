// The main window on a fixture skin set, driven with real messages.
#include <gtest/gtest.h>

#include <cstring>

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
#include "MainWindowFixture.h"
#include "model/ModelConstants.h"

using namespace apptest;
using testsupport::PumpPending;
using testsupport::PumpUntil;

namespace {

std::wstring Text(const CWindow& w)
{
    wchar_t buf[64] = {};
    GetWindowTextW(w.Hwnd(), buf, 64);
    return buf;
}

RECT ChildRect(HWND parent, HWND child)
{
    RECT rc;
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Whether the window's colour timer runs: a timer that exists can be killed;
// it is set again as the window set it.
bool ColourTimerRunning(HWND hwnd)
{
    if (!KillTimer(hwnd, TIMER_RGB_EDIT))
        return false;
    SetTimer(hwnd, TIMER_RGB_EDIT, TIMER_RGB_EDIT_MS, nullptr);
    return true;
}

bool Visible(const CWindow& w)
{
    return IsWindowVisible(w.Hwnd()) != FALSE;
}

// config.ini with sanitised defaults and a few values that differ per group.
void WriteStartConfig(const std::wstring& file, int profile)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    for (int g = 0; g < kGroupCount; ++g) {
        cfg.Profile = g;
        cfg.Group[g].LedColor = 0x010203 * (g + 1);
        cfg.Group[g].Key[0] = 20 + g;
        cfg.Group[g].WinKey = 1;
        cfg.Group[g].MacroKey[0].ButtonFunc = static_cast<uint8_t>(3 + g);
        cfg.Group[g].Key[70] = g == 1 ? 40 : 0;
        WriteConfigIni(cfg, file);
    }
    cfg.Profile = profile;
    WriteConfigIni(cfg, file);
}

} // namespace

TEST_F(MainWindowTest, StartUpLeavesWorkingEqualToSavedAndAnImmediateOkWritesNothing)
{
    WriteStartConfig(ConfigPath(), 1);
    const std::string before = ConfigBytes();
    RecordingHostLink host;
    Open(&host);
    EXPECT_EQ(std::memcmp(&model.Working(), &model.Saved(), sizeof(tagCONFIGDATA)), 0);
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_EQ(ShownPage(), PAGE_MAIN);
    wchar_t title[64] = {};
    GetWindowTextW(Hwnd(), title, 64);
    EXPECT_STREQ(title, L"Strixon_Driver_Config");
    EXPECT_TRUE(C().GroupButtons[1].GetCheck());
    EXPECT_FALSE(C().GroupButtons[0].GetCheck());
    EXPECT_TRUE(C().Tabs[0].GetCheck());
    EXPECT_TRUE(K().Keys[0].GetCheck()) << "group 1's first key is remapped";

    Click(C().Ok);
    EXPECT_EQ(dlg->Hwnd(), nullptr) << "OK closes the window";
    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_EQ(host.posts, 0);
}

TEST_F(MainWindowTest, WindowTakesItsSizeAndOutlineAndTheEnterKeyItsCorner)
{
    Open();
    RECT client;
    GetClientRect(Hwnd(), &client);
    EXPECT_EQ(client.right, kSkinWidth);
    EXPECT_EQ(client.bottom, kSkinHeight);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(Hwnd(), rgn), ERROR);
    EXPECT_FALSE(PtInRegion(rgn, 5, 5)) << "the white corner of the mask is cut away";
    EXPECT_TRUE(PtInRegion(rgn, 30, 30));
    DeleteObject(rgn);

    const RECT enter = K().EnterKey.Rect();
    EXPECT_EQ(enter.left, kEnterCorner.x);
    EXPECT_EQ(enter.top, kEnterCorner.y);
    EXPECT_EQ(enter.right - enter.left, kEnterSize.cx) << "sized by its picture, not by the item";
    EXPECT_EQ(enter.bottom - enter.top, kEnterSize.cy);
    // The item of position 70 is no key: only the Enter key stands there.
    const RECT item70 = KeyRect(70);
    POINT inItem70 = {(item70.left + item70.right) / 2, (item70.top + item70.bottom) / 2};
    ClientToScreen(Hwnd(), &inItem70);
    EXPECT_EQ(AccessibleOf(K().Keys[70].Grid()).HitTest(inItem70), CHILDID_SELF);
    const RECT key0 = K().Keys[0].Rect();
    EXPECT_EQ(key0.left, KeyRect(0).left);
    // The skin lists intensity 4 first and pulsation 1 first.
    const RECT intensity4 = L().Intensity[3].Rect();
    const RECT intensity1 = L().Intensity[0].Rect();
    const RECT pulsation4 = L().Pulsation[3].Rect();
    const RECT stageItems[] = {{400, 120, 430, 140}, {520, 120, 550, 140}, {520, 150, 550, 170}};
    EXPECT_TRUE(EqualRect(&intensity4, &stageItems[0]));
    EXPECT_TRUE(EqualRect(&intensity1, &stageItems[1]));
    EXPECT_TRUE(EqualRect(&pulsation4, &stageItems[2]));
    const RECT swatch9 = L().Swatches[9].Rect();
    EXPECT_EQ(swatch9.left, 94);
    EXPECT_EQ(swatch9.top, 349);
    EXPECT_EQ(swatch9.right, 116);
    EXPECT_EQ(swatch9.bottom, 369);
    EXPECT_EQ(C().Tabs[2].GetText(), L"Tab11");

    // The macro event list: reports right clicks to the main window and
    // shows its selection in red on black.
    const CListBoxEx& list = M().EventList;
    EXPECT_EQ(GetDlgCtrlID(list.Hwnd()), 0x1012);
    EXPECT_EQ(list.m_notifyWnd, Hwnd());
    EXPECT_FALSE(list.m_rclickOff);
    EXPECT_TRUE(list.m_selectMode);
    EXPECT_EQ(list.m_highlightColor, RGB(200, 0, 0));
    EXPECT_EQ(list.m_textColor, 0xC8C8C8u);
    EXPECT_EQ(list.m_selectedTextColor, 0xFFFFFFu);
    EXPECT_FALSE(IsWindowVisible(list.Hwnd()));
}

TEST_F(MainWindowTest, EnterEscapeAndTheDialogManagersOkAndCancelNeverClose)
{
    Open();
    for (HWND target : {Hwnd(), L().ColorEdits[0].Hwnd(), C().Ok.Hwnd()}) {
        for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
            MSG msg = {target, WM_KEYDOWN, key, 0, 0, {}};
            EXPECT_TRUE(CWindow::PreTranslateChain(&msg)) << "swallowed before the dialog manager sees it";
        }
    }
    SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PumpPending();
    EXPECT_NE(dlg->Hwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Hwnd()));
    EXPECT_FALSE(testsupport::FileExists(ConfigPath()));
}

TEST_F(MainWindowTest, ClosingHandsItsResultToTheEndHandlerOnceThePagesHaveLetGo)
{
    // The program's entry ends the process in the handler; one that returns
    // lets the window end as it always did.
    struct {
        const char* Name;
        const CBitmapBtn& (*Button)(const tagFRAMEFOUND&);
        INT_PTR Result;
    } const ways[] = {
        {"OK", [](const tagFRAMEFOUND& c) -> const CBitmapBtn& { return c.Ok; }, MODAL_OK},
        {"cancel", [](const tagFRAMEFOUND& c) -> const CBitmapBtn& { return c.Cancel; }, MODAL_CANCEL},
        {"close", [](const tagFRAMEFOUND& c) -> const CBitmapBtn& { return c.Close; }, MODAL_CANCEL},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Open();
        Click(C().Tabs[3]);
        ASSERT_TRUE(ColourTimerRunning(Hwnd()));
        std::vector<INT_PTR> ends;
        bool timerLeft = true;
        HWND window = Hwnd();
        dlg->SetEndHandler([&](INT_PTR result) {
            ends.push_back(result);
            timerLeft = ColourTimerRunning(window);
        });
        Click(way.Button(C()));
        EXPECT_EQ(ends, std::vector<INT_PTR>{way.Result});
        EXPECT_FALSE(timerLeft) << "the page's timer ends before the handler runs";
        EXPECT_EQ(dlg->Hwnd(), nullptr) << "a handler that returns lets the window end";
        EXPECT_FALSE(testsupport::FileExists(ConfigPath())) << "nothing differed, so nothing is written";
        dlg.reset();
    }
}

TEST_F(MainWindowTest, PagesAreBuiltAtTheirFirstShowAndShowWhatChangedBefore)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    tagGROUPCONFIG& g1 = cfg.Group[1];
    g1.WinKey = 1;
    g1.LedStage = 1;
    g1.LEDState[1] = 2;
    g1.FlashState[1] = 3;
    g1.LedColor = 0x00FF00;
    cfg.Profile = 0;
    WriteConfigIni(cfg, ConfigPath());
    Open();
    EXPECT_TRUE(PageControlsMade(PAGE_MAIN)) << "the page shown at start";
    for (unsigned page : {PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR})
        EXPECT_FALSE(PageControlsMade(page)) << page;

    // The driver host switches to group 1 while no other page is built.
    cfg.Profile = 1;
    WriteConfigIni(cfg, ConfigPath());
    SendMessageW(Hwnd(), WM_CFG_PROFILE_CHANGED, 0, 0);
    SendMessageW(Hwnd(), WM_CFG_LIGHTING_CHANGED, 0, 0);
    ASSERT_EQ(model.Working().Profile, 1);
    EXPECT_FALSE(PageControlsMade(PAGE_COLOR)) << "a refresh builds nothing";

    Click(C().Tabs[3]);
    EXPECT_TRUE(PageControlsMade(PAGE_COLOR));
    EXPECT_TRUE(L().Swatches[0].Visible());
    EXPECT_TRUE(L().Intensity[1].GetCheck()) << "group 1's stage shows";
    EXPECT_TRUE(L().Pulsation[2].GetCheck());
    wchar_t green[8] = {};
    GetWindowTextW(L().ColorEdits[1].Hwnd(), green, 8);
    EXPECT_STREQ(green, L"255");
    EXPECT_FALSE(PageControlsMade(PAGE_ADVANCE)) << "only the page shown is built";

    Click(C().Tabs[2]);
    EXPECT_TRUE(G().WinKeys[1].GetCheck());
    EXPECT_FALSE(G().WinKeys[0].GetCheck());
    EXPECT_FALSE(L().Swatches[0].Visible());
    Click(C().Tabs[1]);
    EXPECT_TRUE(Visible(M().EventList));
    EXPECT_FALSE(Visible(G().Osd));
    Click(C().Tabs[0]);
    EXPECT_FALSE(Visible(M().EventList));
    EXPECT_TRUE(K().Keys[5].Visible());
}

TEST_F(MainWindowTest, TabsShowOnePageAndTheColourTimerRunsOnlyOnTheLightingPage)
{
    Open();
    EXPECT_TRUE(K().Keys[5].Visible());
    EXPECT_FALSE(L().Swatches[0].Visible());
    EXPECT_FALSE(ColourTimerRunning(Hwnd()));

    Click(C().Tabs[3]);
    EXPECT_EQ(ShownPage(), PAGE_COLOR);
    EXPECT_TRUE(ColourTimerRunning(Hwnd()));
    EXPECT_TRUE(L().Swatches[0].Visible());
    EXPECT_TRUE(Visible(L().ColorEdits[2]));
    EXPECT_FALSE(K().Keys[5].Visible());
    EXPECT_FALSE(K().EnterKey.Visible());
    EXPECT_TRUE(Visible(C().Ok)) << "common controls stay";
    EXPECT_FALSE(HoverLights());

    // The tab of the page shown changes nothing and stays down.
    Click(C().Tabs[3]);
    EXPECT_TRUE(C().Tabs[3].GetCheck());
    EXPECT_TRUE(ColourTimerRunning(Hwnd()));
    EXPECT_EQ(ShownPage(), PAGE_COLOR);

    Click(C().Tabs[2]);
    EXPECT_FALSE(ColourTimerRunning(Hwnd()));
    EXPECT_TRUE(Visible(G().WinKeys[0]));
    EXPECT_FALSE(L().Swatches[0].Visible());
    int down = 0;
    for (const CBitmapBtn& tab : C().Tabs)
        down += tab.GetCheck() ? 1 : 0;
    EXPECT_EQ(down, 1);
    EXPECT_TRUE(C().Tabs[2].GetCheck());

    Click(C().Tabs[1]);
    EXPECT_TRUE(Visible(M().EventList));
    Click(C().Tabs[0]);
    EXPECT_TRUE(HoverLights());
    EXPECT_TRUE(K().EnterKey.Visible());
}

TEST_F(MainWindowTest, GroupSwitchThenCancelKeepsTheFileThenOkWritesTheNewProfile)
{
    WriteStartConfig(ConfigPath(), 0);
    const std::string before = ConfigBytes();
    RecordingHostLink host;
    Open(&host);
    Click(C().GroupButtons[1]);
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_TRUE(C().GroupButtons[1].GetCheck());
    EXPECT_FALSE(C().GroupButtons[0].GetCheck());
    // Every page shows group 1 now.
    EXPECT_EQ(K().Keys[0].GetCheck(), TRUE);
    EXPECT_EQ(K().FunctionLabels[0].GetText(), L"Func4");
    EXPECT_EQ(K().FunctionLabels[1].GetText(), L"Func0");
    EXPECT_TRUE(K().EnterKey.GetCheck());
    EXPECT_EQ(Text(L().ColorEdits[0]), L"6"); // red byte of 0x020406
    Click(C().GroupButtons[0]);
    EXPECT_FALSE(K().EnterKey.GetCheck());
    EXPECT_EQ(K().FunctionLabels[0].GetText(), L"Func3");
    Click(C().GroupButtons[1]);
    {
        // The group change is unapplied: cancel asks, and "Discard and
        // close" drops it.
        OwnedDialogAnswerer discard(Hwnd(), ClickAt(kWarnThird));
        Click(C().Cancel);
        EXPECT_TRUE(discard.Answered());
    }
    EXPECT_EQ(dlg->Hwnd(), nullptr);
    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_EQ(host.posts, 0);

    Open(&host);
    Click(C().GroupButtons[1]);
    Click(C().Ok);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"Setting", L"Profile", -1), 1);
    EXPECT_EQ(host.posts, 1);
}

TEST_F(MainWindowTest, RestoreDefaultsResetsOnlyTheCurrentGroupAndAppliesAtOnce)
{
    WriteStartConfig(ConfigPath(), 2);
    RecordingHostLink host;
    Open(&host);
    const std::string before = ConfigBytes();
    {
        OwnedDialogAnswerer cancel(Hwnd(), ClickAt(kWarnCancel));
        Click(C().RestoreDefaults);
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_EQ(ConfigBytes(), before) << "declining the question changes nothing";
    EXPECT_EQ(model.Working().Group[2].Key[0], 22);
    {
        OwnedDialogAnswerer ok(Hwnd(), ClickAt(kWarnOk));
        Click(C().RestoreDefaults);
        ASSERT_TRUE(ok.Answered());
    }
    EXPECT_EQ(host.posts, 1);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP2", L"LedColor", -1), static_cast<int>(DefaultLedColor(2)));
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP2", L"Key1", -1), 0);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"LedColor", -1), 0x010203);
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"Key1", -1), 20);
    EXPECT_EQ(model.Working().Group[1].Key[0], 21);
    EXPECT_FALSE(K().Keys[0].GetCheck()) << "controls show the factory values";
    EXPECT_EQ(std::memcmp(&model.Working().Group[2], &model.Saved().Group[2], sizeof(tagGROUPCONFIG)), 0);
}

TEST_F(MainWindowTest, WindowsKeyAndOsdButtonsToggleTheirOwnFieldsOnly)
{
    Open();
    Click(C().Tabs[2]);
    Click(C().GroupButtons[2]);
    const tagCONFIGDATA before = model.Working();
    Click(G().WinKeys[0]);
    EXPECT_EQ(model.Working().Group[0].WinKey, before.Group[0].WinKey == 0 ? 1 : 0);
    EXPECT_EQ(G().WinKeys[0].GetCheck(), model.Working().Group[0].WinKey != 0);
    EXPECT_EQ(model.Working().Group[2].WinKey, before.Group[2].WinKey);
    EXPECT_EQ(model.Working().Group[1].WinKey, before.Group[1].WinKey);
    EXPECT_EQ(G().WinKeys[2].GetCheck(), before.Group[2].WinKey != 0);
    EXPECT_EQ(model.Working().Profile, 2);

    Click(G().Osd);
    EXPECT_EQ(model.Working().OSDEnabled, before.OSDEnabled == 0 ? 1 : 0);
    EXPECT_EQ(G().Osd.GetCheck(), model.Working().OSDEnabled != 0);
    Click(G().Osd);
    EXPECT_EQ(model.Working().OSDEnabled, before.OSDEnabled);
}

TEST_F(MainWindowTest, GroupRowsPickTheCurrentGroupAndPaintIt)
{
    Open();
    Click(C().Tabs[2]);
    Settle();
    EXPECT_EQ(WaitForPixel(300, 208, RGB(0x5C, 0x5C, 0x5C)), RGB(0x5C, 0x5C, 0x5C));
    PressBackground(62, 262); // row 2 (257..280)
    Settle();
    EXPECT_EQ(model.Working().Profile, 2);
    EXPECT_TRUE(C().GroupButtons[2].GetCheck());
    EXPECT_EQ(WaitForPixel(59, 278, RGB(0x5C, 0x5C, 0x5C)), RGB(0x5C, 0x5C, 0x5C));
    EXPECT_EQ(WaitForPixel(59, 210, RGB(0, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(WaitForPixel(59, 240, RGB(0, 0, 0)), RGB(0, 0, 0));
    PressBackground(62, 231); // between rows: nothing changes
    EXPECT_EQ(model.Working().Profile, 2);
}

TEST_F(MainWindowTest, ASwatchShowsItsCheckedAndLitLooksFromTheSheetsAtItsOwnPlace)
{
    Open();
    Click(C().Tabs[3]);
    Settle();
    auto centre = [](const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; };
    const RECT eight = L().Swatches[8].Rect();
    const POINT c8 = centre(eight);
    const POINT c3 = centre(L().Swatches[3].Rect());
    const POINT gap = {eight.right + 1, c8.y}; // between swatches 8 and 9
    EXPECT_EQ(WaitForPixel(c8.x, c8.y, kColorSheet), kColorSheet);

    // The colour tick unchecks the swatch again: it is held while the checked
    // look is read, however slowly the screen follows.
    ASSERT_TRUE(KillTimer(Hwnd(), TIMER_RGB_EDIT));
    L().Swatches[8].Click();
    EXPECT_EQ(WaitForPixel(c8.x, c8.y, RGB(200, 0, 0)), RGB(200, 0, 0)) << "checked shows the Down sheet";
    EXPECT_EQ(ScreenPixel(gap.x, gap.y), kColorSheet) << "between swatches the page shows through";
    EXPECT_EQ(ScreenPixel(c3.x, c3.y), kColorSheet);

    const POINT p3 = L().Swatches[3].Point();
    SendMessageW(L().Swatches[3].Grid(), WM_MOUSEMOVE, 0, MAKELPARAM(p3.x, p3.y));
    EXPECT_EQ(WaitForPixel(c3.x, c3.y, RGB(90, 90, 90)), RGB(90, 90, 90)) << "lit under the pointer";
    const RECT origin = L().Swatches[0].Rect(); // the grid's top left
    SendMessageW(L().Swatches[3].Grid(), WM_MOUSEMOVE, 0, MAKELPARAM(gap.x - origin.left, gap.y - origin.top));
    EXPECT_EQ(WaitForPixel(c3.x, c3.y, kColorSheet), kColorSheet) << "out again once the pointer leaves";

    EXPECT_EQ(L().Swatches[3].TooltipText(), L"") << "a swatch has no hint";
    SetTimer(Hwnd(), TIMER_RGB_EDIT, TIMER_RGB_EDIT_MS, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !L().Swatches[8].GetCheck(); }, 3000));
    EXPECT_EQ(WaitForPixel(c8.x, c8.y, kColorSheet), kColorSheet) << "the tick's uncheck shows";
}

TEST_F(MainWindowTest, TheLightingLabelsWriteTheirCaptionsOnTheSheetAtTheirPlaces)
{
    Open();
    Click(C().Tabs[3]);
    Settle();
    const RECT last = L().Labels[15].Rect();
    EXPECT_TRUE(EqualRect(&last, &kLastColorLabel));
    // The caption's pixels differ from the sheet beneath; the rest is the
    // sheet.
    EXPECT_EQ(WaitForPixel(last.right - 2, last.top + 1, kColorSheet), kColorSheet);
    int written = 0;
    for (LONG y = last.top; y < last.bottom; ++y)
        for (LONG x = last.left; x < last.right; ++x)
            written += ScreenPixel(x, y) != kColorSheet ? 1 : 0;
    EXPECT_GT(written, 10) << "\"Last\" is written";
    // A click on a text does nothing.
    const uint32_t colour = model.Working().Group[0].LedColor;
    Click(L().Labels[15]);
    EXPECT_EQ(model.Working().Group[0].LedColor, colour);
    EXPECT_EQ(ShownPage(), PAGE_COLOR);
}

TEST_F(MainWindowTest, SwatchesAndTheEditBoxesSetTheColour)
{
    Open();
    Click(C().Tabs[3]);
    // The click is handled before the release returns; the check is read
    // before any message runs, because the next colour tick unchecks the
    // swatch.
    L().Swatches[8].Click();
    EXPECT_TRUE(L().Swatches[8].GetCheck());
    testsupport::PumpPending();
    EXPECT_EQ(model.Working().Group[0].LedColor, 0x0000FFu);
    EXPECT_EQ(Text(L().ColorEdits[0]), L"255");
    EXPECT_EQ(Text(L().ColorEdits[1]), L"0");
    EXPECT_EQ(Text(L().ColorEdits[2]), L"0");
    Settle();
    EXPECT_EQ(WaitForPixel(420, 260, RGB(255, 0, 0)), RGB(255, 0, 0))
        << "the preview shows the colour, within the box of the labels around it";

    // Typed 300 is cut to 255 by the next tick, and the box corrected.
    SetWindowTextW(L().ColorEdits[1].Hwnd(), L"300");
    ASSERT_TRUE(PumpUntil([&] { return Text(L().ColorEdits[1]) == L"255"; }, 3000));
    EXPECT_EQ(model.Working().Group[0].LedColor, 0x00FFFFu);
    EXPECT_FALSE(L().Swatches[8].GetCheck()) << "a tick unchecks the swatch";
    EXPECT_EQ(model.Saved().Group[0].LedColor, 0xFFFFFFu) << "nothing applied";
}

TEST_F(MainWindowTest, EditBoxesAreLightTextOnTheDarkFieldColourWithOneBrush)
{
    Open();
    Click(C().Tabs[3]);
    Settle();
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    HBRUSH first = nullptr;
    for (const CWindow& edit : L().ColorEdits) {
        // Left of the centred text lies only the edit's background.
        const RECT rc = ChildRect(Hwnd(), edit.Hwnd());
        EXPECT_EQ(WaitForPixel(rc.left + 2, (rc.top + rc.bottom) / 2, CLREDIT_BACK_COLOR), CLREDIT_BACK_COLOR);

        SetTextColor(dc.Get(), RGB(1, 2, 3));
        SetBkColor(dc.Get(), RGB(4, 5, 6));
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            Hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(edit.Hwnd())));
        EXPECT_EQ(GetTextColor(dc.Get()), CLREDIT_TEXT_COLOR);
        EXPECT_EQ(GetBkColor(dc.Get()), CLREDIT_BACK_COLOR);
        LOGBRUSH look = {};
        ASSERT_EQ(GetObjectW(brush, sizeof look, &look), static_cast<int>(sizeof look));
        EXPECT_EQ(look.lbColor, CLREDIT_BACK_COLOR);
        // One brush for every box and every request, so repaints make none.
        if (!first)
            first = brush;
        EXPECT_EQ(brush, first);
    }
}

TEST_F(MainWindowTest, PickerTakesTheScreenPixel)
{
    Open();
    Click(C().Tabs[3]);
    Settle();
    struct Case {
        int x;
        COLORREF colour;
        const wchar_t* red;
    } cases[] = {{kPicker.left + 5, RGB(0, 0, 0), L"0"}, {kPicker.right - 5, kPickerRight, L"10"}};
    for (const Case& c : cases) {
        PressBackground(c.x, kPicker.top + 5);
        EXPECT_EQ(model.Working().Group[0].LedColor, c.colour);
        EXPECT_EQ(Text(L().ColorEdits[0]), c.red);
    }
    EXPECT_EQ(Text(L().ColorEdits[1]), L"200");
}

TEST_F(MainWindowTest, StageButtonsChangeOnlyTheStageInEffect)
{
    Open();
    Click(C().Tabs[3]);
    tagGROUPCONFIG stage2 = model.Working().Group[0];
    stage2.LedStage = 2;
    model.ReloadLighting(0, stage2);
    const tagGROUPCONFIG& g = model.Working().Group[0];
    const tagGROUPCONFIG before = g;
    Click(L().Intensity[2]); // value 3
    for (int s = 0; s < kStageCount; ++s) {
        EXPECT_EQ(g.LEDState[s], s == 2 ? 3 : before.LEDState[s]) << s;
        EXPECT_EQ(g.FlashState[s], before.FlashState[s]) << s;
    }
    for (int v = 1; v <= 4; ++v)
        EXPECT_EQ(L().Intensity[v - 1].GetCheck(), v == 3) << v;
    Click(L().Pulsation[3]); // value 4
    EXPECT_EQ(g.FlashState[2], 4);
    EXPECT_TRUE(L().Pulsation[3].GetCheck());
    EXPECT_FALSE(L().Pulsation[0].GetCheck());

    // A stage the record cannot hold (only the driver host writes one): the
    // click is ignored.
    stage2 = g;
    stage2.LedStage = 7;
    model.ReloadLighting(0, stage2);
    const tagGROUPCONFIG outside = g;
    Click(L().Intensity[0]);
    Click(L().Pulsation[0]);
    EXPECT_EQ(std::memcmp(&g, &outside, sizeof g), 0);
}

TEST_F(MainWindowTest, ApplyOnTheMacroPageSavesTheNamedMacroFirstAndAlwaysApplies)
{
    const struct {
        const wchar_t* name; // caption of the macro-name button
        bool saved;
    } cases[] = {{L"", false}, {L"Combo", true}};
    for (const auto& c : cases) {
        testsupport::WriteIniText(program.File(L"skins\\skin_macro.ini"), L"BUTTONPOS", L"9",
                                  (std::wstring(L"Name,490,60,50,20,") + c.name + L",FALSE").c_str());
        RecordingHostLink host;
        Open(&host);
        EXPECT_EQ(M().MacroName.GetText(), c.name);
        Click(C().Tabs[2]);
        Click(G().Osd);
        Click(C().Tabs[1]);
        Click(C().Apply);
        EXPECT_NE(dlg->Hwnd(), nullptr) << "apply keeps the window open";
        EXPECT_EQ(host.posts, 1);
        EXPECT_EQ(ReadIniInt(ConfigPath(), L"Setting", L"OSDEnabled", -1), model.Working().OSDEnabled);
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(data.File(L"Macros\\*.ini").c_str(), &found);
        EXPECT_EQ(search != INVALID_HANDLE_VALUE, c.saved);
        if (search != INVALID_HANDLE_VALUE) {
            EXPECT_STREQ(found.cFileName, L"Combo.ini");
            FindClose(search);
        }
        Click(C().Apply);
        EXPECT_EQ(host.posts, 1) << "nothing changed since: nothing written, nothing posted";
        Click(C().Cancel);
    }
}

TEST_F(MainWindowTest, AProfileOutsideTheGroupsFromTheDriverHostShowsGroupZero)
{
    WriteStartConfig(ConfigPath(), 1);
    Open();
    WriteIniInt(ConfigPath(), L"Setting", L"Profile", 7);
    SendMessageW(Hwnd(), WM_CFG_PROFILE_CHANGED, 0, 0);
    EXPECT_EQ(model.Working().Profile, 7) << "kept as the driver host wrote it";
    EXPECT_EQ(K().FunctionLabels[0].GetText(), L"Func3") << "group 0's values";
    EXPECT_FALSE(K().EnterKey.GetCheck());
    for (int g = 0; g < kGroupCount; ++g)
        EXPECT_EQ(C().GroupButtons[g].GetCheck(), g == 0) << "the button of the group shown, " << g;
    Click(C().Tabs[3]);
    Click(L().Swatches[8]);
    EXPECT_EQ(model.Working().Group[0].LedColor, 0x0000FFu);
    Click(C().Tabs[2]);
    Settle();
    EXPECT_EQ(WaitForPixel(59, 210, RGB(0x5C, 0x5C, 0x5C)), RGB(0x5C, 0x5C, 0x5C)) << "row 0 is lit";
    EXPECT_EQ(WaitForPixel(59, 240, RGB(0, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(WaitForPixel(59, 270, RGB(0, 0, 0)), RGB(0, 0, 0));
}

TEST_F(MainWindowTest, TheWindowsOwnWritesIntoTheColourBoxesAreNoCommands)
{
    WriteStartConfig(ConfigPath(), 0);
    Open();
    // The colour page is built by a visit before the menu opens: looking
    // at its boxes later must not close the menu.
    MakePageControls(PAGE_COLOR);
    Click(K().FunctionLabels[0]);
    ASSERT_NE(KeyMenu(), nullptr);
    WriteIniInt(ConfigPath(), L"GROUP0", L"LedColor", 0x00FF00);
    SendMessageW(Hwnd(), WM_CFG_LIGHTING_CHANGED, 0, 0);
    EXPECT_EQ(Text(L().ColorEdits[1]), L"255") << "the boxes show the reload";
    EXPECT_NE(KeyMenu(), nullptr) << "the reload leaves the menu open";
    EXPECT_EQ(KeyMenuLabel(), 0);
    // A real command still closes it first.
    Click(C().Tabs[3]);
    EXPECT_EQ(KeyMenu(), nullptr);
    // A box the user types into still reads as a command.
    Click(C().Tabs[0]);
    Click(K().FunctionLabels[1]);
    ASSERT_NE(KeyMenu(), nullptr);
    SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE), reinterpret_cast<LPARAM>(L().ColorEdits[0].Hwnd()));
    EXPECT_EQ(KeyMenu(), nullptr);
}

TEST_F(MainWindowTest, HoveringAFunctionLabelLightsItsKeyPicture)
{
    Open();
    RECT label;
    GetWindowRect(K().FunctionLabels[3].Hwnd(), &label);
    SetCursorPos((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    ASSERT_TRUE(PumpUntil([&] { return K().KeyPictures[3].GetCheck() == TRUE; }, 3000));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(K().KeyPictures[k].GetCheck(), k == 3) << k;
    POINT away = {5, 5};
    ClientToScreen(Hwnd(), &away);
    SetCursorPos(away.x + 300, away.y + 200);
    EXPECT_TRUE(PumpUntil([&] { return K().KeyPictures[3].GetCheck() == FALSE; }, 3000));

    // Not on the other pages.
    Click(C().Tabs[1]);
    SetCursorPos((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    SendMessageW(Hwnd(), WM_TIMER, TIMER_HOVER, 0); // a hover tick, which must do nothing here
    EXPECT_FALSE(K().KeyPictures[3].GetCheck());
}
