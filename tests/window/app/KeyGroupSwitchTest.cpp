// The driver host switches the group while a key dialog is open: the value
// chosen goes to the group the page shows when the dialog ends.
#include <gtest/gtest.h>

#include "DialogFixtures.h"
#include "model/IniAccess.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "inputdlg/DlgWithOneButton.h"

namespace apptest {

using dlgtest::DialogObject;
using dlgtest::PostClick;
using dlgtest::ScriptDialogs;

TEST_F(KeyFlowTest, AKeyChosenWhileTheDriverHostSwitchesTheGroupGoesToTheNewGroup)
{
    Open();
    const int a = KeyCodeFromVirtualKey('A');
    const struct {
        const char* What;
        int Position;
        int To; // the group the driver host switches to
    } cases[] = {{"key 1", 0, 1}, {"Enter key", 70, 2}};
    for (const auto& c : cases) {
        const int from = model.Working().Profile;
        const int oldValue = model.Working().Group[from].Key[c.Position];
        ScriptDialogs([&] { PressKey(c.Position); }, {[&](HWND hwnd) {
                          auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dialog, nullptr);
                          WriteIniInt(ConfigPath(), L"Setting", L"Profile", c.To);
                          SendMessageW(Hwnd(), WM_CFG_PROFILE_CHANGED, 0, 0);
                          PostMessageW(hwnd, WM_USER + 10, 'A', 0);
                          PostClick(hwnd, dialog->OkButton().Hwnd());
                      }});
        ASSERT_EQ(model.Working().Profile, c.To) << c.What;
        EXPECT_EQ(model.Working().Group[c.To].Key[c.Position], a) << c.What << ": stored in the group shown";
        EXPECT_EQ(model.Working().Group[from].Key[c.Position], oldValue) << c.What << ": the old group keeps its key";
    }
}

} // namespace apptest
