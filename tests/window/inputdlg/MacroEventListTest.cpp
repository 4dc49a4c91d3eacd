// The macro page's editing commands on a real event list: inserted clicks,
// the delay line's commands through the number dialog, and a loaded macro.
#include <gtest/gtest.h>

#include "DataFolder.h"
#include "DialogFixtures.h"
#include "InputDlgConstants.h"
#include "KeyCodes.h"
#include "ListBoxEx.h"
#include "MacroEventList.h"
#include "MacroFiles.h"
#include "SingleKeyDlg.h"
#include "TestSupport.h"

using namespace dlgtest;

namespace {

constexpr wchar_t kHostClass[] = L"InputDlgTestHost";

// A window of our layer, so that the list's drawing is reflected to it.
class CHost : public CWindow {};

class MacroEventListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CWindow::RegisterWindowClass(kHostClass, 0, nullptr, nullptr));
        ASSERT_TRUE(host.Create(0, kHostClass, L"host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 400}, nullptr, 0));
        ASSERT_TRUE(listBox.Create(RECT{0, 0, 200, 380}, host.Hwnd(), 100));
        lines = MacroEventList(listBox.Hwnd());
        ClearMacroBuffer(buffer);
    }

    void Fill(const std::vector<tagMACROEVENT>& events)
    {
        ClearMacroBuffer(buffer);
        std::copy(events.begin(), events.end(), buffer.MacroEvents);
        RebuildEventList(buffer, lines);
    }

    std::wstring Text(int i) const
    {
        wchar_t text[64] = {};
        SendMessageW(listBox.Hwnd(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        return text;
    }
    LRESULT Data(int i) const { return SendMessageW(listBox.Hwnd(), LB_GETITEMDATA, i, 0); }
    LRESULT Count() const { return SendMessageW(listBox.Hwnd(), LB_GETCOUNT, 0, 0); }

    // Runs the delay command; the number dialog gets the digits and OK.
    bool EditDelay(int index, const std::wstring& digits)
    {
        bool changed = false;
        ScriptDialogs([&] { changed = RunMacroEditCommand(host.Hwnd(), MACROEDIT_DELAY, index, buffer, lines); },
                      {[&](HWND hwnd) {
                          CDlgWithOneButton* dlg = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dlg, nullptr);
                          prompt = dlg->PromptButton().GetText();
                          for (wchar_t c : digits)
                              SendMessageW(dlg->ValueField(), WM_CHAR, c, 1);
                          Click(hwnd, dlg->OkButton().Hwnd());
                      }});
        return changed;
    }

    DialogSkins skins;
    MacroData data;
    CHost host;
    CListBoxEx listBox;
    MacroEventList lines{nullptr};
    tagMACROBUFFER buffer;
    std::wstring prompt;
};

TEST_F(MacroEventListTest, ClickIntoTheEmptyListGivesPressThenRelease)
{
    ASSERT_EQ(InsertMouseClick(buffer, lines, L"m", MouseButtonCode(MouseButtonChoice::Middle)), 2);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(0), KeyCodeName(kKeyCodeMouseMiddle));
    EXPECT_EQ(Data(0), kListItemPressed);
    EXPECT_EQ(Data(1), kListItemReleased);
    EXPECT_EQ(SendMessageW(listBox.Hwnd(), LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(buffer.MacroEventCount, 2);
}

TEST_F(MacroEventListTest, ThirtyNineKeyEventsTakeOnlyThePress)
{
    std::vector<tagMACROEVENT> events;
    for (int i = 0; i < 39; ++i)
        events.push_back({static_cast<uint8_t>(i % 2 ? 0 : 1), 20});
    Fill(events);
    ASSERT_EQ(Count(), 39);
    EXPECT_EQ(InsertMouseClick(buffer, lines, L"m", kKeyCodeMouseLeft), 1);
    EXPECT_EQ(Count(), 40);
    EXPECT_EQ(Data(39), kListItemPressed);
    EXPECT_EQ(buffer.MacroEventCount, 40);
}

TEST_F(MacroEventListTest, DelayCommandGoesThroughTheNumberDialog)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* line;
        uint8_t units;
    } cases[] = {{L"30", L"0 MS", 0}, {L"20000", L"6350 MS", 127}, {L"250", L"250 MS", 5}};
    for (const Case& c : cases) {
        Fill({{1, 20}, {3, kDelayCode}, {0, 20}});
        ASSERT_TRUE(EditDelay(1, c.typed)) << c.typed;
        EXPECT_EQ(prompt, L"Delay in ms");
        EXPECT_EQ(Text(1), c.line);
        EXPECT_EQ(Data(1), kListItemDelay);
        EXPECT_EQ(Count(), 3);
        EXPECT_EQ(SendMessageW(listBox.Hwnd(), LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(buffer.MacroEvents[1].State, c.units);
        EXPECT_EQ(buffer.MacroEvents[1].Code, kDelayCode);
    }
}

TEST_F(MacroEventListTest, DeleteCommandRemovesTheDelayAndNothingElse)
{
    Fill({{1, 20}, {3, kDelayCode}, {0, 20}});
    EXPECT_FALSE(RunMacroEditCommand(host.Hwnd(), MACROEDIT_DELETE, 0, buffer, lines)); // a key line
    EXPECT_FALSE(RunMacroEditCommand(host.Hwnd(), MACROEDIT_DELAY, 5, buffer, lines));  // no dialog
    ASSERT_TRUE(RunMacroEditCommand(host.Hwnd(), MACROEDIT_DELETE, 1, buffer, lines));
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Data(0), kListItemPressed);
    EXPECT_EQ(Data(1), kListItemReleased);
    EXPECT_EQ(buffer.MacroEventCount, 2);
    EXPECT_EQ(buffer.MacroEvents[2].Code, 0);
}

TEST_F(MacroEventListTest, LoadedMousePressShowsTheReleaseArrow)
{
    tagMACROBUFFER saved;
    ClearMacroBuffer(saved);
    saved.MacroEvents[0] = {0x00, kKeyCodeMouseLeft};
    saved.MacroEvents[1] = {0x80, kKeyCodeMouseLeft};
    saved.MacroEventCount = 2;
    ASSERT_EQ(WriteMacroFile(L"click", saved), MacroFileResult::Ok);
    ASSERT_TRUE(ScanMacroList());
    Fill({{1, 20}, {0, 20}, {1, 21}});
    ASSERT_TRUE(OpenMacroForEditing(0, buffer, lines));
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Data(0), kListItemReleased);
    EXPECT_EQ(Data(1), kListItemReleased);
    EXPECT_EQ(buffer.MacroEventCount, 2);
    EXPECT_EQ(SendMessageW(listBox.Hwnd(), LB_GETCURSEL, 0, 0), 1);
}

} // namespace
