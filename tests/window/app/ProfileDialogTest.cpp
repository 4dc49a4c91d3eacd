// Export and import through the platform's real file dialogs, answered by a
// helper thread as a user would: type the file name, press OK.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
#include "model/ProfileFile.h"
#include "MainWindowFixture.h"

using namespace apptest;

TEST_F(MainWindowTest, ExportFromOneGroupImportIntoAnotherThroughTheFileDialogs)
{
    CreateDirectoryW(data.File(L"Profiles").c_str(), nullptr);
    Open();
    Click(C().GroupButtons[1]);
    tagGROUPCONFIG g1 = model.Working().Group[1];
    g1.LedColor = 0x123456;
    g1.Key[5] = 44;
    SetStringField(g1.App, L"game.exe");
    model.ImportGroup(g1);
    const std::wstring file = data.File(L"Profiles\\mine.ini");
    {
        OwnedDialogAnswerer answer(Hwnd(), FileDialogAnswer(file));
        Click(C().Export);
        testsupport::PumpPending();
        ASSERT_TRUE(answer.Answered());
        std::wstring folder = answer.Folder();
        if (!folder.empty() && folder.back() != L'\\')
            folder += L'\\';
        EXPECT_EQ(_wcsicmp(folder.c_str(), data.File(L"Profiles\\").c_str()), 0) << "opens in the profile folder";
    }
    ASSERT_TRUE(testsupport::FileExists(file));
    EXPECT_EQ(ReadIniInt(file, L"GROUP", L"LedColor", -1), 0x123456);
    EXPECT_FALSE(testsupport::FileExists(ConfigPath())) << "export does not apply";

    Click(C().GroupButtons[2]);
    {
        OwnedDialogAnswerer cancel(Hwnd(), FileDialogAnswer(L""));
        const tagGROUPCONFIG before = model.Working().Group[2];
        Click(C().Import);
        ASSERT_TRUE(cancel.Answered());
        EXPECT_EQ(memcmp(&before, &model.Working().Group[2], sizeof before), 0) << "cancel changes nothing";
    }
    {
        OwnedDialogAnswerer answer(Hwnd(), InTurn(Hwnd(), {FileDialogAnswer(file), ClickAt(kWarnOk)}));
        Click(C().Import);
        ASSERT_TRUE(answer.Answered());
    }
    const tagGROUPCONFIG& g2 = model.Working().Group[2];
    EXPECT_EQ(g2.LedColor, 0x123456u);
    EXPECT_EQ(g2.Key[5], 44);
    EXPECT_EQ(GetStringField(g2.App), L"game.exe");
    EXPECT_TRUE(K().Keys[5].GetCheck()) << "the pages show the imported group";
    EXPECT_EQ(model.Working().Group[0].LedColor, DefaultLedColor(0));
}

TEST_F(MainWindowTest, DoubleClickOnAProgramColumnStoresTheChosenFileNameCutToTheField)
{
    Open();
    Click(C().Tabs[2]);
    const std::wstring longName = std::wstring(60, L'g') + L".exe";
    testsupport::WriteFileBytes(data.File(L"game.exe"), "MZ");
    testsupport::WriteFileBytes(data.File(longName), "MZ");
    const struct {
        std::wstring chosen; // empty: the dialog is cancelled
        std::wstring app;
    } cases[] = {
        {data.File(L"game.exe"), L"game.exe"},
        {data.File(longName), longName.substr(0, kAppLength - 1)},
        {L"", longName.substr(0, kAppLength - 1)},
    };
    for (const auto& c : cases) {
        OwnedDialogAnswerer answer(Hwnd(), FileDialogAnswer(c.chosen));
        SendMessageW(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(300, 240)); // row 1's program column
        ASSERT_TRUE(answer.Answered());
        EXPECT_EQ(GetStringField(model.Working().Group[1].App), c.app);
        EXPECT_EQ(GetStringField(model.Working().Group[0].App), L"");
    }
    // Outside the program columns a double-click opens nothing (a dialog
    // would hold this call in its modal loop) and changes nothing.
    SendMessageW(Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 240));
    EXPECT_EQ(GetStringField(model.Working().Group[1].App), longName.substr(0, kAppLength - 1));
}

namespace {

// Ctrl+Z as the window's message loop hands it on.
void PressUndo(HWND window)
{
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    keys['Z'] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {window, WM_KEYDOWN, 'Z', 0, 0, {}};
    EXPECT_TRUE(CWindow::PreTranslateChain(&msg));
    SetKeyboardState(std::array<BYTE, 256>{}.data());
    testsupport::PumpPending();
}

} // namespace

TEST_F(MainWindowTest, ImportAndRestoreDefaultsSayWhatTheyChangeAskAndCanBeUndone)
{
    Open();
    Click(C().GroupButtons[1]);
    const tagGROUPCONFIG before = model.Working().Group[1];
    tagGROUPCONFIG inFile = before;
    inFile.Key[3] = 44;
    inFile.LedColor ^= 0x10;
    CreateDirectoryW(data.File(L"Profiles").c_str(), nullptr);
    const std::wstring file = data.File(L"Profiles\\mine.ini");
    ASSERT_TRUE(WriteProfileFile(file, inFile, nullptr));
    const auto same = [](const tagGROUPCONFIG& a, const tagGROUPCONFIG& b) { return memcmp(&a, &b, sizeof a) == 0; };
    const std::wstring changes = L"Changes: 1 key \u00b7 Lighting";

    for (const POINT* answer : {&kWarnCancel, &kWarnOk}) {
        OwnedDialogAnswerer ask(Hwnd(), InTurn(Hwnd(), {FileDialogAnswer(file), ReadThenClick(answer)}));
        Click(C().Import);
        ASSERT_TRUE(ask.Answered());
        EXPECT_NE(ask.Folder().find(L"Import mine.ini into Profile 2?"), std::wstring::npos) << ask.Folder();
        EXPECT_NE(ask.Folder().find(changes), std::wstring::npos) << ask.Folder();
        EXPECT_TRUE(same(model.Working().Group[1], answer == &kWarnOk ? inFile : before));
    }
    EXPECT_TRUE(K().Keys[3].GetCheck());

    {
        OwnedDialogAnswerer ask(Hwnd(), ReadThenClick(&kWarnOk));
        Click(C().RestoreDefaults);
        ASSERT_TRUE(ask.Answered());
        // The start's programmable keys are not the factory's either.
        EXPECT_NE(ask.Folder().find(L"Changes: 1 key \u00b7 "), std::wstring::npos) << ask.Folder();
        EXPECT_NE(ask.Folder().find(L"Lighting"), std::wstring::npos) << ask.Folder();
    }
    EXPECT_EQ(model.Working().Group[1].Key[3], 0);
    EXPECT_FALSE(model.HasUnapplied()) << "restoring applies at once";

    PressUndo(Hwnd());
    EXPECT_TRUE(same(model.Working().Group[1], inFile)) << "the restore is taken back";
    EXPECT_TRUE(model.GroupDiffers(1)) << "and waits for Apply";
    EXPECT_TRUE(K().Keys[3].GetCheck());
    PressUndo(Hwnd());
    EXPECT_TRUE(same(model.Working().Group[1], before)) << "the import is taken back";
    EXPECT_FALSE(K().Keys[3].GetCheck());
}
