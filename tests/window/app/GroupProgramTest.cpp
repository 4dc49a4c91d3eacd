// The group page's program column: its right-click menu chooses a program
// or removes the link.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DialogFixtures.h"
#include "model/ConfigRecord.h"
#include "MainWindowFixture.h"

using namespace apptest;
using dlgtest::ScriptDialogs;

namespace {

std::vector<std::wstring> MenuTexts()
{
    std::vector<std::wstring> texts;
    const CBmpMenuItemList& items = BmpMenuItems();
    for (int i = 0; i < items.Count(); ++i)
        texts.push_back(items[i].szText);
    return texts;
}

} // namespace

TEST_F(MainWindowTest, RightClickOnAProgramColumnChoosesOrRemovesItsLink)
{
    Open();
    testsupport::WriteFileBytes(data.File(L"other.exe"), "MZ");
    model.SetProgramLink(1, L"game.exe");
    Click(C().Tabs[2]);
    const auto rightClick = [&](int x, int y) {
        SendMessageW(Hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
        SendMessageW(Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(x, y));
        testsupport::PumpPending();
    };
    const auto choose = [&](int item) {
        PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, static_cast<LPARAM>(item) << 16);
        testsupport::PumpPending();
    };
    const auto app = [&](int g) { return GetStringField(model.Working().Group[g].App); };

    rightClick(100, 240); // row 1's name, not its program column
    EXPECT_EQ(FindKeyMenu(Hwnd()), nullptr);

    // A row without a link has nothing to remove.
    const tagCONFIGDATA before = model.Working();
    rightClick(300, 215);
    ASSERT_NE(FindKeyMenu(Hwnd()), nullptr);
    EXPECT_EQ(MenuTexts(), (std::vector<std::wstring>{L"Choose\u2026", L"Remove link"}));
    choose(2);
    EXPECT_EQ(FindKeyMenu(Hwnd()), nullptr);
    EXPECT_EQ(memcmp(&before, &model.Working(), sizeof before), 0);
    rightClick(300, 215);
    ASSERT_NE(FindKeyMenu(Hwnd()), nullptr);
    Click(C().Tabs[0]);
    EXPECT_EQ(FindKeyMenu(Hwnd()), nullptr) << "a command closes the menu";

    // Escape on the menu itself closes it, though the key page (built
    // first) sees the menu's message first.
    Click(C().Tabs[2]);
    rightClick(300, 215);
    const CBmpMenu* menu = FindKeyMenu(Hwnd());
    ASSERT_NE(menu, nullptr);
    MSG escape = {menu->Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(CWindow::PreTranslateChain(&escape));
    testsupport::PumpPending();
    EXPECT_EQ(FindKeyMenu(Hwnd()), nullptr);

    Click(C().Tabs[2]);
    rightClick(300, 240);
    ASSERT_NE(FindKeyMenu(Hwnd()), nullptr);
    EXPECT_EQ(MenuTexts(), (std::vector<std::wstring>{L"Choose\u2026", L"Remove link"}));
    choose(2);
    EXPECT_EQ(FindKeyMenu(Hwnd()), nullptr);
    EXPECT_EQ(app(1), L"");
    EXPECT_EQ(model.Working().Group[1].App[kAppLength - 1], L'\0');

    // The menu is shown when the file dialog opens: the script waits for
    // the dialog that is new.
    rightClick(300, 240);
    ScriptDialogs([&] { choose(1); }, {FileDialogAnswer(data.File(L"other.exe"))});
    EXPECT_EQ(app(1), L"other.exe");
    EXPECT_EQ(app(0), L"");
    EXPECT_EQ(app(2), L"");
}
