#include <gtest/gtest.h>

#include "DialogFixtures.h"
#include "InputDlgConstants.h"
#include "IniAccess.h"
#include "KeyCodes.h"
#include "KeyFlowFixture.h"
#include "MacroFiles.h"
#include "SingleKeyDlg.h"
#include "WarningDlg.h"

namespace apptest {

namespace {

using dlgtest::DialogObject;
using dlgtest::PostClick;
using dlgtest::ScriptDialogs;

constexpr UINT kListRClick = 0x3400;

// Types the name into the new-macro dialog and confirms it as Enter would.
void TypeNewName(HWND dialog, const std::wstring& name)
{
    HWND field = GetDlgItem(dialog, ID_NAME_FIELD);
    ASSERT_NE(field, nullptr);
    SetWindowTextW(field, name.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

} // namespace

class MacroPageTest : public KeyFlowTest {
protected:
    // The new-macro command with the name typed into its dialog.
    void NewMacro(const std::wstring& name)
    {
        ScriptDialogs([&] { Click(M().SaveMacro); }, {[&](HWND hwnd) { TypeNewName(hwnd, name); }});
    }
    std::vector<tagLISTLINE> Lines() const { return ListLines(M().EventList.Hwnd()); }
    bool Enabled(const CWindow& w) const { return IsWindowEnabled(w.Hwnd()) != FALSE; }
};

TEST_F(MacroPageTest, RecordingSavesTheKeysOnAStopWithNothingHeld)
{
    Open();
    Click(C().Tabs[1]);
    NewMacro(L"Rec");
    ASSERT_EQ(M().MacroName.GetText(), L"Rec");
    EXPECT_EQ(MacroCount(L"Rec"), 0) << "the new macro's file exists, empty";

    Click(M().Record);
    ASSERT_EQ(M().Record.GetText(), L"Stop");
    for (const CBitmapBtn* w :
         {&M().SaveMacro, &M().DeleteMacro, &M().MacroName, &M().InsertClick, &C().Ok, &C().Apply})
        EXPECT_FALSE(Enabled(*w));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return M().Record.m_blinkMode != FALSE; }, 3000)) << "the button blinks";

    const int a = KeyCodeFromVirtualKey('A');
    HookKey('A', 0);
    HookKey('A', 0); // auto-repeat
    HookKey('A', 0x80);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{KeyCodeName(a), 137}, {KeyCodeName(a), 136}}));

    Click(M().Record);
    EXPECT_EQ(M().Record.GetText(), L"M1");
    EXPECT_FALSE(M().Record.m_blinkMode);
    EXPECT_TRUE(Enabled(C().Ok) && Enabled(C().Apply) && Enabled(M().SaveMacro) && Enabled(M().MacroName));
    EXPECT_EQ(MacroCount(L"Rec"), 2);
    EXPECT_EQ(MacroEvents(L"Rec").substr(0, 6), std::string({1, static_cast<char>(a), 0, static_cast<char>(a), 0, 0}));

    // Idle again: key events are ignored.
    HookKey('B', 0);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(MacroPageTest, AStopWithAKeyHeldWarnsAndSavesNothing)
{
    Open();
    Click(C().Tabs[1]);
    NewMacro(L"Held");
    Click(M().Record);
    HookKey('B', 0);
    std::wstring message;
    ScriptDialogs([&] { Click(M().Record); }, {[&](HWND hwnd) {
                      auto* warning = DialogObject<CWarningDlg>(hwnd);
                      ASSERT_NE(warning, nullptr);
                      message = warning->MessageLabel().GetText();
                      PostClick(hwnd, warning->OkButton().Hwnd());
                  }});
    EXPECT_EQ(message, L"Keys held");
    EXPECT_EQ(M().Record.GetText(), L"M1");
    EXPECT_EQ(MacroCount(L"Held"), 0);
    EXPECT_TRUE(Lines().empty());
    HookKey('C', 0);
    EXPECT_TRUE(Lines().empty()) << "no longer recording";
    // The buffer went with the list: saving the macro now writes no held key.
    Click(C().Apply);
    EXPECT_EQ(MacroCount(L"Held"), 0);
    EXPECT_EQ(MacroEvents(L"Held"), std::string(160, '\0'));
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
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{KeyCodeName(a), 137},
                                                 {L"150 MS", 0},
                                                 {KeyCodeName(a), 136},
                                                 {mouse, 136}, // a mouse press has bit 0 clear
                                                 {mouse, 136}}));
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

    // A key line opens nothing.
    PostMessageW(Hwnd(), kListRClick, 0, 137);
    testsupport::PumpPending();
    EXPECT_FALSE(PopupListOpen());

    const struct {
        const wchar_t* typed;
        const wchar_t* line;
    } cases[] = {{L"30", L"0 MS"}, {L"20000", L"6350 MS"}, {L"120", L"100 MS"}};
    for (const auto& c : cases) {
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
                SetWindowTextW(number->ValueField(), c.typed);
                PostClick(hwnd, number->OkButton().Hwnd());
            }});
        EXPECT_FALSE(PopupListOpen());
        EXPECT_EQ(Lines()[1], (tagLISTLINE{c.line, 0})) << c.typed;
    }
    // Saved with the page's apply: 100 ms is two units.
    Click(C().Apply);
    EXPECT_EQ(MacroEvents(L"D")[2], 2);

    PostMessageW(Hwnd(), kListRClick, 1, 0);
    testsupport::PumpPending();
    PostMessageW(Hwnd(), WM_MACROEDIT_SELECT, MACROEDIT_DELETE, 1);
    testsupport::PumpPending();
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{{KeyCodeName(a), 137}, {KeyCodeName(a), 136}}));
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
    ScriptDialogs([&] { Click(M().SaveMacro); }, {[&](HWND hwnd) { TypeNewName(hwnd, L"Old"); },
                                                  [&](HWND hwnd) {
                                                      auto* warning = DialogObject<CWarningDlg>(hwnd);
                                                      ASSERT_NE(warning, nullptr);
                                                      message = warning->MessageLabel().GetText();
                                                      PostClick(hwnd, warning->OkButton().Hwnd());
                                                  }});
    EXPECT_EQ(message, L"Name exists");
    EXPECT_EQ(M().MacroName.GetText(), L"Cur");

    // Delete asks first, naming the macro the page shows, and acts on that
    // one even when the program-wide current macro has moved to another
    // (as choosing in the macro selection does).
    SetCurrentMacroName(L"Old");
    auto answerDelete = [&](bool ok, std::wstring* question) {
        ScriptDialogs([&] { Click(M().DeleteMacro); }, {[&, ok, question](HWND hwnd) {
                          auto* warning = DialogObject<CWarningDlg>(hwnd);
                          ASSERT_NE(warning, nullptr);
                          *question = warning->MessageLabel().GetText();
                          PostClick(hwnd, (ok ? warning->OkButton() : warning->CancelButton()).Hwnd());
                      }});
    };
    std::wstring question;
    answerDelete(false, &question);
    EXPECT_NE(question.find(L"Cur"), std::wstring::npos) << "the question names the macro: " << testing::PrintToString(question);
    EXPECT_NE(GetFileAttributesW(MacroFile(L"Cur").c_str()), INVALID_FILE_ATTRIBUTES) << "cancel keeps the file";
    EXPECT_EQ(M().MacroName.GetText(), L"Cur");
    answerDelete(true, &question);
    EXPECT_EQ(GetFileAttributesW(MacroFile(L"Cur").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(MacroFile(L"Old").c_str()), INVALID_FILE_ATTRIBUTES) << "another macro is never deleted";
    EXPECT_EQ(M().MacroName.GetText(), L"");
}

} // namespace apptest
