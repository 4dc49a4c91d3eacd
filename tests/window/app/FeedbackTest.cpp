// What the main window says and asks: Apply's state, the marks of unapplied
// edits, the status line, the close question, help without a viewer, the
// profile dialogs' folder and name, and the colour picker under a drag.
#include <gtest/gtest.h>

#include <array>

#include "IniFixtures.h"
#include "MainWindowFixture.h"

#include <commdlg.h>
#include <dlgs.h>

#include "inputdlg/InputDlgConstants.h"
#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
#include "model/ProfileFile.h"

using namespace apptest;
using testsupport::PumpPending;

namespace {

// A driver host that is not running.
class AbsentHostLink : public IDriverHostLink {
public:
    HWND FindDriverHost() override { return nullptr; }
    void PostConfigChanged(HWND) override { ++posts; }
    int posts = 0;
};

class FeedbackTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The fixture skin with the optional status line.
        testsupport::WriteIniText(program.Path() + L"skins\\skin_main.ini", L"TEXTPOS", L"2",
                                  L"Status,10,466,780,12,,FALSE");
    }
    std::wstring Status() const { return C().StatusLine->GetText(); }
    bool ApplyEnabled() const { return IsWindowEnabled(C().Apply.Hwnd()) != FALSE; }
    bool Marked(const CBitmapBtn& button) const { return button.GetText().find(L"\u2022") != std::wstring::npos; }
};

} // namespace

TEST_F(FeedbackTest, ApplyIsEnabledExactlyWhileSomethingDiffersAndTheMarksShowWhere)
{
    RecordingHostLink host;
    Open(&host);
    EXPECT_FALSE(ApplyEnabled()) << "nothing differs at start";
    for (const CBitmapBtn& tab : C().Tabs)
        EXPECT_FALSE(Marked(tab));
    for (const CBitmapBtn& group : C().GroupButtons)
        EXPECT_FALSE(Marked(group));

    // The lighting of group 1 changes while group 1 is current.
    Click(C().GroupButtons[1]);
    Click(C().Tabs[3]);
    Click(L().Swatches[5]);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(Marked(C().Tabs[3])) << "the lighting page holds the edit";
    EXPECT_FALSE(Marked(C().Tabs[0]));
    EXPECT_TRUE(Marked(C().GroupButtons[1]));
    EXPECT_FALSE(Marked(C().GroupButtons[0]));
    EXPECT_FALSE(Marked(C().GroupButtons[2]));
    EXPECT_EQ(C().Tabs[3].GetAccessibleName().find(L"not applied") != std::wstring::npos, true);

    Click(C().Apply);
    EXPECT_FALSE(ApplyEnabled()) << "after an apply nothing differs";
    EXPECT_FALSE(Marked(C().Tabs[3]));
    EXPECT_FALSE(Marked(C().GroupButtons[1]));
    EXPECT_EQ(C().Tabs[3].GetText(), L"Tab12") << "the mark is taken off the caption";

    // A driver-host reload that changes nothing the user did keeps Apply
    // as it is; one that brings a new group makes the group differ.
    WriteIniInt(ConfigPath(), L"Setting", L"Profile", 2);
    SendMessageW(Hwnd(), WM_CFG_PROFILE_CHANGED, 0, 0);
    PumpPending();
    EXPECT_EQ(ApplyEnabled(), model.Working().Profile != model.Saved().Profile);
}

TEST_F(FeedbackTest, StatusLineSaysWhetherTheKeyboardGotTheSettingsAndClearsAtTheNextEdit)
{
    {
        RecordingHostLink host;
        Open(&host);
        Click(C().GroupButtons[2]);
        EXPECT_EQ(Status(), L"");
        Click(C().Apply);
        EXPECT_EQ(Status(), L"Saved \u2014 the keyboard has the new settings");
        EXPECT_EQ(host.posts, 1);
        Click(C().GroupButtons[0]);
        EXPECT_EQ(Status(), L"") << "the next edit clears it";
        dlg.reset();
    }
    AbsentHostLink absent;
    Open(&absent);
    Click(C().GroupButtons[1]);
    SendMessageW(Hwnd(), WM_KEYDOWN, 0, 0); // a message that edits nothing keeps the status
    Click(C().Apply);
    EXPECT_EQ(Status(), L"Saved \u2014 the keyboard service is not running; it reads the settings when it starts");
    EXPECT_EQ(ReadIniInt(ConfigPath(), L"Setting", L"Profile", -1), 1);
    // Ctrl+S with nothing to save answers too, and saves nothing.
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {Hwnd(), WM_KEYDOWN, 'S', 0, 0, {}};
    EXPECT_TRUE(CWindow::PreTranslateChain(&msg));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_NE(Status().find(L"Nothing to save"), std::wstring::npos);
    EXPECT_EQ(absent.posts, 0);
}

TEST_F(FeedbackTest, AFailedSaveSaysWhyClaimsNothingAndOkKeepsTheWindowOpen)
{
    RecordingHostLink host;
    Open(&host);
    // config.ini cannot be replaced: a folder stands in its place.
    DeleteFileW(ConfigPath().c_str());
    ASSERT_TRUE(CreateDirectoryW(ConfigPath().c_str(), nullptr));
    Click(C().GroupButtons[2]);
    Click(C().Apply);
    EXPECT_EQ(Status().rfind(L"Could not save: ", 0), 0u) << testing::PrintToString(Status());
    EXPECT_GT(Status().size(), wcslen(L"Could not save: "));
    EXPECT_EQ(model.Saved().Profile, 0) << "nothing is recorded as saved";
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(host.posts, 0);
    Click(C().Ok);
    ASSERT_NE(dlg->Hwnd(), nullptr) << "OK keeps every edit when it could not save";
    EXPECT_EQ(model.Working().Profile, 2);
    RemoveDirectoryW(ConfigPath().c_str());
}

TEST_F(FeedbackTest, ClosingWithUnappliedEditsAsksNamingThemAndEachAnswerDoesWhatItSays)
{
    RecordingHostLink host;
    Open(&host);
    const std::string before = ConfigBytes();
    // Without edits nothing is asked.
    Click(C().GroupButtons[0]);
    Click(C().Tabs[2]);
    Click(G().WinKeys[1]);
    ASSERT_TRUE(ApplyEnabled());

    struct Way {
        const char* Name;
        std::function<void()> Close;
    } const ways[] = {
        {"close button", [&] { Click(C().Close); }},
        {"cancel button", [&] { Click(C().Cancel); }},
        {"task bar close",
         [&] {
             PostMessageW(Hwnd(), WM_CLOSE, 0, 0);
             PumpPending();
         }},
    };
    for (const Way& way : ways) {
        OwnedDialogAnswerer keep(Hwnd(), ReadThenClick(&kWarnCancel));
        way.Close();
        ASSERT_TRUE(keep.Answered()) << way.Name;
        for (const wchar_t* text : {L"Apply the changes before closing?\n", L"Profile 2: Windows-key lock\n",
                                    L"Apply and close\n", L"Discard and close\n", L"Keep editing\n"})
            EXPECT_NE(keep.Folder().find(text), std::wstring::npos)
                << way.Name << ": " << testing::PrintToString(keep.Folder());
        ASSERT_NE(dlg->Hwnd(), nullptr) << way.Name << ": keep editing keeps the window";
        EXPECT_NE(model.Working().Group[1].WinKey, model.Saved().Group[1].WinKey) << way.Name << ": and the edit";
    }
    {
        OwnedDialogAnswerer discard(Hwnd(), ReadThenClick(&kWarnThird));
        Click(C().Close);
        EXPECT_TRUE(discard.Answered());
    }
    EXPECT_EQ(dlg->Hwnd(), nullptr) << "discard and close";
    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_EQ(host.posts, 0);

    // Apply and close saves the edit as OK would, and closes.
    Open(&host);
    Click(C().Tabs[2]);
    Click(G().WinKeys[1]);
    const int32_t edited = model.Working().Group[1].WinKey;
    {
        OwnedDialogAnswerer apply(Hwnd(), ReadThenClick(&kWarnOk));
        Click(C().Cancel);
        EXPECT_TRUE(apply.Answered());
    }
    EXPECT_EQ(dlg->Hwnd(), nullptr);
    EXPECT_EQ(host.posts, 1);
    tagCONFIGDATA stored;
    ReadConfigIni(stored, ConfigPath());
    EXPECT_EQ(stored.Group[1].WinKey, edited);

    // Nothing unapplied: the close button closes at once.
    Open(&host);
    Click(C().Close);
    EXPECT_EQ(dlg->Hwnd(), nullptr);
}

TEST_F(FeedbackTest, TheSkinsCloseQuestionIsUsedWhenItHasOne)
{
    testsupport::WriteIniText(program.Path() + L"skins\\skin_warn.ini", L"WARNSTRING",
                              std::to_wstring(WARN_TEXT_CLOSE_QUESTION).c_str(), L"Drop the edits?");
    Open();
    Click(C().GroupButtons[1]);
    OwnedDialogAnswerer keep(Hwnd(), ReadThenClick(&kWarnCancel));
    Click(C().Cancel);
    ASSERT_TRUE(keep.Answered());
    EXPECT_NE(keep.Folder().find(L"Drop the edits?"), std::wstring::npos);
    EXPECT_NE(dlg->Hwnd(), nullptr);
}

TEST_F(FeedbackTest, RestoreDefaultsNamesTheProfileItResets)
{
    testsupport::WriteIniText(program.Path() + L"skins\\skin_warn.ini", L"WARNSTRING", L"2", L"Reset this profile?");
    Open();
    Click(C().GroupButtons[2]);
    OwnedDialogAnswerer no(Hwnd(), ReadThenClick(&kWarnCancel));
    Click(C().RestoreDefaults);
    ASSERT_TRUE(no.Answered());
    EXPECT_NE(no.Folder().find(L"Reset Profile 3?"), std::wstring::npos) << testing::PrintToString(no.Folder());
}

// The text on the clipboard, or "" when it holds none.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

TEST_F(FeedbackTest, HelpWithoutAPageOrViewerShowsTheWholePathWrappedAndCtrlCCopiesIt)
{
    Open();
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    const std::wstring page = HelpPagePath(module);
    ASSERT_FALSE(testsupport::FileExists(page)) << "the test needs a program folder without the help page";
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    // Ctrl is held while the message runs, as the thread's key state shows
    // it; C is pressed on the focused control from outside.
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    std::wstring copied;
    LRESULT lines = 0;
    LONG style = 0;
    OwnedDialogAnswerer seen(Hwnd(), [&](HWND box) {
        std::wstring texts;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            texts += WindowText(child) + L"\n";
            if (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE) {
                style = GetWindowLongW(child, GWL_STYLE);
                lines = SendMessageW(child, EM_GETLINECOUNT, 0, 0);
            }
        }
        HWND focus = GetDlgItem(box, IDOK);
        PostMessageW(focus, WM_KEYDOWN, 'C', 0);
        const DWORD start = GetTickCount();
        while ((copied = ClipboardText()).empty() && GetTickCount() - start < 5000)
            Sleep(20); // the clipboard tells no one when it is filled
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return texts;
    });
    Click(C().Help);
    SetKeyboardState(std::array<BYTE, 256>{}.data());
    ASSERT_TRUE(seen.Answered()) << "a message answers";
    EXPECT_NE(seen.Folder().find(page), std::wstring::npos) << testing::PrintToString(seen.Folder());
    EXPECT_GT(lines, 1);
    EXPECT_EQ(style & ES_AUTOHSCROLL, 0) << "long lines wrap instead of running out of sight";
    EXPECT_NE(copied.find(page), std::wstring::npos) << testing::PrintToString(copied);
    EXPECT_NE(dlg->Hwnd(), nullptr);
}

TEST_F(FeedbackTest, ProfileDialogsStartInAProfilesFolderMadeForThemAndExportProposesAName)
{
    Open();
    const std::wstring folder = ProfileFolder();
    ASSERT_FALSE(testsupport::FileExists(folder)) << "a fresh data folder has none";
    Click(C().GroupButtons[1]);
    std::wstring proposed;
    {
        OwnedDialogAnswerer answer(Hwnd(), [&proposed](HWND dlg) {
            wchar_t name[MAX_PATH] = {};
            GetDlgItemTextW(dlg, cmb13, name, MAX_PATH);
            if (!name[0])
                GetDlgItemTextW(dlg, edt1, name, MAX_PATH);
            proposed = name;
            return FileDialogAnswer(L"")(dlg);
        });
        Click(C().Export);
        ASSERT_TRUE(answer.Answered());
        std::wstring opened = answer.Folder();
        if (!opened.empty() && opened.back() != L'\\')
            opened += L'\\';
        EXPECT_EQ(_wcsicmp(opened.c_str(), folder.c_str()), 0) << testing::PrintToString(opened);
    }
    EXPECT_EQ(proposed, L"Profile 2.ini");
    EXPECT_EQ(Status(), L"") << "a cancelled export says nothing";

    const std::wstring file = folder + L"Profile 2.ini";
    {
        OwnedDialogAnswerer answer(Hwnd(), FileDialogAnswer(file));
        Click(C().Export);
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_TRUE(testsupport::FileExists(file));
    EXPECT_EQ(Status(), L"Exported Profile 2 to " + file);
    {
        OwnedDialogAnswerer answer(Hwnd(), InTurn(Hwnd(), {FileDialogAnswer(file), ClickAt(kWarnOk)}));
        Click(C().Import);
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_NE(Status().find(file), std::wstring::npos);
    EXPECT_NE(Status().find(L"Profile 2"), std::wstring::npos);
}

TEST_F(FeedbackTest, PickerDragPicksContinuouslyMarksThePointAndLeavesTheWindowWhereItWas)
{
    Open();
    Click(C().Tabs[3]);
    RECT before;
    GetWindowRect(Hwnd(), &before);
    const int y = (kPicker.top + kPicker.bottom) / 2;
    const int leftX = kPicker.left + 10;
    const int rightX = kPicker.right - 10;
    SendMessageW(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(leftX, y));
    EXPECT_EQ(GetCapture(), Hwnd()) << "the picker keeps the mouse";
    EXPECT_EQ(model.Working().Group[0].LedColor, 0u) << "the black half";
    SendMessageW(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rightX, y));
    EXPECT_EQ(model.Working().Group[0].LedColor, static_cast<uint32_t>(kPickerRight)) << "picked while dragging";
    // Past the picker's edge its nearest point is taken.
    SendMessageW(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(leftX - 200, y));
    EXPECT_EQ(model.Working().Group[0].LedColor, 0u);
    SendMessageW(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rightX, y));
    SendMessageW(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(rightX, y));
    EXPECT_NE(GetCapture(), Hwnd());
    PumpPending();
    // Moves after the release pick nothing.
    SendMessageW(Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(leftX, y));
    EXPECT_EQ(model.Working().Group[0].LedColor, static_cast<uint32_t>(kPickerRight));
    RECT after;
    GetWindowRect(Hwnd(), &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    // The mark: the picked point's ring shows over the sheet.
    Settle();
    EXPECT_NE(WaitForPixel(rightX + 5, y, RGB(255, 255, 255)), kPickerRight) << "a ring around the picked point";
    EXPECT_EQ(L().ColorEdits[1].Hwnd() ? WindowText(L().ColorEdits[1].Hwnd()) : L"", L"200");
}
