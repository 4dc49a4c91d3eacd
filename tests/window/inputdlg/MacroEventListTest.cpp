// A macro loaded into a real event list: the lines and their arrows as the
// list box holds them.
#include <gtest/gtest.h>

#include "model/DataFolder.h"
#include "DialogFixtures.h"
#include "input/KeyCodes.h"
#include "skin/ListBoxEx.h"
#include "input/MacroEditing.h"
#include "inputdlg/MacroEventList.h"
#include "input/MacroFiles.h"
#include "TestSupport.h"

using namespace dlgtest;

namespace {

constexpr wchar_t kHostClass[] = L"InputDlgTestHost";

// A window of our layer, so that the list's drawing is reflected to it.
class CHost : public CWindow {};

class MacroEventListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CWindow::RegisterWindowClass(kHostClass, 0, nullptr, nullptr));
        ASSERT_TRUE(host.Create(0, kHostClass, L"host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 400}, nullptr, 0));
        ASSERT_TRUE(listBox.Create(RECT{0, 0, 200, 380}, host.Hwnd(), 100));
        lines = MacroEventList(listBox.Hwnd());
        ClearMacroBuffer(buffer);
    }

    void Fill(const std::vector<tagMACROEVENT>& events)
    {
        ClearMacroBuffer(buffer);
        std::copy(events.begin(), events.end(), buffer.MacroEvents);
        RebuildEventList(buffer, lines);
    }

    std::wstring Text(int i) const
    {
        wchar_t text[64] = {};
        SendMessageW(listBox.Hwnd(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        return text;
    }
    LRESULT Data(int i) const { return SendMessageW(listBox.Hwnd(), LB_GETITEMDATA, i, 0); }
    LRESULT Count() const { return SendMessageW(listBox.Hwnd(), LB_GETCOUNT, 0, 0); }

    DialogSkins skins;
    MacroData data;
    CHost host;
    CListBoxEx listBox;
    MacroEventList lines{nullptr};
    tagMACROBUFFER buffer;
};

TEST_F(MacroEventListTest, LoadedMousePressShowsTheReleaseArrow)
{
    tagMACROBUFFER saved;
    ClearMacroBuffer(saved);
    saved.MacroEvents[0] = {0x00, kKeyCodeMouseLeft};
    saved.MacroEvents[1] = {0x80, kKeyCodeMouseLeft};
    saved.MacroEventCount = 2;
    ASSERT_EQ(WriteMacroFile(L"click", saved), MacroFileResult::Ok);
    ASSERT_TRUE(ScanMacroList());
    Fill({{1, 20}, {0, 20}, {1, 21}});
    ASSERT_TRUE(OpenMacroForEditing(0, buffer, lines));
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Data(0), kListItemReleased);
    EXPECT_EQ(Data(1), kListItemReleased);
    EXPECT_EQ(buffer.MacroEventCount, 2);
    EXPECT_EQ(SendMessageW(listBox.Hwnd(), LB_GETCURSEL, 0, 0), 1);
}

} // namespace
