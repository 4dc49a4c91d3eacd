// The macro page's commands on whole macros: rename (the keys that play it
// follow as an unapplied edit), duplicate, and the questions before unsaved
// edits are left, with the name's mark for them.
#include <gtest/gtest.h>

#include <cwchar>

#include "MacroPageFixture.h"
#include "app/model/EditModel.h"
#include "app/pages/MacroKeyLabel.h"
#include "model/FileVersions.h"
#include "model/ModelConstants.h"

namespace apptest {
namespace {

constexpr wchar_t kMarked[] = L" \u2022";

class MacroLibraryTest : public MacroEditorTest {
protected:
    static RECT LibraryRect(int k) { return {10 + 60 * (k - 17), 460, 60 + 60 * (k - 17), 480}; }
    void OpenLibrary()
    {
        const std::wstring ini = program.File(L"skins\\skin_macro.ini");
        for (int k = 17; k <= 18; ++k)
            testsupport::WriteIniText(
                ini, L"BUTTONPOS", std::to_wstring(k).c_str(),
                (L"L," + std::to_wstring(LibraryRect(k).left) + L",460,50,20,L" + std::to_wstring(k) + L",FALSE")
                    .c_str());
        OpenEditor();
    }
    const CBitmapBtn& Rename() const { return Found(LibraryRect(17)); }
    const CBitmapBtn& Duplicate() const { return Found(LibraryRect(18)); }
    void PlayMacro(int group, int k, const wchar_t* name)
    {
        tagMACROKEY key = model.Working().Group[group].MacroKey[k];
        key.ButtonFunc = kButtonFuncMacro;
        std::fill(std::begin(key.MacroName), std::end(key.MacroName), L'\0');
        wcscpy(key.MacroName, name);
        model.Perform({EditKind::MacroKey, group, k, key});
        model.Save([](const tagCONFIGDATA& working, tagCONFIGDATA& saved) { saved = working; });
    }
    std::wstring KeyMacro(const tagCONFIGDATA& cfg, int group, int k) const
    {
        return cfg.Group[group].MacroKey[k].MacroName;
    }
    bool Exists(const wchar_t* name) const
    {
        return GetFileAttributesW(MacroFile(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Answers the unsaved-macro question with one of its buttons.
    static std::function<void(HWND)> Settle(const CBitmapBtn& (CWarningDlg::*button)() const)
    {
        return [button](HWND hwnd) {
            auto* warning = DialogObject<CWarningDlg>(hwnd);
            ASSERT_NE(warning, nullptr);
            ASSERT_NE(warning->ThirdButton().Hwnd(), nullptr) << "the three-answer question";
            PostClick(hwnd, (warning->*button)().Hwnd());
        };
    }
    static void CancelDialog(HWND hwnd) { PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0); }
    // An edit that leaves the macro unsaved: its first key deleted, press
    // and release.
    void EditShown()
    {
        SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 0, 0);
        SetFocus(M().EventList.Hwnd());
        Press(VK_DELETE);
    }

    const uint8_t a = static_cast<uint8_t>(KeyCodeFromVirtualKey('A'));
    const uint8_t b = static_cast<uint8_t>(KeyCodeFromVirtualKey('B'));
};

TEST_F(MacroLibraryTest, RenameMovesTheFileAndTheKeysThatPlayItFollowUntilApply)
{
    OpenLibrary();
    PlayMacro(0, 0, L"Jump");
    PlayMacro(1, 2, L"Jump");
    PlayMacro(0, 1, L"Other");
    WriteMacro(data.File(L"Macros\\Other.ini"), {1, b, 0, b});
    Load(L"Jump", {1, a, 0, a});

    // A taken name is refused and asked again with what was typed; a
    // cancel then changes nothing.
    std::wstring said;
    ScriptDialogs([&] { Click(Rename()); },
                  {[](HWND hwnd) { TypeNewName(hwnd, L"other"); }, AnswerWarning(true, &said), CancelDialog});
    EXPECT_EQ(said, L"Name exists") << "the skin's warning for a taken name";
    EXPECT_TRUE(Exists(L"Jump") && Exists(L"Other"));
    EXPECT_FALSE(model.HasUnapplied());

    ScriptDialogs([&] { Click(Rename()); }, {[](HWND hwnd) { TypeNewName(hwnd, L"Leap"); }});
    EXPECT_FALSE(Exists(L"Jump"));
    EXPECT_EQ(MacroCount(L"Leap"), 2);
    EXPECT_EQ(ListVersions(MacroVersionFolder(), L"Jump.ini").size(), 1u) << "the old name can come back";
    EXPECT_EQ(M().MacroName.GetText(), L"Leap");
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a)}));
    for (auto [g, k] : {std::pair{0, 0}, {1, 2}}) {
        EXPECT_EQ(KeyMacro(model.Working(), g, k), L"Leap");
        EXPECT_EQ(KeyMacro(model.Saved(), g, k), L"Jump") << "an unapplied edit";
    }
    EXPECT_EQ(KeyMacro(model.Working(), 0, 1), L"Other");
    EXPECT_TRUE(IsWindowEnabled(C().Apply.Hwnd()));

    // Undone, the keys name the old file again, which the key page flags.
    SetFocus(Hwnd());
    Press('Z', true);
    EXPECT_EQ(KeyMacro(model.Working(), 1, 2), L"Jump");
    Click(C().Tabs[0]);
    EXPECT_EQ(K().FunctionLabels[0].GetText(), std::wstring(L"Jump") + kMissingMacroMark);
    SetFocus(Hwnd());
    Press('Y', true);
    Click(C().Apply);
    EXPECT_EQ(KeyMacro(model.Saved(), 0, 0), L"Leap");
    EXPECT_EQ(KeyMacro(model.Saved(), 1, 2), L"Leap");
    EXPECT_NE(model.Saved().Group[0].MacroKey[0].KeyNumber, 0) << "converted from the renamed file";
    EXPECT_FALSE(model.HasUnapplied());
}

TEST_F(MacroLibraryTest, DuplicateCopiesTheShownMacroUnderAFreeNameAndShowsTheCopy)
{
    OpenLibrary();
    WriteMacro(data.File(L"Macros\\Jump (2).ini"), {1, b, 0, b});
    Load(L"Jump", {1, a, 0, a, 1, b, 0, b});
    EditShown();
    ASSERT_EQ(M().MacroName.GetText(), std::wstring(L"Jump") + kMarked);

    // Unsaved edits are asked about first: keep editing copies nothing.
    ScriptDialogs([&] { Click(Duplicate()); }, {Settle(&CWarningDlg::CancelButton)});
    EXPECT_FALSE(Exists(L"Jump (3)"));
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(b), Up(b)}));

    // Discarded, the copy is of the file.
    ScriptDialogs([&] { Click(Duplicate()); }, {Settle(&CWarningDlg::ThirdButton)});
    EXPECT_EQ(M().MacroName.GetText(), L"Jump (3)");
    EXPECT_EQ(MacroEvents(L"Jump (3)"), MacroEvents(L"Jump"));
    EXPECT_EQ(MacroCount(L"Jump (3)"), 4);
    EXPECT_EQ(Lines(), (std::vector<tagLISTLINE>{Down(a), Up(a), Down(b), Up(b)}));
    EXPECT_EQ(MacroCount(L"Jump (2)"), 2) << "the macro of the taken name is left alone";
    EXPECT_NE(MacroEvents(L"Jump (2)"), MacroEvents(L"Jump"));
}

TEST_F(MacroLibraryTest, NewMacroAsksBeforeUnsavedEditsAreSavedOrDropped)
{
    OpenLibrary();
    Load(L"Alpha", {1, a, 0, a, 1, b, 0, b});
    EXPECT_EQ(M().MacroName.GetText(), L"Alpha") << "nothing unsaved, no mark";
    EditShown();
    EXPECT_EQ(M().MacroName.GetText(), std::wstring(L"Alpha") + kMarked);
    EXPECT_EQ(M().MacroName.GetAccessibleName(), L"Alpha (unsaved edits)");

    ScriptDialogs([&] { Click(M().SaveMacro); }, {Settle(&CWarningDlg::CancelButton)});
    EXPECT_EQ(MacroCount(L"Alpha"), 4) << "keep editing writes nothing";
    EXPECT_EQ(Lines().size(), 2u);
    // Delete says that the edits go with the macro.
    std::wstring players, question;
    ScriptDialogs([&] { Click(M().DeleteMacro); }, {AnswerWarning(false, &players, &question)});
    EXPECT_EQ(question, L"Delete \"Alpha\" and its unsaved edits?");
    EXPECT_EQ(players, L"No key plays it.");
    EXPECT_EQ(MacroCount(L"Alpha"), 4);

    // Dropped, then the new macro cancelled: the page shows the file again.
    ScriptDialogs([&] { Click(M().SaveMacro); }, {Settle(&CWarningDlg::ThirdButton), CancelDialog});
    EXPECT_EQ(MacroCount(L"Alpha"), 4);
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_EQ(M().MacroName.GetText(), L"Alpha");

    EditShown();
    ScriptDialogs([&] { Click(M().SaveMacro); },
                  {Settle(&CWarningDlg::OkButton), [](HWND hwnd) { TypeNewName(hwnd, L"Beta"); }});
    EXPECT_EQ(MacroCount(L"Alpha"), 2) << "saved";
    EXPECT_EQ(M().MacroName.GetText(), L"Beta");
    EXPECT_TRUE(Lines().empty());

    // Apply saves the macro shown, and the mark goes.
    Load(L"Gamma", {1, a, 0, a, 1, b, 0, b});
    EditShown();
    Click(C().Apply);
    EXPECT_EQ(M().MacroName.GetText(), L"Gamma");
    EXPECT_EQ(MacroCount(L"Gamma"), 2);
}

TEST_F(MacroLibraryTest, ADialogOverThePageKeepsTheEventListInSight)
{
    // A warning taller than the list's distance from the window's top: at
    // the window's corner it would cover the list's first lines.
    WriteBmp(program.File(L"skins\\warn_main.bmp"), 320, 150, [](int, int) { return RGB(30, 30, 90); });
    OpenLibrary();
    Load(L"Jump", {1, a, 0, a});
    const auto dialogRect = [&](const CWindow& button) {
        RECT at = {};
        ScriptDialogs([&] { Click(button); }, {[&](HWND hwnd) {
                          GetWindowRect(hwnd, &at);
                          PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                      }});
        return at;
    };
    RECT list;
    GetWindowRect(M().EventList.Hwnd(), &list);
    RECT overlap;
    const RECT onTheMacroPage = dialogRect(M().DeleteMacro);
    EXPECT_FALSE(IntersectRect(&overlap, &onTheMacroPage, &list))
        << onTheMacroPage.left << "," << onTheMacroPage.top << " " << onTheMacroPage.right << ","
        << onTheMacroPage.bottom;
    EXPECT_TRUE(Exists(L"Jump"));

    // Elsewhere the dialogs open at the window's corner, as before.
    Click(C().Tabs[2]);
    RECT frame;
    GetWindowRect(Hwnd(), &frame);
    const RECT onTheProfilePage = dialogRect(C().RestoreDefaults);
    EXPECT_EQ(onTheProfilePage.top, frame.top);
}

} // namespace
} // namespace apptest
