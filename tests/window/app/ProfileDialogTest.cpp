// Export and import through the platform's real file dialogs, answered by a
// helper thread as a user would: type the file name, press OK.
#include <gtest/gtest.h>

#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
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
        OwnedDialogAnswerer answer(Hwnd(), FileDialogAnswer(file));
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
