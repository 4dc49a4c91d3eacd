// The window's Undo and Redo buttons: enabled exactly while the edit history
// has a step for them and no recording runs, each naming its step in its
// hint and to assistive tools, and running the same steps as Ctrl+Z and
// Ctrl+Y. A skin without them gives a window without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlProbe.h"

#include "DialogFixtures.h"
#include "IniFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/KeyCodes.h"
#include "inputdlg/DlgWithOneButton.h"
#include "KeyFlowFixture.h"

namespace apptest {

namespace {

using namespace dlgtest;

constexpr RECT kUndoRect = {640, 10, 664, 34};
constexpr RECT kRedoRect = {670, 10, 694, 34};

class HistoryButtonsTest : public KeyFlowTest {
protected:
    void AddButtons() const
    {
        const std::wstring skin = program.File(L"skins\\skin_main.ini");
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"50", L"Undo,640,10,24,24,,FALSE");
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"51", L"Redo,670,10,24,24,,FALSE");
    }
    const CBitmapBtn& Undo() const { return ButtonAt(kUndoRect); }
    const CBitmapBtn& Redo() const { return ButtonAt(kRedoRect); }
    static bool Enabled(const CWindow& w) { return IsWindowEnabled(w.Hwnd()) != FALSE; }
    // What the pointer's hint and an assistive tool say of a button; the
    // test fails when they differ.
    static std::wstring Hint(const CBitmapBtn& button)
    {
        const std::wstring named = AccessibleOf(button.Hwnd()).Name();
        EXPECT_EQ(named, button.GetTooltipText());
        return button.GetTooltipText();
    }
    // Key position 0 is given A through its dialog.
    void CaptureAAtKey0()
    {
        ScriptDialogs([&] { PressKey(0); }, {[&](HWND hwnd) {
                          auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dialog, nullptr);
                          PostMessageW(hwnd, WM_USER + 10, 'A', 0);
                          PostClick(hwnd, dialog->OkButton().Hwnd());
                      }});
    }
};

bool Contains(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

} // namespace

TEST_F(HistoryButtonsTest, TheButtonsFollowTheHistoryNameTheirStepAndTakeItBackAndForth)
{
    AddButtons();
    Open();
    EXPECT_FALSE(Enabled(Undo())) << "nothing to undo at start";
    EXPECT_FALSE(Enabled(Redo()));
    EXPECT_EQ(Hint(Undo()), L"Undo (Ctrl+Z)");

    Click(C().GroupButtons[1]);
    EXPECT_TRUE(Enabled(Undo()));
    EXPECT_FALSE(Enabled(Redo()));
    EXPECT_EQ(Hint(Undo()), L"Undo current profile Profile 2 (Ctrl+Z)");
    CaptureAAtKey0();
    ASSERT_EQ(model.Working().Group[1].Key[0], KeyCodeFromVirtualKey('A'));
    const std::wstring keyStep = Hint(Undo());
    EXPECT_EQ(keyStep.rfind(L"Undo ", 0), 0u) << testing::PrintToString(keyStep);
    EXPECT_TRUE(Contains(keyStep, L" \u2192 A in Profile 2 (Ctrl+Z)")) << testing::PrintToString(keyStep);

    Click(Undo());
    EXPECT_EQ(model.Working().Group[1].Key[0], 0) << "the key step, taken back";
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_TRUE(Enabled(Redo()));
    EXPECT_EQ(Hint(Redo()), L"Redo" + keyStep.substr(4, keyStep.size() - 4 - 9) + L" (Ctrl+Y)");
    EXPECT_EQ(Hint(Undo()), L"Undo current profile Profile 2 (Ctrl+Z)");
    Click(Undo());
    EXPECT_EQ(model.Working().Profile, 0);
    EXPECT_TRUE(C().GroupButtons[0].GetCheck()) << "the window shows what was undone";
    EXPECT_FALSE(Enabled(Undo()));

    Click(Redo());
    Click(Redo());
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_EQ(model.Working().Group[1].Key[0], KeyCodeFromVirtualKey('A'));
    EXPECT_FALSE(Enabled(Redo())) << "everything made again";
    EXPECT_TRUE(Enabled(Undo()));
    EXPECT_EQ(Hint(Undo()), keyStep);

    // A new edit ends what could be made again.
    Click(Undo());
    ASSERT_TRUE(Enabled(Redo()));
    Click(C().GroupButtons[2]);
    EXPECT_FALSE(Enabled(Redo()));
}

// The window opens with its hints set but no tooltip made: the tooltip, and
// the library it needs, come with the first hover of a control with a hint.
TEST_F(HistoryButtonsTest, TheHintsTooltipIsMadeAtTheFirstHoverNotAtTheStart)
{
    AddButtons();
    Open();
    ASSERT_EQ(Hint(Undo()), L"Undo (Ctrl+Z)");
    EXPECT_TRUE(skintest::TooltipsOwnedBy(Hwnd()).empty());

    skintest::PreTranslateMouse(Undo().Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    const std::vector<HWND> tooltips = skintest::TooltipsOwnedBy(Hwnd());
    ASSERT_EQ(tooltips.size(), 1u);
    std::wstring text;
    EXPECT_TRUE(skintest::ToolOf(tooltips[0], Undo().Hwnd(), &text));
    EXPECT_EQ(text, L"Undo (Ctrl+Z)");
    EXPECT_FALSE(skintest::ToolOf(tooltips[0], Redo().Hwnd())) << "not hovered yet";

    // A hint that changes once the tooltip is there reaches it at once.
    Click(C().GroupButtons[1]);
    EXPECT_TRUE(skintest::ToolOf(tooltips[0], Undo().Hwnd(), &text));
    EXPECT_EQ(text, L"Undo current profile Profile 2 (Ctrl+Z)");
    skintest::PreTranslateMouse(Redo().Hwnd(), WM_MOUSEMOVE, POINT{3, 3});
    EXPECT_TRUE(skintest::ToolOf(tooltips[0], Redo().Hwnd(), &text));
    EXPECT_EQ(text, Hint(Redo()));
    EXPECT_EQ(skintest::TooltipsOwnedBy(Hwnd()).size(), 1u);
}

TEST_F(HistoryButtonsTest, AMacroRecordingLocksThemUntilItEnds)
{
    AddButtons();
    WriteMacro(MacroFile(L"Rec"), {1, static_cast<uint8_t>(KeyCodeFromVirtualKey('A')), 0,
                                   static_cast<uint8_t>(KeyCodeFromVirtualKey('A'))});
    Open();
    Click(C().GroupButtons[1]);
    Click(C().Tabs[1]);
    Click(M().MacroName);
    PostMessageW(Hwnd(), WM_MACRONAME_SELECT, 0, 0);
    testsupport::PumpPending();
    ASSERT_EQ(M().MacroName.GetText(), L"Rec");
    ASSERT_TRUE(Enabled(Undo()));

    Click(M().Record);
    EXPECT_FALSE(Enabled(Undo())) << "every key belongs to the recording";
    HookKey('B', 0);
    HookKey('B', 0x80);
    Click(M().Record);
    EXPECT_TRUE(Enabled(Undo()));
    Click(Undo());
    EXPECT_EQ(model.Working().Profile, 0);
}

TEST_F(HistoryButtonsTest, ASkinWithoutThemGivesAWindowWithoutThem)
{
    Open();
    EXPECT_EQ(FindButtonAt(kUndoRect), nullptr);
    EXPECT_EQ(FindButtonAt(kRedoRect), nullptr);
    Click(C().GroupButtons[1]);
    EXPECT_EQ(model.Working().Profile, 1) << "the window works on";
}

} // namespace apptest
