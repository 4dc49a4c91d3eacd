// The key page's key tester, driven by the hook library's messages.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "skin/CellGrid.h"
#include "IniFixtures.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"

namespace apptest {

namespace {

constexpr RECT kToggle = {750, 365, 870, 391};
constexpr LPARAM kReleased = 0x80;

class KeyTesterTest : public KeyFlowTest {
protected:
    void SetUp() override
    {
        KeyFlowTest::SetUp();
        const std::wstring skin = program.File(L"skins\\skin_main.ini");
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"40", L"TestKeys,750,365,120,26,Test keys,FALSE");
        testsupport::WriteIniText(skin, L"TEXTPOS", L"2", L"Status,10,466,780,12,,FALSE");
        // Caps Lock (position 11) sends Ctrl; S (position 12) is untouched.
        testsupport::WriteIniText(ConfigPath(), L"GROUP0", L"Key12", std::to_wstring(ctrl));
        Open();
    }
    const CBitmapBtn& Toggle() const { return ButtonAt(kToggle); }
    const CCellGrid& Grid() const { return *dynamic_cast<const CCellGrid*>(CWindow::FromHandle(K().Keys[0].Grid())); }
    std::wstring Status() const { return C().StatusLine->GetText(); }
    bool AnyLit() const
    {
        const CCellGrid& grid = Grid();
        for (int p = 0; p < grid.KeyCount(); ++p)
            if (grid.GetLit(p))
                return true;
        return false;
    }
    const int ctrl = KeyCodeFromVirtualKey(VK_LCONTROL);
};

} // namespace

TEST_F(KeyTesterTest, LightsTheKeyThatSendsWhatArrivesAndNamesBothOnTheStatusLine)
{
    Click(Toggle());
    ASSERT_TRUE(Toggle().GetCheck());
    const tagCONFIGDATA before = model.Working();

    const struct {
        UINT vk;
        int lit;
        std::wstring status;
    } cases[] = {
        {VK_LCONTROL, 11, L"Caps Lock arrived as " + KeyCodeName(ctrl)},
        {'S', 12, L"S arrived as S"},
    };
    for (const auto& c : cases) {
        HookKey(c.vk, 0);
        EXPECT_TRUE(Grid().GetLit(c.lit)) << c.lit;
        EXPECT_EQ(Status(), c.status);
        HookKey(c.vk, kReleased);
        EXPECT_FALSE(Grid().GetLit(c.lit)) << "lit while held only";
        EXPECT_EQ(Status(), c.status) << "the name stays after the release";
    }
    EXPECT_EQ(std::memcmp(&before, &model.Working(), sizeof before), 0) << "it assigns nothing";
    EXPECT_FALSE(IsWindowEnabled(C().Apply.Hwnd()));
}

TEST_F(KeyTesterTest, EndsWithEscapeTheToggleOrAPageSwitch)
{
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"Escape", [&] { HookKey(VK_ESCAPE, 0); }},
        {"the toggle", [&] { Click(Toggle()); }},
        {"a page switch", [&] { Click(C().Tabs[1]); }},
    };
    for (const auto& c : cases) {
        Click(C().Tabs[0]);
        Click(Toggle());
        ASSERT_TRUE(Toggle().GetCheck()) << c.what;
        HookKey('S', 0);
        ASSERT_TRUE(AnyLit()) << c.what;
        c.end();
        EXPECT_FALSE(Toggle().GetCheck()) << c.what;
        EXPECT_FALSE(AnyLit()) << c.what;
        EXPECT_EQ(Status(), L"") << c.what;
        // Keys that still arrive are no business of the page any more.
        Click(C().Tabs[0]);
        HookKey('S', 0);
        EXPECT_FALSE(AnyLit()) << c.what;
        EXPECT_EQ(Status(), L"") << c.what;
    }
}

} // namespace apptest
