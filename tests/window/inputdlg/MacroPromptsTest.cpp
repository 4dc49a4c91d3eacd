// The macro page's questions and warnings: the delete question naming the
// macro, the choice after a stop with keys held, and the refusals that name
// the limit they met.
#include <gtest/gtest.h>

#include <vector>

#include "DialogFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "inputdlg/MacroPrompts.h"
#include "skin/WarningDlg.h"

using namespace dlgtest;

namespace {

class NullList : public IMacroListSink {
public:
    void AddLine(const std::wstring& text, int) override { lines.push_back(text); }
    void Clear() override { lines.clear(); }
    void SelectLast() override {}
    std::vector<std::wstring> lines;
};

class MacroPromptsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMacroBuffer(buffer); }

    // Answers the warning with OK or Cancel and remembers what it said and
    // whether it offered both buttons.
    std::function<void(HWND)> Answer(bool ok)
    {
        return [this, ok](HWND hwnd) {
            CWarningDlg* w = DialogObject<CWarningDlg>(hwnd);
            ASSERT_NE(w, nullptr);
            said = w->MessageLabel().GetText();
            title = w->TitleLabel().GetText();
            okCaption = w->OkButton().GetText();
            twoButtons = w->CancelButton().Hwnd() != nullptr && w->ThirdButton().Hwnd() == nullptr;
            Click(hwnd, ok ? w->OkButton().Hwnd() : w->CancelButton().Hwnd());
        };
    }

    // A recording of "A" pressed and "B" pressed and released, stopped.
    void StopWithAHeld()
    {
        ASSERT_TRUE(recorder.Start(L"held", false));
        ASSERT_EQ(recorder.OnHookKey('A', kHookKeyPressed), 1);
        ASSERT_EQ(recorder.OnHookKey('B', kHookKeyPressed), 1);
        ASSERT_EQ(recorder.OnHookKey('B', kHookKeyReleased), 1);
        ASSERT_EQ(recorder.Stop(), RecordStopResult::KeysHeld);
    }

    DialogSkins skins;
    MacroData data;
    tagMACROBUFFER buffer;
    NullList list;
    MacroRecorder recorder{buffer, list};
    std::wstring said;
    std::wstring title;
    std::wstring okCaption;
    bool twoButtons = false;
};

TEST_F(MacroPromptsTest, DeleteAsksNamingTheMacroAndWhoPlaysIt)
{
    struct Case {
        bool ok;
        const wchar_t* players;
        bool unsaved;
        const wchar_t* title;
        const wchar_t* message;
    };
    const Case cases[] = {
        {true, L"G1 in Profile 1 plays it.", false, L"Delete the macro \"fire\"?", L"G1 in Profile 1 plays it."},
        {false, L"", false, L"Delete the macro \"fire\"?", L"No key plays it."},
        {true, L"", true, L"Delete \"fire\" and its unsaved edits?", L"No key plays it."},
    };
    for (const Case& c : cases) {
        bool confirmed = !c.ok;
        ScriptDialogs([&] { confirmed = ConfirmDeleteMacro(nullptr, L"fire", c.players, c.unsaved); }, {Answer(c.ok)});
        EXPECT_EQ(confirmed, c.ok);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(said, c.message);
        EXPECT_EQ(okCaption, L"Delete");
        EXPECT_TRUE(twoButtons) << "Delete and Cancel, no third answer";
    }
}

TEST_F(MacroPromptsTest, StopWithKeysHeldCanAddTheReleases)
{
    StopWithAHeld();
    KeysHeldChoice choice = KeysHeldChoice::Discarded;
    ScriptDialogs([&] { choice = AskAfterStopWithKeysHeld(nullptr, recorder); }, {Answer(true)});
    EXPECT_EQ(choice, KeysHeldChoice::ReleasesAdded);
    EXPECT_EQ(said, WARN_DEFAULT_KEYS_HELD_CHOICE);
    EXPECT_TRUE(twoButtons);
    ASSERT_EQ(buffer.MacroEventCount, 4);
    EXPECT_EQ(buffer.MacroEvents[3].State, kStateReleased);
    EXPECT_EQ(buffer.MacroEvents[3].Code, buffer.MacroEvents[0].Code);
    EXPECT_EQ(list.lines.size(), 4u);

    // The file holds the repaired macro.
    tagMACROBUFFER loaded;
    ClearMacroBuffer(loaded);
    ASSERT_EQ(LoadMacroIntoEditor(L"held", loaded), MacroFileResult::Ok);
    EXPECT_EQ(loaded.MacroEvents[3].Code, buffer.MacroEvents[0].Code);
    EXPECT_TRUE(NoKeysHeld(loaded.MacroEvents, 4));
}

TEST_F(MacroPromptsTest, StopWithKeysHeldCanDiscardTheRecording)
{
    StopWithAHeld();
    KeysHeldChoice choice = KeysHeldChoice::ReleasesAdded;
    ScriptDialogs([&] { choice = AskAfterStopWithKeysHeld(nullptr, recorder); }, {Answer(false)});
    EXPECT_EQ(choice, KeysHeldChoice::Discarded);
    EXPECT_EQ(buffer.MacroEventCount, 0);
    EXPECT_TRUE(list.lines.empty());
    EXPECT_FALSE(MacroFileExists(L"held"));
}

TEST_F(MacroPromptsTest, RefusedEditsNameTheLimitTheyMet)
{
    struct Case {
        MacroEditResult result;
        const wchar_t* text; // null: no warning
    } cases[] = {
        {MacroEditResult::KeyEventLimit, WARN_DEFAULT_KEY_EVENT_LIMIT},
        {MacroEditResult::EntryLimit, WARN_DEFAULT_ENTRY_LIMIT},
        {MacroEditResult::PairOrder, nullptr},
        {MacroEditResult::Ok, nullptr},
    };
    for (const Case& c : cases) {
        said.clear();
        bool warned = false;
        std::vector<std::function<void(HWND)>> steps;
        if (c.text)
            steps.push_back(Answer(true));
        ScriptDialogs([&] { warned = WarnEditRefused(nullptr, c.result); }, steps);
        EXPECT_EQ(warned, c.text != nullptr);
        EXPECT_EQ(said, c.text ? c.text : L"");
    }
}

} // namespace
