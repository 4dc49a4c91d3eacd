// The macro page's editor around a recording and from the keyboard: what a
// discarded recording leaves, what a running recording locks, where an
// insertion goes without a selection, and the event list's keys as key
// messages reach it through the window's message filter.
#include <set>

#include "MacroPageFixture.h"

namespace apptest {

namespace {

std::set<HWND> g_keyDialogs;

BOOL CALLBACK AnswerKeyDialog(HWND hwnd, LPARAM)
{
    auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
    if (dialog && IsWindowVisible(hwnd) && g_keyDialogs.insert(hwnd).second)
        PostClick(hwnd, dialog->OkButton().Hwnd());
    return TRUE;
}

void CALLBACK KeyDialogTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), AnswerKeyDialog, 0);
}

// How many key or number dialogs body opened; each is answered, so a fault
// shows as a count, not as a test waiting in a modal loop.
size_t KeyDialogsOpenedBy(const std::function<void()>& body)
{
    g_keyDialogs.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, KeyDialogTimer);
    body();
    KillTimer(nullptr, timer);
    return g_keyDialogs.size();
}

} // namespace

class MacroPageEditTest : public MacroEditorTest {
protected:
    HWND List() const { return M().EventList.Hwnd(); }
    LRESULT Selected() const { return SendMessageW(List(), LB_GETCURSEL, 0, 0); }
    std::string FileBytes(const std::wstring& name) const { return testsupport::ReadFileBytes(MacroFile(name)); }
    // A left press and release on a line, where a user clicks.
    void ClickLine(int line)
    {
        RECT rc = {};
        ASSERT_NE(SendMessageW(List(), LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&rc)), LB_ERR) << line;
        const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        PostMessageW(List(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(List(), WM_LBUTTONUP, 0, at);
        testsupport::PumpPending();
    }
    void Record(const std::vector<std::pair<UINT, LPARAM>>& keys)
    {
        Click(M().Record);
        ASSERT_EQ(M().Record.GetText(), L"Recording \u2014 0 / 40 \u00b7 Stop");
        for (const auto& [vk, flags] : keys)
            HookKey(vk, flags);
    }
    // The record button's stop with a key held, answered with discard.
    void StopAndDiscard()
    {
        EXPECT_EQ(ClickAndAnswerWarning(M().Record, false), WARN_DEFAULT_KEYS_HELD_CHOICE);
        ASSERT_EQ(M().Record.GetText(), L"M1");
    }

    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t b = static_cast<uint8_t>(KeyCodeFromVirtualKey('B'));
    const uint8_t c = static_cast<uint8_t>(KeyCodeFromVirtualKey('C'));
};

TEST_F(MacroPageEditTest, ADiscardedReRecordingLeavesTheMacroAndItsFileAsTheyWere)
{
    OpenEditor();
    NewMacro(L"Keep");
    Record({{'A', 0}, {'A', 0x80}, {'B', 0}, {'B', 0x80}});
    Click(M().Record);
    const std::vector<tagLISTLINE> recorded = {Down(a), Up(a), Down(b), Up(b)};
    ASSERT_EQ(Lines(), recorded);
    const std::string file = FileBytes(L"Keep");
    ASSERT_EQ(MacroCount(L"Keep"), 4);

    Record({{'C', 0}});
    ASSERT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(c)}));
    StopAndDiscard();
    EXPECT_EQ(Lines(), recorded);
    EXPECT_EQ(KeyEvents(), L"4 / 40");
    EXPECT_EQ(FileBytes(L"Keep"), file);

    // Neither Apply nor New macro (cancelled) writes anything else.
    Click(C().Apply);
    EXPECT_EQ(FileBytes(L"Keep"), file);
    ScriptDialogs([&] { Click(M().SaveMacro); }, {[](HWND hwnd) { PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(FileBytes(L"Keep"), file);
    EXPECT_EQ(Lines(), recorded);
}

TEST_F(MacroPageEditTest, ARecordingLocksTheLinePopupTheEditorAndTheListKeys)
{
    OpenEditor();
    Load(L"Busy", {1, a, 0, a});
    Record({{'E', 0}});

    PostMessageW(Hwnd(), kListRClick, 0, 137);
    testsupport::PumpPending();
    EXPECT_FALSE(PopupListOpen());
    const size_t dialogs = KeyDialogsOpenedBy([&] {
        for (WPARAM command : {MACROEDIT_CHANGE_KEY, MACROEDIT_DELAY, MACROEDIT_DELETE, MACROEDIT_MOVE_DOWN})
            Choose(command, 0);
    });
    EXPECT_EQ(dialogs, 0u);
    ASSERT_EQ(GetFocus(), List()) << "a recording gives the list the focus";
    for (WPARAM vk : {WPARAM(VK_DELETE), WPARAM(VK_UP), WPARAM(VK_HOME)})
        Press(vk);
    Press('Z', true);
    const int e = KeyCodeFromVirtualKey('E');
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(e)}));
    EXPECT_EQ(Selected(), 0);

    // Still recording: the next key is taken and the stop saves both.
    EXPECT_EQ(M().Record.GetText(), L"Recording \u2014 1 / 40 \u00b7 Stop");
    HookKey('E', 0x80);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(e), Up(e)}));
    Click(M().Record);
    EXPECT_EQ(MacroCount(L"Busy"), 2);
}

TEST_F(MacroPageEditTest, InsertionsWithoutASelectionGoAfterTheLastLine)
{
    OpenEditor();
    for (const CBitmapBtn* button : {&M().InsertClick, &InsertKey()})
        EXPECT_NE(button->GetTooltipText().find(L"after the last line when none is selected"), std::wstring::npos)
            << testing::PrintToString(button->GetTooltipText());
    Load(L"Ins", {1, a, 0, a});
    SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Click(M().InsertClick);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a), Down(240), Up(240)}));
    SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ScriptDialogs([&] { Click(InsertKey()); }, {Answer(nullptr, 'C')});
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a), Down(240), Up(240), Down(c), Up(c)}));

    // A recording's stop leaves nothing selected: the click extends it.
    Record({{'B', 0}, {'B', 0x80}});
    Click(M().Record);
    EXPECT_EQ(Selected(), LB_ERR);
    Click(M().InsertClick);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(b), Up(b), Down(240), Up(240)}));
    Click(C().Apply);
    EXPECT_EQ(MacroEvents(L"Ins").substr(0, 8),
              std::string({1, static_cast<char>(b), 0, static_cast<char>(b), 0x00, static_cast<char>(240),
                           static_cast<char>(0x80), static_cast<char>(240)}));
}

// A click's press alone would leave the button held when the macro ends.
TEST_F(MacroPageEditTest, AClickPastTheKeyEventLimitIsRefusedWholeWithAWarning)
{
    OpenEditor();
    std::vector<uint8_t> events;
    for (int i = 0; i < 39; ++i)
        events.insert(events.end(), {static_cast<uint8_t>(i % 2 ? 0 : 1), a});
    Load(L"Full", events);
    EXPECT_EQ(ClickAndAnswerWarning(M().InsertClick), WARN_DEFAULT_KEY_EVENT_LIMIT);
    EXPECT_EQ(Lines().size(), 39u);
    EXPECT_EQ(KeyEvents(), L"39 / 40");
}

TEST_F(MacroPageEditTest, TheListTakesItsOwnKeysAndPassesTheWindowsOnes)
{
    OpenEditor();
    Load(L"Keys", {1, a, 0, a, 1, b, 0, b});
    ClickLine(1);
    ASSERT_EQ(GetFocus(), List());
    ASSERT_EQ(Selected(), 1);
    const struct {
        WPARAM vk;
        LRESULT selected;
    } moves[] = {{VK_DOWN, 2}, {VK_DOWN, 3}, {VK_DOWN, 3}, {VK_HOME, 0}, {VK_UP, 0},
                 {VK_END, 3},  {VK_UP, 2},   {VK_LEFT, 2}, {VK_RIGHT, 2}};
    for (const auto& m : moves) {
        EXPECT_TRUE(Press(m.vk)) << m.vk;
        EXPECT_EQ(Selected(), m.selected) << m.vk;
        EXPECT_EQ(GetFocus(), List()) << m.vk;
    }
    // B's press goes with its release; Ctrl+Z brings both back, and the
    // keys act on the macro, not on the window's settings.
    Press(VK_DELETE);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
    const unsigned settings = model.WorkingRevision();
    Press('Z', true);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a), Down(b), Up(b)}));
    // Ctrl+Y and Ctrl+Shift+Z make it again.
    Press('Y', true);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
    Press('Z', true);
    Press('Z', true, true);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
    Press('Z', true);
    EXPECT_EQ(model.WorkingRevision(), settings);
    Press(VK_DELETE);

    // Ctrl+S applies from the list.
    ASSERT_EQ(GetFocus(), List());
    Press('S', true);
    EXPECT_EQ(MacroCount(L"Keys"), 2);

    // Escape closes the line's pop-up.
    OpenLineMenu(0);
    SetFocus(List());
    Press(VK_ESCAPE);
    EXPECT_FALSE(PopupListOpen());

    // Tab leaves the list and Shift+Tab comes back to it.
    SetFocus(List());
    Press(VK_TAB);
    EXPECT_NE(GetFocus(), List());
    Press(VK_TAB, false, true);
    EXPECT_EQ(GetFocus(), List());
}

// The list had the focus once and lost it (here to the name list): a click
// on a line must still give it the focus, so that Delete reaches it.
TEST_F(MacroPageEditTest, DeleteActsOnTheLineClickedAfterTheListLostTheFocus)
{
    OpenEditor();
    Load(L"First", {1, a, 0, a});
    ClickLine(0);
    ASSERT_EQ(GetFocus(), List());
    Load(L"Second", {1, b, 0, b, 1, c, 0, c});
    ASSERT_NE(GetFocus(), List());
    ClickLine(3);
    EXPECT_EQ(GetFocus(), List());
    Press(VK_DELETE);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(b), Up(b)}));
}

TEST_F(MacroPageEditTest, ChoosingAnotherMacroAsksBeforeItsUnsavedEditsGo)
{
    OpenEditor();
    WriteMacro(data.File(L"Macros\\Beta.ini"), {1, c, 0, c});
    Load(L"Alpha", {1, a, 0, a, 1, b, 0, b});
    const auto choose = [&](const wchar_t* name, std::function<void(HWND)> answer) {
        ScanMacroList();
        const std::vector<std::wstring>& names = MacroList();
        const WPARAM index = static_cast<WPARAM>(std::find(names.begin(), names.end(), name) - names.begin());
        ScriptDialogs(
            [&] {
                PostMessageW(Hwnd(), WM_MACRONAME_SELECT, index, 0);
                testsupport::PumpPending();
            },
            {std::move(answer)});
    };
    const auto answer = [](const CBitmapBtn& (CWarningDlg::*button)() const) {
        return [button](HWND hwnd) {
            auto* warning = DialogObject<CWarningDlg>(hwnd);
            ASSERT_NE(warning, nullptr);
            EXPECT_EQ(warning->MessageLabel().GetText(), L"Macro \"Alpha\"");
            PostClick(hwnd, (warning->*button)().Hwnd());
        };
    };
    ClickLine(0);
    Press(VK_DELETE);
    const std::vector<tagLISTLINE> edited = {Down(b), Up(b)};

    choose(L"Beta", answer(&CWarningDlg::CancelButton));
    EXPECT_EQ(M().MacroName.GetText(), L"Alpha \u2022") << "keep editing: still marked unsaved";
    EXPECT_EQ(Lines(), edited);
    choose(L"Beta", answer(&CWarningDlg::ThirdButton));
    EXPECT_EQ(M().MacroName.GetText(), L"Beta") << "discard";
    EXPECT_EQ(MacroCount(L"Alpha"), 4);

    Load(L"Alpha", {1, a, 0, a, 1, b, 0, b}); // nothing unsaved: nothing asked
    ClickLine(0);
    Press(VK_DELETE);
    choose(L"Beta", answer(&CWarningDlg::OkButton));
    EXPECT_EQ(M().MacroName.GetText(), L"Beta") << "save";
    EXPECT_EQ(MacroCount(L"Alpha"), 2);
}

} // namespace apptest
