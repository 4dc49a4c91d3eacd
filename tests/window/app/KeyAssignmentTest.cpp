#include <gtest/gtest.h>

#include <cstring>

#include "DialogFixtures.h"
#include "model/IniAccess.h"
#include "inputdlg/InstantDlg.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "inputdlg/LoadMacro.h"
#include "inputdlg/DlgWithOneButton.h"

namespace apptest {

namespace {

using dlgtest::DialogObject;
using dlgtest::PostClick;
using dlgtest::ScriptDialogs;

constexpr LPARAM Choice(int top, int sub)
{
    return (static_cast<LPARAM>(top) << 16) | sub;
}

// Everything of a programmable key but the function code.
bool SameApartFromFunction(tagMACROKEY a, tagMACROKEY b)
{
    a.ButtonFunc = b.ButtonFunc = 0;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST_F(KeyFlowTest, KeyDialogCapturesAKeyClearsItAndCancelKeepsIt)
{
    Open();
    const int a = KeyCodeFromVirtualKey('A');
    struct Case {
        const char* what;
        int position;
        bool clear;   // press the clear button instead of a key
        bool confirm; // OK rather than Cancel
        int expected;
    } cases[] = {
        {"key 1 captured", 0, false, true, a},    {"key 1 cancelled", 0, true, false, a},
        {"key 1 cleared", 0, true, true, 0},      {"Enter key captured", 70, false, true, a},
        {"Enter key cleared", 70, true, true, 0},
    };
    for (const Case& c : cases) {
        const KeyHandle key = c.position == 70 ? K().EnterKey : K().Keys[c.position];
        bool hoverDuring = true;
        int shownValue = -1;
        const int before = model.Working().Group[0].Key[c.position];
        ScriptDialogs([&] { PressKey(c.position); }, {[&](HWND hwnd) {
                          auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dialog, nullptr);
                          hoverDuring = HoverLights();
                          shownValue = dialog->Value();
                          if (c.clear)
                              PostClick(hwnd, dialog->ClearButton().Hwnd());
                          else
                              PostMessageW(hwnd, WM_USER + 10, 'A', 0);
                          PostClick(hwnd, (c.confirm ? dialog->OkButton() : dialog->CancelButton()).Hwnd());
                      }});
        const int stored = model.Working().Group[0].Key[c.position];
        EXPECT_EQ(stored, c.expected) << c.what;
        EXPECT_EQ(key.GetCheck() != FALSE, c.expected != 0) << c.what;
        EXPECT_EQ(key.TooltipText(), c.expected ? KeyCodeName(c.expected) : L"") << c.what;
        EXPECT_TRUE(HoverLights()) << c.what;
        // The Enter key leaves the highlight alone; the key picture turns it off.
        EXPECT_EQ(hoverDuring, c.position == 70) << c.what;
        EXPECT_EQ(shownValue, before) << c.what << ": the dialog starts from the stored key";
        if (c.position == 0 && !c.clear) {
            // Nothing is on disk until apply, which saves position i as Key(i + 1).
            EXPECT_NE(ReadIniInt(ConfigPath(), L"GROUP0", L"Key1", -1), a);
            Click(C().Apply);
            EXPECT_EQ(ReadIniInt(ConfigPath(), L"GROUP0", L"Key1", -1), a);
        }
    }
}

TEST_F(KeyFlowTest, ProfileKeysStoreTheProfileInTheirFixedMode)
{
    Open();
    const struct {
        int position;
        int mode;
    } cases[] = {{74, 3}, {91, 2}, {93, 1}};
    for (const auto& c : cases) {
        int mode = 0;
        bool hoverDuring = true;
        ScriptDialogs([&] { Click(K().Keys[c.position]); }, {[&](HWND hwnd) {
                          auto* dialog = DialogObject<CInstantDlg>(hwnd);
                          ASSERT_NE(dialog, nullptr);
                          mode = dialog->Mode();
                          hoverDuring = HoverLights();
                          dlgtest::Click(hwnd, dialog->ProfileButton().Hwnd());
                          const CBmpMenu* menu = dialog->ProfileMenu();
                          ASSERT_NE(menu, nullptr);
                          dlgtest::Click(menu->Hwnd(), menu->ItemWindow(1)); // profile 2
                          testsupport::PumpUntil([&] { return dialog->ProfileMenu() == nullptr; });
                          PostClick(hwnd, dialog->OkButton().Hwnd());
                      }});
        EXPECT_EQ(mode, c.mode) << c.position;
        EXPECT_FALSE(hoverDuring) << c.position;
        EXPECT_TRUE(HoverLights()) << c.position;
        EXPECT_EQ(model.Working().Group[0].Key[c.position], 2) << c.position;
        EXPECT_TRUE(K().Keys[c.position].GetCheck()) << c.position;
        EXPECT_EQ(K().Keys[c.position].TooltipText(), L"Profile 2") << c.position;
    }
    // Cleared in the dialog: unchecked, 0, no tooltip.
    ScriptDialogs([&] { Click(K().Keys[91]); }, {[&](HWND hwnd) {
                      auto* dialog = DialogObject<CInstantDlg>(hwnd);
                      ASSERT_NE(dialog, nullptr);
                      dlgtest::Click(hwnd, dialog->ClearButton().Hwnd());
                      PostClick(hwnd, dialog->OkButton().Hwnd());
                  }});
    EXPECT_EQ(model.Working().Group[0].Key[91], 0);
    EXPECT_FALSE(K().Keys[91].GetCheck());
    EXPECT_EQ(K().Keys[91].TooltipText(), L"");
}

TEST_F(KeyFlowTest, KeyFunctionMenuOffersItsItemsInOrderUnderTheLabel)
{
    Open();
    Click(K().FunctionLabels[2]);
    const CBmpMenu* menu = KeyMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(KeyMenuLabel(), 2);
    EXPECT_FALSE(HoverLights());
    RECT label, window;
    GetWindowRect(K().FunctionLabels[2].Hwnd(), &label);
    GetWindowRect(menu->Hwnd(), &window);
    EXPECT_EQ(window.left, label.left);
    EXPECT_EQ(window.top, label.bottom);
    const CBmpMenuItemList& items = BmpMenuItems();
    std::vector<int> top;
    std::vector<std::vector<int>> subs;
    for (int i = 0; i < items.Count(); ++i) {
        top.push_back(items[i].nID);
        subs.emplace_back();
        for (const tagBMPMENUINFO& s : items[i].SubItems)
            subs.back().push_back(s.nID);
    }
    EXPECT_EQ(top, (std::vector<int>{15, 14, 16, 17, 18, 0}));
    EXPECT_EQ(subs, (std::vector<std::vector<int>>{{1, 2}, {3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13}, {}, {}, {}}));
    EXPECT_EQ(std::wstring(items[1].szText), L"Func14");

    // A second label replaces the menu; any other command closes it.
    Click(K().FunctionLabels[4]);
    EXPECT_NE(KeyMenu(), nullptr);
    EXPECT_EQ(KeyMenuLabel(), 4);
    Click(C().Tabs[0]);
    EXPECT_EQ(KeyMenu(), nullptr);
    EXPECT_EQ(KeyMenuLabel(), -1);
    EXPECT_TRUE(HoverLights());
}

TEST_F(KeyFlowTest, BuiltInChoicesSetOnlyTheFunctionCode)
{
    Open();
    tagMACROKEY kept = model.Working().Group[0].MacroKey[1];
    kept.AdvFunc = 3;
    kept.KeyNumber = 7;
    kept.KeyInfo[0] = 0x42;
    wcscpy(kept.MacroName, L"Keep");
    wcscpy(kept.Path, L"C:\\keep.exe");
    model.SetMacroKey(1, kept);
    const tagMACROKEY& key = model.Working().Group[0].MacroKey[1];
    const struct {
        LPARAM choice;
        int func;
    } cases[] = {{Choice(14, 5), 5}, {Choice(15, 2), 2}, {Choice(16, 13), 13}, {Choice(0, 0), 0}};
    for (const auto& c : cases) {
        const tagMACROKEY before = key;
        Click(K().FunctionLabels[1]);
        ASSERT_NE(KeyMenu(), nullptr);
        PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, c.choice);
        testsupport::PumpPending();
        EXPECT_EQ(key.ButtonFunc, c.func);
        EXPECT_TRUE(SameApartFromFunction(key, before)) << c.func;
        EXPECT_EQ(K().FunctionLabels[1].GetText(), L"Func" + std::to_wstring(c.func));
        EXPECT_EQ(KeyMenu(), nullptr);
        EXPECT_EQ(KeyMenuLabel(), -1);
        EXPECT_TRUE(HoverLights());
    }
    // Without an open menu, or on another page, a choice changes nothing.
    PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, Choice(14, 6));
    testsupport::PumpPending();
    EXPECT_EQ(key.ButtonFunc, 0);
    Click(K().FunctionLabels[1]);
    Click(C().Tabs[1]);
    PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, Choice(14, 6));
    testsupport::PumpPending();
    EXPECT_EQ(key.ButtonFunc, 0);
}

TEST_F(KeyFlowTest, ProgramItemStoresTheChosenFileAndCancelKeepsTheKey)
{
    Open();
    const tagMACROKEY& key = model.Working().Group[0].MacroKey[0];
    const tagMACROKEY before = key;
    const std::wstring label = K().FunctionLabels[0].GetText();
    const std::wstring run = program.File(L"Run.exe");
    testsupport::WriteFileBytes(run, "MZ");
    wchar_t programFiles[MAX_PATH] = {};
    ExpandEnvironmentStringsW(L"%ProgramFiles%", programFiles, MAX_PATH);
    for (const std::wstring& answer : {std::wstring(), run}) {
        Click(K().FunctionLabels[0]);
        std::wstring folder;
        ScriptDialogs(
            [&] {
                PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, Choice(18, 0));
                testsupport::PumpPending();
            },
            {[&](HWND hwnd) { folder = FileDialogAnswer(answer)(hwnd); }});
        EXPECT_EQ(lstrcmpiW(folder.c_str(), programFiles), 0) << folder;
        if (answer.empty()) {
            EXPECT_EQ(std::memcmp(&key, &before, sizeof key), 0) << "cancel changes nothing";
            EXPECT_EQ(K().FunctionLabels[0].GetText(), label);
        } else {
            EXPECT_EQ(key.ButtonFunc, 18);
            EXPECT_EQ(lstrcmpiW(key.Path, run.c_str()), 0) << key.Path;
            EXPECT_EQ(K().FunctionLabels[0].GetText(), L"Run");
        }
        EXPECT_TRUE(HoverLights());
    }
}

TEST_F(KeyFlowTest, MacroItemStoresTheMacroItsCountAndTheDriverHostForm)
{
    const int a = KeyCodeFromVirtualKey('A');
    // Press A, 100 ms, release A.
    WriteMacro(data.File(L"Macros\\Combo.ini"), {1, static_cast<uint8_t>(a), 2, 0xFF, 0, static_cast<uint8_t>(a)});
    Open();
    const struct {
        bool countless;
        int advFunc;
    } cases[] = {{false, 5}, {true, 0}};
    for (const auto& c : cases) {
        tagMACROKEY withPath = model.Working().Group[0].MacroKey[3];
        wcscpy(withPath.Path, L"C:\\keep.exe");
        model.SetMacroKey(3, withPath);
        const tagMACROKEY& key = model.Working().Group[0].MacroKey[3];
        Click(K().FunctionLabels[3]);
        ScriptDialogs(
            [&] {
                PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, Choice(17, 0));
                testsupport::PumpPending();
            },
            {[&](HWND hwnd) {
                auto* dialog = DialogObject<CLoadMacro>(hwnd);
                ASSERT_NE(dialog, nullptr);
                // As the drop-down reports a choice.
                SendMessageW(hwnd, WM_MACRONAME_SELECT, 0, 0);
                if (c.countless) {
                    dlgtest::Click(hwnd, dialog->CountlessButton().Hwnd());
                } else {
                    SendMessageW(dialog->CountField(), EM_SETSEL, 0, -1);
                    SendMessageW(dialog->CountField(), WM_CHAR, '5', 1);
                }
                PostClick(hwnd, dialog->OkButton().Hwnd());
            }});
        EXPECT_EQ(key.ButtonFunc, 17);
        EXPECT_EQ(key.AdvFunc, c.advFunc);
        EXPECT_STREQ(key.MacroName, L"Combo");
        EXPECT_EQ(key.KeyNumber, 3);
        const uint8_t info[] = {0x02, 0x04, 0x80, 0x04, 0, 0};
        EXPECT_EQ(std::memcmp(key.KeyInfo, info, sizeof info), 0);
        EXPECT_STREQ(key.Path, L"C:\\keep.exe");
        EXPECT_EQ(K().FunctionLabels[3].GetText(), L"Combo");
    }
}

} // namespace apptest
