// The macro page: recording, the name list, the delay pop-up, inserted
// clicks, new and delete macro, and the editor's line commands and figures.
#include "app/pages/MacroKeyLabel.h"
#include "MacroPageFixture.h"
#include "model/ModelConstants.h"

namespace apptest {

TEST_F(MacroPageTest, RecordingSavesTheKeysOnAStopWithNothingHeld)
{
    Open();
    Click(C().Tabs[1]);
    NewMacro(L"Rec");
    ASSERT_EQ(M().MacroName.GetText(), L"Rec");
    EXPECT_EQ(MacroCount(L"Rec"), 0) << "the new macro's file exists, empty";

    Click(M().Record);
    ASSERT_EQ(M().Record.GetText(), L"Recording \u2014 0 / 40 \u00b7 Stop");
    for (const CBitmapBtn* w :
         {&M().SaveMacro, &M().DeleteMacro, &M().MacroName, &M().InsertClick, &C().Ok, &C().Apply})
        EXPECT_FALSE(Enabled(*w));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return M().Record.m_blinkMode != FALSE; }, 3000)) << "the button blinks";

    const int a = KeyCodeFromVirtualKey('A');
    HookKey('A', 0);
    HookKey('A', 0); // auto-repeat
    HookKey('A', 0x80);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{KeyCodeName(a), 137}, {KeyCodeName(a), 136}}));
    EXPECT_EQ(M().Record.GetText(), L"Recording \u2014 2 / 40 \u00b7 Stop") << "the count follows the keys";

    Click(M().Record);
    EXPECT_EQ(M().Record.GetText(), L"M1");
    EXPECT_FALSE(M().Record.m_blinkMode);
    EXPECT_TRUE(Enabled(C().Ok) && Enabled(M().SaveMacro) && Enabled(M().MacroName));
    EXPECT_FALSE(Enabled(C().Apply)) << "the stop saved the macro: nothing is left to apply";
    EXPECT_EQ(MacroCount(L"Rec"), 2);
    EXPECT_EQ(MacroEvents(L"Rec").substr(0, 6), std::string({1, static_cast<char>(a), 0, static_cast<char>(a), 0, 0}));

    // Idle again: key events are ignored.
    HookKey('B', 0);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(MacroPageTest, AStopWithAKeyHeldOffersToAddTheReleasesOrDiscard)
{
    const int b = KeyCodeFromVirtualKey('B');
    // Each case holds its own key: the recorder takes a press equal to the
    // last one it accepted, even in the previous recording, for auto-repeat.
    const struct {
        bool add;
        UINT vk;
        std::vector<tagLISTLINE> lines;
        int saved;
    } cases[] = {
        {true, 'B', {{KeyCodeName(b), 137}, {KeyCodeName(b), 136}}, 2},
        {false, 'D', {}, 0},
    };
    Open();
    Click(C().Tabs[1]);
    for (const auto& c : cases) {
        const std::wstring name = c.add ? L"Added" : L"Dropped";
        NewMacro(name);
        Click(M().Record);
        HookKey(c.vk, 0);
        ASSERT_EQ(Lines().size(), 1u) << c.add;
        const std::wstring message = ClickAndAnswerWarning(M().Record, c.add);
        EXPECT_EQ(message, WARN_DEFAULT_KEYS_HELD_CHOICE);
        EXPECT_EQ(M().Record.GetText(), L"M1");
        EXPECT_EQ(Lines(), c.lines) << c.add;
        EXPECT_EQ(MacroCount(name), c.saved) << c.add;
        if (!c.add) {
            // The emptied list keeps no picture of the line it had.
            Settle();
            EXPECT_EQ(WaitForPixel(20, 124, RGB(0, 0, 0)), RGB(0, 0, 0));
        }
        HookKey('C', 0);
        EXPECT_EQ(Lines(), c.lines) << "no longer recording";
        // The buffer went with the list: applying writes what is shown.
        Click(C().Apply);
        EXPECT_EQ(MacroCount(name), c.saved) << c.add;
    }
}

TEST_F(MacroPageTest, RecordWithoutAMacroIsDisabledWithAHintUntilOneIsCreated)
{
    Open();
    Click(C().Tabs[1]);
    EXPECT_FALSE(Enabled(M().Record));
    EXPECT_NE(M().Record.GetTooltipText().find(L"first"), std::wstring::npos);
    HookKey('A', 0);
    EXPECT_TRUE(Lines().empty());
    NewMacro(L"Now");
    EXPECT_TRUE(Enabled(M().Record));
    EXPECT_EQ(M().Record.GetTooltipText(), L"");
}

TEST_F(MacroPageTest, NameListLoadsTheChosenMacroAndIgnoresAnIndexPastTheList)
{
    const int a = KeyCodeFromVirtualKey('A');
    // Press A, 150 ms, release A, left mouse press and release.
    WriteMacro(data.File(L"Macros\\Two.ini"),
               {1, static_cast<uint8_t>(a), 3, 0xFF, 0, static_cast<uint8_t>(a), 0x00, 240, 0x80, 240});
    Open();
    Click(C().Tabs[1]);
    Click(M().MacroName);
    ASSERT_TRUE(PopupListOpen());
    PostMessageW(Hwnd(), WM_MACRONAME_SELECT, 5, 0);
    testsupport::PumpPending();
    EXPECT_FALSE(PopupListOpen());
    EXPECT_EQ(M().MacroName.GetText(), L"");
    EXPECT_TRUE(Lines().empty());

    Click(M().MacroName);
    PostMessageW(Hwnd(), WM_MACRONAME_SELECT, 0, 0);
    testsupport::PumpPending();
    EXPECT_EQ(M().MacroName.GetText(), L"Two");
    const std::wstring mouse = KeyCodeName(240);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{
                           {KeyCodeName(a), 137}, {L"150 MS", 0}, {KeyCodeName(a), 136}, {mouse, 137}, {mouse, 136}}));
    EXPECT_EQ(SendMessageW(M().EventList.Hwnd(), LB_GETCURSEL, 0, 0), 4);
}

TEST_F(MacroPageTest, DelayPopupSetsAndDeletesADelay)
{
    const int a = KeyCodeFromVirtualKey('A');
    WriteMacro(data.File(L"Macros\\D.ini"), {1, static_cast<uint8_t>(a), 3, 0xFF, 0, static_cast<uint8_t>(a)});
    Open();
    Click(C().Tabs[1]);
    Click(M().MacroName);
    PostMessageW(Hwnd(), WM_MACRONAME_SELECT, 0, 0);
    testsupport::PumpPending();
    ASSERT_EQ(Lines().size(), 3u);

    // A key line opens its own pop-up; a right-click on the delay then
    // opens the delay's instead of only closing it.
    PostMessageW(Hwnd(), kListRClick, 0, 137);
    testsupport::PumpPending();
    EXPECT_TRUE(PopupListOpen());
    // A press on the page's background leaves a line's pop-up open.
    PressBackground(500, 250);
    EXPECT_TRUE(PopupListOpen());

    const struct {
        const wchar_t* typed;
        const wchar_t* line;
    } cases[] = {{L"30", L"0 MS"}, {L"20000", L"6350 MS"}, {L"120", L"100 MS"}};
    for (const auto& c : cases) {
        std::wstring prompt;
        PostMessageW(Hwnd(), kListRClick, 1, 0);
        testsupport::PumpPending();
        ASSERT_TRUE(PopupListOpen());
        ScriptDialogs(
            [&] {
                PostMessageW(Hwnd(), WM_MACROEDIT_SELECT, MACROEDIT_DELAY, 1);
                testsupport::PumpPending();
            },
            {[&](HWND hwnd) {
                auto* number = DialogObject<CDlgWithOneButton>(hwnd);
                ASSERT_NE(number, nullptr);
                prompt = number->PromptButton().GetText();
                SetWindowTextW(number->ValueField(), c.typed);
                PostClick(hwnd, number->OkButton().Hwnd());
            }});
        EXPECT_FALSE(PopupListOpen());
        EXPECT_EQ(prompt, L"Delay in ms");
        EXPECT_EQ(Lines()[1], (tagLISTLINE{c.line, 0})) << c.typed;
        EXPECT_EQ(Lines().size(), 3u);
        EXPECT_EQ(SendMessageW(M().EventList.Hwnd(), LB_GETCURSEL, 0, 0), 1) << "the delay stays selected";
    }
    // Saved with the page's apply: 100 ms is two units.
    Click(C().Apply);
    EXPECT_EQ(MacroEvents(L"D")[2], 2);

    PostMessageW(Hwnd(), kListRClick, 1, 0);
    testsupport::PumpPending();
    PostMessageW(Hwnd(), WM_MACROEDIT_SELECT, MACROEDIT_DELETE, 1);
    testsupport::PumpPending();
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{KeyCodeName(a), 137}, {KeyCodeName(a), 136}}));

    // It closes the macro-name list.
    Click(M().MacroName);
    ASSERT_TRUE(PopupListOpen());
    PressBackground(500, 250);
    EXPECT_FALSE(PopupListOpen());
}

TEST_F(MacroPageTest, InsertClickUsesTheChosenButtonAfterTheSelectedLine)
{
    Open();
    Click(C().Tabs[1]);
    // Without a macro nothing is inserted.
    Click(M().InsertClick);
    EXPECT_TRUE(Lines().empty());

    NewMacro(L"Clicks");
    Click(M().MouseChoice[2]);
    EXPECT_TRUE(M().MouseChoice[2].GetCheck() && !M().MouseChoice[0].GetCheck() && !M().MouseChoice[1].GetCheck());
    Click(M().InsertClick);
    const std::wstring right = KeyCodeName(241);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{right, 137}, {right, 136}}));

    // The middle button, after the first line.
    Click(M().MouseChoice[1]);
    SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 0, 0);
    Click(M().InsertClick);
    const std::wstring middle = KeyCodeName(242);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{right, 137}, {middle, 137}, {middle, 136}, {right, 136}}));
    Click(C().Apply);
    EXPECT_EQ(MacroCount(L"Clicks"), 4);
    EXPECT_EQ(MacroEvents(L"Clicks").substr(0, 8),
              std::string({0x00, static_cast<char>(241), 0x00, static_cast<char>(242), static_cast<char>(0x80),
                           static_cast<char>(242), static_cast<char>(0x80), static_cast<char>(241)}));

    // A group switch refreshes the choice back to the left button.
    Click(C().GroupButtons[1]);
    EXPECT_TRUE(M().MouseChoice[0].GetCheck() && !M().MouseChoice[1].GetCheck() && !M().MouseChoice[2].GetCheck());
    SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 0, 0);
    Click(M().InsertClick);
    const std::wstring left = KeyCodeName(240);
    int leftLines = 0;
    for (const tagLISTLINE& line : Lines())
        leftLines += line.Text == left ? 1 : 0;
    EXPECT_EQ(leftLines, 2) << "the inserted click is the left button's";
}

TEST_F(MacroPageTest, NewMacroWithAnExistingNameWarnsAndDeleteAsksForTheShownMacro)
{
    WriteMacro(data.File(L"Macros\\Old.ini"), {});
    Open();
    Click(C().Tabs[1]);
    NewMacro(L"Cur");
    std::wstring message;
    std::wstring kept;
    ScriptDialogs([&] { Click(M().SaveMacro); },
                  {[&](HWND hwnd) { TypeNewName(hwnd, L"Old"); }, AnswerWarning(true, &message),
                   [&](HWND hwnd) {
                       // The dialog is back with the name typed, for correcting.
                       wchar_t text[64] = {};
                       GetWindowTextW(GetDlgItem(hwnd, ID_NAME_FIELD), text, 64);
                       kept = text;
                       PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                   }});
    EXPECT_EQ(message, L"Name exists");
    EXPECT_EQ(kept, L"Old");
    EXPECT_EQ(M().MacroName.GetText(), L"Cur");

    // Delete asks first, naming the macro the page shows, and acts on that
    // one even when the program-wide current macro has moved to another
    // (as choosing in the macro selection does).
    SetCurrentMacroName(L"Old");
    auto answerDelete = [&](bool ok, std::wstring* question) {
        std::wstring players;
        ScriptDialogs([&] { Click(M().DeleteMacro); }, {AnswerWarning(ok, &players, question)});
    };
    std::wstring question;
    answerDelete(false, &question);
    EXPECT_NE(question.find(L"Cur"), std::wstring::npos)
        << "the question names the macro: " << testing::PrintToString(question);
    EXPECT_NE(GetFileAttributesW(MacroFile(L"Cur").c_str()), INVALID_FILE_ATTRIBUTES) << "cancel keeps the file";
    EXPECT_EQ(M().MacroName.GetText(), L"Cur");
    answerDelete(true, &question);
    EXPECT_EQ(GetFileAttributesW(MacroFile(L"Cur").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(MacroFile(L"Old").c_str()), INVALID_FILE_ATTRIBUTES)
        << "another macro is never deleted";
    EXPECT_EQ(M().MacroName.GetText(), L"");
}

TEST_F(MacroEditorTest, LineCommandsDeleteKeyAndUndoEditTheMacroByPairs)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t b = static_cast<uint8_t>(KeyCodeFromVirtualKey('B'));
    const uint8_t c = static_cast<uint8_t>(KeyCodeFromVirtualKey('C'));
    OpenEditor();
    Load(L"Lines", {1, a, 3, 0xFF, 0, a, 1, b, 0, b});
    EXPECT_EQ(Length(), L"150 ms");
    EXPECT_EQ(KeyEvents(), L"4 / 40");
    EXPECT_FALSE(IsWindowEnabled(Undo().Hwnd())) << "nothing to undo after a load";

    const struct {
        const char* what;
        WPARAM command;
        int line;
        std::vector<tagLISTLINE> lines;
        int selected;
    } cases[] = {
        {"a press never moves past its release",
         MACROEDIT_MOVE_DOWN,
         3,
         {Down(a), Delay(L"150 MS"), Up(a), Down(b), Up(b)},
         3},
        {"move up", MACROEDIT_MOVE_UP, 3, {Down(a), Delay(L"150 MS"), Down(b), Up(a), Up(b)}, 2},
        {"move down", MACROEDIT_MOVE_DOWN, 1, {Down(a), Down(b), Delay(L"150 MS"), Up(a), Up(b)}, 2},
        {"delete takes the release along", MACROEDIT_DELETE, 0, {Down(b), Delay(L"150 MS"), Up(b)}, 0},
        {"a delay alone", MACROEDIT_DELETE, 1, {Down(b), Up(b)}, 1},
    };
    for (const auto& t : cases) {
        Command(t.command, t.line);
        EXPECT_FALSE(PopupListOpen()) << t.what;
        EXPECT_EQ(Lines(), t.lines) << t.what;
        EXPECT_EQ(SendMessageW(M().EventList.Hwnd(), LB_GETCURSEL, 0, 0), t.selected) << t.what;
    }
    EXPECT_EQ(Length(), L"0 ms");
    EXPECT_EQ(KeyEvents(), L"2 / 40");

    // Change key: the press and its release take the captured key.
    OpenLineMenu(1);
    ScriptDialogs([&] { Choose(MACROEDIT_CHANGE_KEY, 1); }, {Answer(nullptr, 'C')});
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(c), Up(c)}));

    // The Delete key deletes the selected line with its partner.
    SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 0, 0);
    SendMessageW(M().EventList.Hwnd(), WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(KeyEvents(), L"0 / 40");

    // Ctrl+Z and the button each undo one edit.
    CtrlZ();
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(c), Up(c)}));
    ASSERT_TRUE(IsWindowEnabled(Undo().Hwnd()));
    Click(Undo());
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(b), Up(b)}));
    Click(Undo());
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(b), Delay(L"150 MS"), Up(b)}));

    Click(C().Apply);
    EXPECT_EQ(MacroCount(L"Lines"), 3);
    EXPECT_EQ(MacroEvents(L"Lines").substr(0, 6),
              std::string({1, static_cast<char>(b), 3, static_cast<char>(0xFF), 0, static_cast<char>(b)}));

    // Another macro loaded: its edits start afresh.
    Load(L"Other", {1, a, 0, a});
    EXPECT_FALSE(IsWindowEnabled(Undo().Hwnd()));
    CtrlZ();
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
}

TEST_F(MacroEditorTest, SetAndRemoveAllDelaysAndInsertAKey)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t c = static_cast<uint8_t>(KeyCodeFromVirtualKey('C'));
    OpenEditor();
    Load(L"Delays", {1, a, 3, 0xFF, 0, a, 1, 0xFF});
    EXPECT_EQ(Length(), L"200 ms");

    // 120 ms is kept as 100 ms, on every delay line.
    ScriptDialogs([&] { Click(SetAllDelays()); }, {Answer(L"120")});
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Delay(L"100 MS"), Up(a), Delay(L"100 MS")}));
    EXPECT_EQ(Length(), L"200 ms");

    Click(RemoveAllDelays());
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
    EXPECT_EQ(Length(), L"0 ms");

    // A key pair after the selected line.
    SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 0, 0);
    ScriptDialogs([&] { Click(InsertKey()); }, {Answer(nullptr, 'C')});
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Down(c), Up(c), Up(a)}));
    EXPECT_EQ(KeyEvents(), L"4 / 40");
    Click(C().Apply);
    EXPECT_EQ(MacroEvents(L"Delays").substr(0, 8), std::string({1, static_cast<char>(a), 1, static_cast<char>(c), 0,
                                                                static_cast<char>(c), 0, static_cast<char>(a)}));
}

TEST_F(MacroEditorTest, DeletingAKeyBetweenDelaysKeepsTheLength)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t b = static_cast<uint8_t>(KeyCodeFromVirtualKey('B'));
    OpenEditor();
    Load(L"Beat", {1, a, 2, 0xFF, 1, b, 3, 0xFF, 0, b, 0, a});
    ASSERT_EQ(Length(), L"250 ms");
    Command(MACROEDIT_DELETE, 2);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Delay(L"250 MS"), Up(a)}));
    EXPECT_EQ(Length(), L"250 ms");
}

TEST_F(MacroEditorTest, ScaleDelaysIsOneUndoStepAndAFixedDelayIsEveryRecordedOne)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t b = static_cast<uint8_t>(KeyCodeFromVirtualKey('B'));
    OpenEditor();
    Load(L"Timing", {1, a, 2, 0xFF, 0, a, 4, 0xFF, 1, b, 0, b});
    ASSERT_EQ(Length(), L"300 ms");

    ScriptDialogs([&] { Click(ScaleDelays()); }, {Answer(L"50")});
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Delay(L"50 MS"), Up(a), Delay(L"100 MS"), Down(b), Up(b)}));
    EXPECT_EQ(Length(), L"150 ms");
    Click(Undo());
    EXPECT_EQ(Length(), L"300 ms");
    EXPECT_FALSE(Enabled(Undo())) << "the scaling was one step";

    std::wstring said;
    ScriptDialogs([&] { Click(ScaleDelays()); }, {Answer(L"0"), AnswerWarning(true, &said)});
    EXPECT_EQ(said, WARN_DEFAULT_BAD_DELAY_SCALE);
    EXPECT_EQ(Length(), L"300 ms");

    EXPECT_EQ(FixedDelay().GetText(), L"Fixed: off");
    ScriptDialogs([&] { Click(FixedDelay()); }, {Answer(L"120")});
    EXPECT_EQ(FixedDelay().GetText(), L"Fixed: 100 ms");
    Click(M().Record);
    EXPECT_FALSE(Enabled(FixedDelay()) || Enabled(ScaleDelays())) << "locked while recording";
    HookKey('A', 0);
    HookKey('A', 0x80);
    HookKey('B', 0);
    HookKey('B', 0x80);
    Click(M().Record);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Delay(L"100 MS"), Up(a), Delay(L"100 MS"), Down(b),
                                                 Delay(L"100 MS"), Up(b)}));
    EXPECT_EQ(MacroCount(L"Timing"), 7);
}

TEST_F(MacroEditorTest, RecordMouseButtonsTakesClicksElsewhereAndNotOnTheWindow)
{
    const char a = static_cast<char>(KeyCodeFromVirtualKey('A'));
    OpenEditor();
    NewMacro(L"Clicks");
    RECT frame;
    GetWindowRect(Hwnd(), &frame);
    const POINT outside = {frame.right + 40, frame.top + 40};
    const POINT inside = {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};

    // Off, as it starts: only keys are recorded.
    EXPECT_FALSE(RecordMouse().GetCheck());
    Click(M().Record);
    HookMouse(outside, VK_LBUTTON, 0);
    HookMouse(outside, VK_LBUTTON, 0x80);
    HookKey('A', 0);
    HookKey('A', 0x80);
    Click(M().Record);
    EXPECT_EQ(MacroCount(L"Clicks"), 2);

    Click(RecordMouse());
    ASSERT_TRUE(RecordMouse().GetCheck());
    Click(M().Record);
    EXPECT_FALSE(Enabled(RecordMouse())) << "locked while recording";
    HookKey('A', 0);
    HookMouse(outside, VK_RBUTTON, 0);
    HookMouse(inside, VK_LBUTTON, 0); // on the program's own window
    HookMouse(outside, VK_RBUTTON, 0x80);
    HookMouse(outside, VK_MBUTTON, 0);
    HookMouse(outside, VK_MBUTTON, 0x80);
    HookKey('A', 0x80);
    EXPECT_EQ(KeyEvents(), L"6 / 40");
    Click(M().Record);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Down(kKeyCodeMouseRight), Up(kKeyCodeMouseRight),
                                                 Down(kKeyCodeMouseMiddle), Up(kKeyCodeMouseMiddle), Up(a)}));
    EXPECT_EQ(MacroEvents(L"Clicks").substr(0, 12),
              std::string({1, a, 0x00, static_cast<char>(241), static_cast<char>(0x80), static_cast<char>(241), 0x00,
                           static_cast<char>(242), static_cast<char>(0x80), static_cast<char>(242), 0, a}));
}

TEST_F(MacroEditorTest, TheTimelineFollowsTheListAndAClickOnABarSelectsItsLine)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t b = static_cast<uint8_t>(KeyCodeFromVirtualKey('B'));
    OpenEditor();
    CMacroTimelineView* timeline = Timeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(IsWindowVisible(timeline->Hwnd())) << "shown with the page";
    Load(L"Bars", {1, a, 2, 0xFF, 0, a, 1, b, 1, 0xFF, 0, b});
    ASSERT_EQ(timeline->BarCount(), 2);

    const RECT bar1 = timeline->BarClientRect(1);
    SendMessageW(timeline->Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar1.left + 1, bar1.top + 1));
    testsupport::PumpPending();
    EXPECT_EQ(SendMessageW(M().EventList.Hwnd(), LB_GETCURSEL, 0, 0), 3) << "the press of B";
    EXPECT_EQ(timeline->SelectedBar(), 1);
    // A release selected in the list lights its press's bar.
    SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 2, 0);
    EXPECT_EQ(timeline->SelectedBar(), 0);
    const RECT bar0 = timeline->BarClientRect(0);
    EXPECT_GT(bar0.right - bar0.left, bar1.right - bar1.left) << "A is held twice as long as B";

    // It follows the edits: one bar fewer after a delete, back after undo.
    Command(MACROEDIT_DELETE, 0);
    EXPECT_EQ(timeline->BarCount(), 1);
    Click(Undo());
    EXPECT_EQ(timeline->BarCount(), 2);
    Click(C().Tabs[0]);
    EXPECT_FALSE(IsWindowVisible(timeline->Hwnd())) << "hidden with the page";
}

TEST_F(MacroEditorTest, ApplyAddsTheMissingReleasesAndSaysSo)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    OpenEditor();
    Load(L"Stuck", {1, a});
    EXPECT_NE(Lines()[0].Text, KeyCodeName(a)) << "the unmatched press is marked";
    const std::wstring message = ClickAndAnswerWarning(C().Apply);
    EXPECT_EQ(message, WARN_DEFAULT_RELEASES_ADDED);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
    EXPECT_EQ(MacroCount(L"Stuck"), 2);
}

TEST_F(MacroEditorTest, DeleteAsksAndRemovesOnlyTheShownMacro)
{
    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    OpenEditor();
    WriteMacro(data.File(L"Macros\\Kept.ini"), {1, a, 0, a});
    // Two keys of the group play macros: the one deleted and another.
    for (const auto& [k, name] : {std::pair{2, L"Gone"}, std::pair{3, L"Kept"}}) {
        tagMACROKEY key = model.Working().Group[0].MacroKey[k];
        key.ButtonFunc = kButtonFuncMacro;
        wcscpy(key.MacroName, name);
        model.Perform({EditKind::MacroKey, 0, k, key});
    }
    Load(L"Gone", {1, a, 0, a});
    for (const bool confirm : {false, true}) {
        const std::wstring message = ClickAndAnswerWarning(M().DeleteMacro, confirm);
        EXPECT_EQ(message, L"G3 in Profile 1 plays it.") << "the key that would play nothing";
        EXPECT_EQ(GetFileAttributesW(MacroFile(L"Gone").c_str()) != INVALID_FILE_ATTRIBUTES, !confirm);
        EXPECT_EQ(M().MacroName.GetText(), confirm ? L"" : L"Gone");
        EXPECT_EQ(Lines().size(), confirm ? 0u : 2u);
    }
    EXPECT_EQ(M().Record.GetText(), L"M1");
    EXPECT_EQ(KeyEvents(), L"0 / 40");
    // The key page, with no other refresh on the way, flags only the key
    // whose macro went.
    Click(C().Tabs[0]);
    EXPECT_EQ(K().FunctionLabels[2].GetText(), std::wstring(L"Gone") + kMissingMacroMark);
    EXPECT_EQ(K().FunctionLabels[3].GetText(), L"Kept");
    EXPECT_EQ(model.Working().Profile, 0);
}

} // namespace apptest
