// Every dialog and menu opened and closed a thousand times: modal ones ended
// by a posted button command, modeless ones created and destroyed.
#include <gtest/gtest.h>

#include <memory>

#include "skin/BmpMenu.h"
#include "inputdlg/CreateFile.h"
#include "DialogFixtures.h"
#include "inputdlg/InstantDlg.h"
#include "inputdlg/LoadMacro.h"
#include "LongUseSupport.h"
#include "input/MacroFiles.h"
#include "inputdlg/MacroMenus.h"
#include "inputdlg/DlgWithOneButton.h"
#include "TestSupport.h"
#include "skin/WarningDlg.h"

using namespace dlgtest;

namespace {

constexpr int kWarmUp = 20;
constexpr int kCycles = 1000;
// The profile dialog with its menu and the menu with its cascades cost over
// 90 ms a cycle under Wine (120 ms for the dialog), so a thousand would not
// fit a couple of minutes on a small CI machine; half as many still show any
// per-cycle leak many times over.
constexpr int kSlowCycles = 500;

class DialogLongUse : public ::testing::Test {
protected:
    // One modal run ended by a posted click on the given button.
    template <typename Dialog, typename Button> void Modal(Dialog& dlg, Button button)
    {
        RunModal(
            dlg, [&] { return dlg.DoModal(); },
            [&](HWND hwnd) {
                longuse::NoteOpen();
                PostClick(hwnd, (dlg.*button)().Hwnd());
            });
    }
    DialogSkins skins;
    MacroData data;
};

TEST_F(DialogLongUse, WarningDialog)
{
    longuse::ExpectCyclesSettle("CWarningDlg", kWarmUp, kCycles, [&] {
        CWarningDlg dlg(nullptr, L"Replace it?", TRUE);
        Modal(dlg, &CWarningDlg::CancelButton);
    });
}

TEST_F(DialogLongUse, NumberDialog)
{
    longuse::ExpectCyclesSettle("CDlgWithOneButton", kWarmUp, kCycles, [&] {
        CDlgWithOneButton dlg(nullptr, L"Delay in ms", SINGLEKEY_MODE_NUMBER);
        Modal(dlg, &CDlgWithOneButton::CancelButton);
    });
}

TEST_F(DialogLongUse, CreateFileDialog)
{
    longuse::ExpectCyclesSettle("CCreateFile", kWarmUp, kCycles, [&] {
        CCreateFile dlg(nullptr);
        Modal(dlg, &CCreateFile::CancelButton);
    });
}

TEST_F(DialogLongUse, LoadMacroDialog)
{
    tagMACROBUFFER empty;
    ClearMacroBuffer(empty);
    ASSERT_EQ(WriteMacroFile(L"first", empty), MacroFileResult::Ok);
    ASSERT_EQ(WriteMacroFile(L"second", empty), MacroFileResult::Ok);
    ASSERT_TRUE(ScanMacroList());
    longuse::ExpectCyclesSettle("CLoadMacro", kWarmUp, kCycles, [&] {
        CLoadMacro dlg(nullptr);
        Modal(dlg, &CLoadMacro::CancelButton);
    });
}

TEST_F(DialogLongUse, InstantDialogWithItsProfileMenu)
{
    longuse::ExpectCyclesSettle("CInstantDlg", kWarmUp, kSlowCycles, [&] {
        CInstantDlg dlg(nullptr);
        dlg.SetMode(1);
        RunModal(
            dlg, [&] { return dlg.DoModal(); },
            [&](HWND hwnd) {
                // Its bitmap menu opens and goes with the dialog.
                Click(hwnd, dlg.ProfileButton().Hwnd());
                EXPECT_NE(dlg.ProfileMenu(), nullptr);
                longuse::NoteOpen();
                PostClick(hwnd, dlg.CancelButton().Hwnd());
            });
    });
}

TEST_F(DialogLongUse, BitmapMenuWithCascades)
{
    testsupport::TempFolder temp;
    const std::wstring sheet = temp.File(L"menu.bmp");
    const std::wstring sub = temp.File(L"sub.bmp");
    skintest::WriteSolidBmp(sheet, 120, 80, RGB(40, 40, 40));
    skintest::WriteSolidBmp(sub, 100, 300, RGB(60, 60, 60));
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    longuse::ExpectCyclesSettle("CBmpMenu", kWarmUp, kSlowCycles, [&] {
        BmpMenuItems().Clear();
        auto menu = std::make_unique<CBmpMenu>();
        menu->SetItemImages(sheet, sheet, sheet, sheet);
        menu->m_x = 40;
        menu->m_y = 40;
        menu->SetSubItemImages(sub, sub, sub, sub);
        menu->AppendItem(L"One", 1);
        menu->AppendItem(L"Two", 2);
        menu->AppendSubItem(0, L"One-A", 3);
        menu->AppendSubItem(1, L"Two-A", 4);
        menu->AppendSubItem(1, L"Two-B", 5);
        ASSERT_TRUE(menu->Create(owner));
        // The pointer over each item opens its cascade in turn.
        for (int i = 0; i < 2; ++i) {
            RECT r = {};
            GetWindowRect(menu->ItemWindow(i), &r);
            SendMessageW(menu->Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            ASSERT_NE(menu->OpenCascade(), nullptr);
            longuse::NoteOpen();
        }
        menu.reset();
    });
    DestroyWindow(owner);
}

TEST_F(DialogLongUse, MacroPopUps)
{
    tagMACROBUFFER empty;
    ClearMacroBuffer(empty);
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(WriteMacroFile(L"m" + std::to_wstring(i), empty), MacroFileResult::Ok);
    ASSERT_TRUE(ScanMacroList());
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    longuse::ExpectCyclesSettle("CMacroNameMenu", kWarmUp, kCycles, [&] {
        CMacroNameMenu menu;
        ASSERT_TRUE(menu.Open(owner, POINT{20, 20}, false));
        menu.Close();
    });
    longuse::ExpectCyclesSettle("CMacroEditMenu", kWarmUp, kCycles, [&] {
        CMacroEditMenu menu;
        ASSERT_TRUE(menu.Open(owner, POINT{20, 20}, 3));
        menu.Close();
    });
    DestroyWindow(owner);
}

} // namespace
