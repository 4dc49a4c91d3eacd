// The macro selection dialog: choosing through the drop-down, the count and
// count-less modes, OK's checks, Enter, and what a key is given afterwards.
#include <gtest/gtest.h>

#include <cstring>

#include "model/DataFolder.h"
#include "DialogFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "inputdlg/LoadMacro.h"
#include "input/MacroEditing.h"
#include "input/MacroFiles.h"
#include "TestSupport.h"
#include "skin/WarningDlg.h"

using namespace dlgtest;

namespace {

class LoadMacroTest : public ::testing::Test {
protected:
    void MakeMacros()
    {
        tagMACROBUFFER b;
        ClearMacroBuffer(b);
        // "A" pressed, 150 ms, "A" released.
        b.MacroEvents[0] = {1, 20};
        b.MacroEvents[1] = {3, kDelayCode};
        b.MacroEvents[2] = {0, 20};
        b.MacroEventCount = 3;
        ASSERT_EQ(WriteMacroFile(L"first", b), MacroFileResult::Ok);
        ASSERT_EQ(WriteMacroFile(L"second", b), MacroFileResult::Ok);
        ASSERT_TRUE(ScanMacroList());
        ASSERT_EQ(MacroList().size(), 2u);
    }

    // Opens the drop-down and picks a row of it with the mouse.
    static void Choose(CLoadMacro& dlg, HWND hwnd, int row)
    {
        Click(hwnd, dlg.DropDownButton().Hwnd());
        ASSERT_TRUE(dlg.DropDown() && dlg.DropDown()->IsOpen());
        HWND list = const_cast<CMacroNameMenu*>(dlg.DropDown())->List().Hwnd();
        LPARAM at = MAKELPARAM(10, row * POPUP_ROW_HEIGHT + 5);
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(list, WM_LBUTTONUP, 0, at);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return !dlg.DropDown()->IsOpen(); }));
    }

    static void TypeCount(CLoadMacro& dlg, const std::wstring& digits)
    {
        SendMessageW(dlg.CountField(), EM_SETSEL, 0, -1);
        for (wchar_t c : digits)
            SendMessageW(dlg.CountField(), WM_CHAR, c, 1);
    }

    INT_PTR Run(CLoadMacro& dlg, const std::function<void(HWND)>& script)
    {
        return RunModal(
            dlg, [&] { return dlg.DoModal(); }, script);
    }

    // OK (by the script) with nothing chosen: the warning that says so must
    // come while the dialog stays open; then the dialog is cancelled.
    INT_PTR RunNothingChosen(CLoadMacro& dlg, const std::function<void(HWND)>& pressOk)
    {
        INT_PTR result = -1;
        HWND dialog = nullptr;
        ScriptDialogs([&] { result = dlg.DoModal(); }, {[&](HWND hwnd) {
                                                            dialog = hwnd;
                                                            pressOk(hwnd);
                                                        },
                                                        [&](HWND warning) {
                                                            CWarningDlg* w = DialogObject<CWarningDlg>(warning);
                                                            ASSERT_NE(w, nullptr);
                                                            warned = w->MessageLabel().GetText();
                                                            stillOpen = IsWindow(dialog) != FALSE;
                                                            Click(warning, w->OkButton().Hwnd());
                                                            PostClick(dialog, dlg.CancelButton().Hwnd());
                                                        }});
        return result;
    }

    DialogSkins skins;
    MacroData data;
    std::wstring warned;
    bool stillOpen = false;
};

TEST_F(LoadMacroTest, NoMacrosMeansNoDropDownAndOkCancels)
{
    CLoadMacro dlg(nullptr);
    bool opened = true;
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        Click(hwnd, dlg.DropDownButton().Hwnd());
        opened = dlg.DropDown() && dlg.DropDown()->IsOpen();
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(result, MODAL_CANCEL);
}

TEST_F(LoadMacroTest, ChosenMacroWithCountIsStoredOnTheKey)
{
    MakeMacros();
    CLoadMacro dlg(nullptr);
    std::wstring shown, field;
    RECT button = {}, menu = {};
    BOOL countOn = FALSE, countlessOn = TRUE;
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        field = TextOf(dlg.CountField());
        countOn = dlg.CountButton().GetCheck();
        countlessOn = dlg.CountlessButton().GetCheck();
        Click(hwnd, dlg.DropDownButton().Hwnd());
        GetWindowRect(dlg.DropDownButton().Hwnd(), &button);
        GetWindowRect(dlg.DropDown()->Hwnd(), &menu);
        Click(hwnd, dlg.DropDownButton().Hwnd()); // a second click closes it
        EXPECT_FALSE(dlg.DropDown()->IsOpen());
        Choose(dlg, hwnd, 1);
        shown = dlg.DropDownButton().GetText();
        TypeCount(dlg, L"5");
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(field, L"1");
    EXPECT_TRUE(countOn);
    EXPECT_FALSE(countlessOn);
    EXPECT_EQ(menu.left, button.left);
    EXPECT_EQ(menu.top, button.bottom);
    EXPECT_EQ(menu.right - menu.left, 140);
    ASSERT_EQ(result, MODAL_OK);
    EXPECT_EQ(shown, MacroList()[1]);
    EXPECT_EQ(dlg.MacroName(), MacroList()[1]);
    EXPECT_EQ(CurrentMacroName(), MacroList()[1]);
    EXPECT_EQ(dlg.ChosenIndex(), 1);
    EXPECT_EQ(dlg.RepeatCount(), 5);
    EXPECT_FALSE(dlg.CountlessMode());

    tagMACROKEY key = {};
    key.Path[0] = L'P';
    ASSERT_TRUE(AssignMacroToKey(key, dlg.MacroName(), dlg.RepeatCount(), dlg.CountlessMode()));
    EXPECT_EQ(key.ButtonFunc, 17);
    EXPECT_EQ(key.AdvFunc, 5);
    EXPECT_EQ(key.KeyNumber, 3);
    const uint8_t info[] = {0x03, 0x04, 0x80, 0x04, 0, 0};
    EXPECT_EQ(std::memcmp(key.KeyInfo, info, sizeof info), 0);
    EXPECT_EQ(std::wstring(key.MacroName), dlg.MacroName());
    EXPECT_EQ(key.Path[0], L'P');
}

TEST_F(LoadMacroTest, CountlessModeStoresZeroWhateverTheCount)
{
    MakeMacros();
    CLoadMacro dlg(nullptr);
    BOOL countOn = TRUE;
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        Choose(dlg, hwnd, 0);
        TypeCount(dlg, L"9");
        Click(hwnd, dlg.CountlessButton().Hwnd());
        countOn = dlg.CountButton().GetCheck();
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    ASSERT_EQ(result, MODAL_OK);
    EXPECT_FALSE(countOn);
    EXPECT_TRUE(dlg.CountlessMode());
    tagMACROKEY key = {};
    ASSERT_TRUE(AssignMacroToKey(key, dlg.MacroName(), dlg.RepeatCount(), dlg.CountlessMode()));
    EXPECT_EQ(key.AdvFunc, 0);
}

// The count field takes up to 60000; a key stores one byte, so counts are
// kept from wrapping (256 would read as the count-less mode).
TEST_F(LoadMacroTest, CountIsCappedInTheFieldAndOnTheKey)
{
    MakeMacros();
    CLoadMacro dlg(nullptr);
    std::wstring capped;
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        Choose(dlg, hwnd, 0);
        TypeCount(dlg, L"99999");
        testsupport::PumpUntil([&] { return TextOf(dlg.CountField()) == L"60000"; }, 3000);
        capped = TextOf(dlg.CountField());
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    ASSERT_EQ(result, MODAL_OK);
    EXPECT_EQ(capped, L"60000");
    EXPECT_EQ(dlg.RepeatCount(), 60000);
    struct Case {
        int count;
        uint8_t stored;
    } cases[] = {{1, 1}, {255, 255}, {256, 255}, {60000, 255}, {0, 1}};
    for (const Case& c : cases) {
        tagMACROKEY key = {};
        ASSERT_TRUE(AssignMacroToKey(key, dlg.MacroName(), c.count, false));
        EXPECT_EQ(key.AdvFunc, c.stored) << c.count;
    }
}

TEST_F(LoadMacroTest, IndexBeyondTheListIsIgnored)
{
    MakeMacros();
    SetCurrentMacroName(L"first");
    CLoadMacro dlg(nullptr);
    std::wstring shown = L"?";
    INT_PTR result = Run(dlg, [&](HWND hwnd) {
        SendMessageW(hwnd, WM_MACRONAME_SELECT, 2, 0);
        SendMessageW(hwnd, WM_MACRONAME_SELECT, 1000, 0);
        SendMessageW(hwnd, WM_MACRONAME_SELECT, static_cast<WPARAM>(-1), 0);
        shown = dlg.DropDownButton().GetText();
        Click(hwnd, dlg.CancelButton().Hwnd());
    });
    EXPECT_EQ(shown, L"");
    EXPECT_EQ(result, MODAL_CANCEL);
    EXPECT_EQ(CurrentMacroName(), L"first");
    EXPECT_EQ(dlg.ChosenIndex(), 0);
}

// Enter acts as OK: without a macro chosen here nothing is assigned, even
// though an earlier current macro exists; with one, the typed count counts.
TEST_F(LoadMacroTest, EnterIsOkWithItsChecks)
{
    MakeMacros();
    SetCurrentMacroName(L"first");
    CLoadMacro none(nullptr);
    EXPECT_EQ(RunNothingChosen(none, [&](HWND) { PostKey(none.CountField(), VK_RETURN); }), MODAL_CANCEL);
    EXPECT_EQ(warned, WARN_DEFAULT_CHOOSE_MACRO);

    CLoadMacro chosen(nullptr);
    INT_PTR result = Run(chosen, [&](HWND hwnd) {
        Choose(chosen, hwnd, 1);
        TypeCount(chosen, L"7");
        PostKey(chosen.CountField(), VK_RETURN);
    });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(chosen.MacroName(), MacroList()[1]);
    EXPECT_EQ(chosen.RepeatCount(), 7);
}

TEST_F(LoadMacroTest, OkWithNothingChosenSaysSoAndStaysOpen)
{
    MakeMacros();
    CLoadMacro dlg(nullptr);
    EXPECT_EQ(RunNothingChosen(dlg, [&](HWND hwnd) { PostClick(hwnd, dlg.OkButton().Hwnd()); }), MODAL_CANCEL);
    EXPECT_EQ(warned, WARN_DEFAULT_CHOOSE_MACRO);
    EXPECT_TRUE(stillOpen);
}

// Reopened for a key that plays a macro: that macro and its repeat count (or
// the count-less mode) are shown, and OK keeps them.
TEST_F(LoadMacroTest, APresetMacroAndCountAreShownAndKept)
{
    MakeMacros();
    SetCurrentMacroName(L"first");
    const struct {
        const wchar_t* name;
        int count;
        bool countless;
        const wchar_t* shown; // empty: the macro has gone
    } cases[] = {
        {L"second", 12, false, L"second"},
        {L"second", 3, true, L"second"},
        {L"gone", 4, false, L""},
    };
    for (const auto& c : cases) {
        CLoadMacro dlg(nullptr);
        dlg.Preset(c.name, c.count, c.countless);
        std::wstring shown, field;
        BOOL countChecked = -1, countlessChecked = -1;
        auto look = [&](HWND) {
            shown = dlg.DropDownButton().GetText();
            field = TextOf(dlg.CountField());
            countChecked = dlg.CountButton().GetCheck();
            countlessChecked = dlg.CountlessButton().GetCheck();
        };
        INT_PTR result;
        if (*c.shown) {
            result = Run(dlg, [&](HWND hwnd) {
                look(hwnd);
                Click(hwnd, dlg.OkButton().Hwnd());
            });
            EXPECT_EQ(result, MODAL_OK) << c.name;
            EXPECT_EQ(dlg.MacroName(), c.name);
            EXPECT_EQ(dlg.RepeatCount(), c.count);
            EXPECT_EQ(dlg.CountlessMode(), c.countless);
        } else {
            result = RunNothingChosen(dlg, [&](HWND hwnd) {
                look(hwnd);
                PostClick(hwnd, dlg.OkButton().Hwnd());
            });
            EXPECT_EQ(result, MODAL_CANCEL);
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(field, std::to_wstring(c.count)) << c.name;
        EXPECT_EQ(countChecked, c.countless ? FALSE : TRUE) << c.name;
        EXPECT_EQ(countlessChecked, c.countless ? TRUE : FALSE) << c.name;
    }
    // Preset alone does not make the macro current.
    EXPECT_EQ(CurrentMacroName(), L"first");
}

} // namespace
