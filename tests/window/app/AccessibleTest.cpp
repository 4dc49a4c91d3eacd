// What an assistive tool reads from the main window through the platform's
// accessibility objects: each key's name and what it does now, the
// programmable keys' functions, the swatches' colours, and the items of the
// lists and menus the window draws itself.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <cwchar>
#include <string>
#include <vector>

#include "DialogFixtures.h"
#include "input/InputConstants.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "input/MacroFiles.h"
#include "app/MainLogic.h"
#include "inputdlg/MacroMenus.h"
#include "inputdlg/DlgWithOneButton.h"

namespace apptest {

namespace {

using dlgtest::DialogObject;
using dlgtest::PostClick;
using dlgtest::ScriptDialogs;

// The name a tool reads, which must also be the window text.
std::wstring NameOf(const CWindow& control)
{
    const std::wstring name = AccessibleOf(control.Hwnd()).Name();
    EXPECT_EQ(name, WindowText(control.Hwnd()));
    return name;
}

// A key has no window: its name is that of its child of the grid's object.
std::wstring NameOf(const KeyHandle& key)
{
    return key.AccessibleName();
}

struct tagLISTSEARCH {
    HWND Owner;
    HWND List;
};

BOOL CALLBACK FindOwnedList(HWND hwnd, LPARAM data)
{
    auto* s = reinterpret_cast<tagLISTSEARCH*>(data);
    if (GetWindow(hwnd, GW_OWNER) != s->Owner || !IsWindowVisible(hwnd))
        return TRUE;
    s->List = FindWindowExW(hwnd, nullptr, L"LISTBOX", nullptr);
    return s->List ? FALSE : TRUE;
}

// The list box of the visible pop-up list that owner owns; null when none.
HWND PopupListBox(HWND owner)
{
    tagLISTSEARCH search = {owner, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindOwnedList, reinterpret_cast<LPARAM>(&search));
    return search.List;
}

class AccessibleTest : public KeyFlowTest {
protected:
    void SetUp() override
    {
        KeyFlowTest::SetUp();
        CoInitialize(nullptr);
    }
    void TearDown() override
    {
        KeyFlowTest::TearDown();
        CoUninitialize();
    }

    // Captures vk for key position through the single-key dialog.
    void Remap(int position, UINT vk)
    {
        ScriptDialogs([&] { Click(K().Keys[position]); }, {[&](HWND hwnd) {
                          auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dialog, nullptr);
                          PostMessageW(hwnd, WM_USER + 10, vk, 0);
                          PostClick(hwnd, dialog->OkButton().Hwnd());
                      }});
    }
};

} // namespace

// The fixture skin calls function 0 "Func0" and the profile word "Profile".
TEST_F(AccessibleTest, KeysAreNamedByTheirOwnKeyAndWhatTheyDoAfterARemapAndAGroupSwitch)
{
    Open();
    const struct {
        int Position;
        const wchar_t* Name;
    } fresh[] = {
        {5, L"ESC: Func0"},     {69, L"F5: Func0"}, {13, L"Num 8: Func0"}, // a keypad key moved for P3
        {74, L"P3: Func0"},     {93, L"P1: Func0"}, {118, L"Right Shift: Func0"},
        {85, L"Key 86: Func0"}, // a position whose code has no key
    };
    for (const auto& c : fresh)
        EXPECT_EQ(NameOf(K().Keys[c.Position]), c.Name) << c.Position;
    EXPECT_EQ(NameOf(K().EnterKey), L"Enter: Func0");
    EXPECT_EQ(NameOf(K().FunctionLabels[2]), L"G3: Func0");

    // After an edit the key says what it sends now; its picture is unchanged.
    Remap(69, 'A');
    EXPECT_EQ(NameOf(K().Keys[69]), L"F5: A");
    EXPECT_EQ(NameOf(K().Keys[5]), L"ESC: Func0");
    Click(K().FunctionLabels[1]);
    ASSERT_NE(KeyMenu(), nullptr);
    PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, (14 << 16) | 5);
    testsupport::PumpPending();
    EXPECT_EQ(NameOf(K().FunctionLabels[1]), L"G2: Func5");

    // Another group refreshes every name from its own table.
    tagGROUPCONFIG other = model.Working().Group[1];
    other.Key[5] = KeyCodeFromVirtualKey(VK_F1);
    other.Key[91] = 3;
    other.MacroKey[0].ButtonFunc = kButtonFuncMacro;
    wcscpy(other.MacroKey[0].MacroName, L"Boss");
    model.Perform({EditKind::WholeGroup, 1, 0, other});
    WriteMacro(data.File(L"Macros\\Boss.ini"), {}); // a macro whose file is gone is marked so
    Click(C().GroupButtons[1]);
    EXPECT_EQ(NameOf(K().Keys[5]), L"ESC: F1");
    EXPECT_EQ(NameOf(K().Keys[91]), L"P2: Profile 3");
    EXPECT_EQ(NameOf(K().Keys[69]), L"F5: Func0");
    EXPECT_EQ(NameOf(K().FunctionLabels[0]), L"G1: Macro Boss");
    EXPECT_EQ(NameOf(K().FunctionLabels[1]), L"G2: Func0");
    Click(C().GroupButtons[0]);
    EXPECT_EQ(NameOf(K().Keys[69]), L"F5: A");
}

TEST_F(AccessibleTest, SwatchesAreNamedByTheirColourAndStageButtonsByTheirValue)
{
    Open();
    Click(C().Tabs[3]);
    const tagLIGHTINGPAGEFOUND l = L();
    EXPECT_EQ(NameOf(l.Swatches[0]), L"Red 255, Green 128, Blue 128");
    EXPECT_EQ(NameOf(l.Swatches[8]), L"Red 255, Green 0, Blue 0");
    EXPECT_EQ(NameOf(l.Swatches[47]), L"Red 255, Green 255, Blue 255");
    // Each name gives the colour that choosing the swatch puts in the three
    // boxes (two presets share a colour, and so their name).
    for (int j = 0; j < 48; ++j) {
        Click(l.Swatches[j]);
        const std::wstring boxes = L"Red " + WindowText(l.ColorEdits[0].Hwnd()) + L", Green " +
                                   WindowText(l.ColorEdits[1].Hwnd()) + L", Blue " + WindowText(l.ColorEdits[2].Hwnd());
        EXPECT_EQ(NameOf(l.Swatches[j]), boxes) << j;
    }
    EXPECT_EQ(NameOf(l.Intensity[3]), L"Intensity 4");
    EXPECT_EQ(NameOf(l.Pulsation[0]), L"Pulsation 1");
    // The chosen swatch says so through its checked state. The colour timer
    // unchecks it at its next tick, so the check is read as soon as the click
    // has been handled, before any message is pumped.
    l.Swatches[8].Click();
    EXPECT_NE(l.Swatches[8].State() & STATE_SYSTEM_CHECKED, 0);
    EXPECT_EQ(l.Swatches[0].State() & STATE_SYSTEM_CHECKED, 0);
    testsupport::PumpPending();
    EXPECT_EQ(NameOf(l.Swatches[8]), L"Red 255, Green 0, Blue 0");
    // A tool chooses a swatch by its default action.
    const AccessibleOf swatches(l.Swatches[0].Grid());
    EXPECT_EQ(swatches.Name(), L"Colour presets");
    EXPECT_EQ(swatches.Role(l.Swatches[2].Child()), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(swatches.DefaultAction(l.Swatches[2].Child()), L"Press");
    EXPECT_EQ(swatches.DoDefaultAction(l.Swatches[2].Child()), S_OK);
    testsupport::PumpPending();
    EXPECT_EQ(model.Working().Group[0].LedColor, SwatchColor(2));
}

TEST_F(AccessibleTest, TheLightingPagesTextsArePushButtonsNamedByTheirCaptions)
{
    Open();
    Click(C().Tabs[3]);
    const tagLIGHTINGPAGEFOUND l = L();
    const AccessibleOf labels(l.Labels[0].Grid());
    EXPECT_EQ(labels.ChildCount(), kColorLabelCount + kStageNameCount) << "the labels, then the stage names";
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(NameOf(l.Labels[static_cast<size_t>(i)]), L"T") << i;
    EXPECT_EQ(NameOf(l.Labels[15]), L"Last");
    EXPECT_EQ(labels.Role(l.Labels[15].Child()), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(l.Labels[15].State() & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_INVISIBLE), 0);
    const POINT centre = {(kLastColorLabel.left + kLastColorLabel.right) / 2,
                          (kLastColorLabel.top + kLastColorLabel.bottom) / 2};
    POINT screen = centre;
    ClientToScreen(Hwnd(), &screen);
    EXPECT_EQ(labels.HitTest(screen), l.Labels[15].Child());
}

TEST_F(AccessibleTest, ListItemsAreChildrenNamedByTheirTextWithRoleSelectionAndPlace)
{
    const int a = KeyCodeFromVirtualKey('A');
    WriteMacro(data.File(L"Macros\\Alpha.ini"), {1, static_cast<uint8_t>(a), 0, static_cast<uint8_t>(a)});
    WriteMacro(data.File(L"Macros\\Beta.ini"), {});
    Open();
    Click(C().Tabs[1]);
    Click(M().MacroName);
    const HWND names = PopupListBox(Hwnd());
    ASSERT_NE(names, nullptr) << "no macro-name list open";
    {
        const AccessibleOf list(names);
        ASSERT_TRUE(list.Found());
        // In the order of the macro list the pop-up shows.
        const std::vector<std::wstring>& macros = MacroList();
        ASSERT_EQ(macros.size(), 2u);
        ASSERT_EQ(list.ChildCount(), 2);
        EXPECT_EQ(list.Name(1), macros[0]);
        EXPECT_EQ(list.Name(2), macros[1]);
        EXPECT_EQ(list.Role(CHILDID_SELF), ROLE_SYSTEM_LIST);
        EXPECT_EQ(list.Role(2), ROLE_SYSTEM_LISTITEM);
        EXPECT_EQ(list.NameResult(3), E_INVALIDARG) << "an item past the end";
        // The item's place on the screen is where the list draws it.
        RECT drawn = {};
        SendMessageW(names, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&drawn));
        MapWindowPoints(names, nullptr, reinterpret_cast<POINT*>(&drawn), 2);
        const RECT told = list.Location(2);
        EXPECT_TRUE(EqualRect(&told, &drawn));
        EXPECT_EQ(list.HitTest(POINT{drawn.left + 2, drawn.top + 2}), 2);
    }
    const WPARAM alpha = MacroList()[0] == L"Alpha" ? 0 : 1;
    PostMessageW(Hwnd(), WM_MACRONAME_SELECT, alpha, 0);
    testsupport::PumpPending();
    ASSERT_EQ(M().MacroName.GetText(), L"Alpha");

    // The event list: one child per line, in order, the selected one marked.
    const std::vector<tagLISTLINE> lines = ListLines(M().EventList.Hwnd());
    ASSERT_FALSE(lines.empty());
    SendMessageW(M().EventList.Hwnd(), LB_SETCURSEL, 0, 0);
    const AccessibleOf events(M().EventList.Hwnd());
    ASSERT_EQ(events.ChildCount(), static_cast<long>(lines.size()));
    // A key line says what its arrow shows.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(events.Name(1), lines[0].Text + L", pressed");
    EXPECT_EQ(events.Name(2), lines[1].Text + L", released");
    EXPECT_TRUE(events.State(1) & STATE_SYSTEM_SELECTED);
    if (lines.size() > 1) {
        EXPECT_FALSE(events.State(2) & STATE_SYSTEM_SELECTED);
    }

    // Kept past the list's end, the object answers as an empty list.
    AccessibleOf kept(M().EventList.Hwnd());
    SendMessageW(M().EventList.Hwnd(), LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(kept.ChildCount(), 0);
    EXPECT_EQ(kept.NameResult(1), E_INVALIDARG);
}

TEST_F(AccessibleTest, AListCanSayWhatItsItemIconsShow)
{
    Open();
    CListBoxEx list;
    ASSERT_TRUE(list.Create(RECT{10, 10, 200, 100}, Hwnd(), 0));
    list.SetItemDataName(kListItemPressed, L"pressed");
    list.SetItemDataName(kListItemReleased, L"down");
    list.SetItemDataName(kListItemReleased, L"released"); // a second word replaces the first
    list.AddItem(L"A", kListItemPressed);
    list.AddItem(L"150 ms", LISTITEM_NO_ICON);
    list.AddItem(L"A", kListItemReleased);
    const AccessibleOf acc(list.Hwnd());
    ASSERT_EQ(acc.ChildCount(), 3);
    EXPECT_EQ(acc.Name(1), L"A, pressed");
    EXPECT_EQ(acc.Name(2), L"150 ms");
    EXPECT_EQ(acc.Name(3), L"A, released");
}

TEST_F(AccessibleTest, KeyFunctionMenuItemsAreChildWindowsNamedByTheirText)
{
    Open();
    Click(K().FunctionLabels[0]);
    const CBmpMenu* menu = KeyMenu();
    ASSERT_NE(menu, nullptr);
    const AccessibleOf whole(menu->Hwnd());
    ASSERT_TRUE(whole.Found());
    EXPECT_EQ(whole.ChildCount(), menu->ItemCount());
    const CBmpMenuItemList& items = BmpMenuItems();
    ASSERT_EQ(menu->ItemCount(), items.Count());
    for (int i = 0; i < items.Count(); ++i) {
        // The fixture skin has no text for the macro and program items.
        EXPECT_EQ(WindowText(menu->ItemWindow(i)), items[i].szText) << i;
        if (items[i].szText[0]) {
            EXPECT_EQ(AccessibleOf(menu->ItemWindow(i)).Name(), items[i].szText) << i;
        }
    }
    EXPECT_EQ(std::wstring(items[1].szText), L"Func14");
}

// The fixture skin has no status line and gives the key pictures no caption.
TEST_F(AccessibleTest, EveryChildWindowHasANameAndASizeAndThePicturesSayWhenTheyAreLit)
{
    Open();
    // The pages' windows and the controls in them too.
    std::vector<HWND> windows;
    struct Collect {
        static BOOL CALLBACK Add(HWND c, LPARAM all)
        {
            reinterpret_cast<std::vector<HWND>*>(all)->push_back(c);
            return TRUE;
        }
    };
    EnumChildWindows(Hwnd(), Collect::Add, reinterpret_cast<LPARAM>(&windows));
    ASSERT_GT(windows.size(), 30u);
    for (HWND c : windows) {
        RECT rc = {};
        GetWindowRect(c, &rc);
        EXPECT_FALSE(IsRectEmpty(&rc)) << testing::PrintToString(WindowText(c));
        EXPECT_NE(WindowText(c), L"") << rc.left << "," << rc.top;
    }
    EXPECT_EQ(C().StatusLine, nullptr) << "a skin without one gets no status line";
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(NameOf(K().KeyPictures[k]), L"G" + std::to_wstring(k + 1));
    // The pointer on the third label lights the third picture, by name too.
    RECT label = {};
    GetWindowRect(K().FunctionLabels[2].Hwnd(), &label);
    POINT was;
    GetCursorPos(&was);
    SetCursorPos((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    SendMessageW(Hwnd(), WM_TIMER, TIMER_HOVER, 0);
    SetCursorPos(was.x, was.y);
    EXPECT_EQ(NameOf(K().KeyPictures[2]), L"G3 (lit)");
    EXPECT_EQ(NameOf(K().KeyPictures[1]), L"G2");
}

TEST_F(AccessibleTest, AButtonsDefaultActionIsItsClickAndADisabledButtonRefusesIt)
{
    RecordingHostLink host;
    Open(&host);
    Click(C().Tabs[2]);
    // A latching button of a page: the tool's press flips it and the page's
    // command once, like the click; the second press flips it back.
    const AccessibleOf winKey(G().WinKeys[1].Hwnd());
    EXPECT_EQ(winKey.DefaultAction(CHILDID_SELF), L"Press");
    const BYTE locked = model.Working().Group[1].WinKey;
    for (int press = 1; press <= 2; ++press) {
        EXPECT_EQ(winKey.DoDefaultAction(CHILDID_SELF), S_OK);
        testsupport::PumpPending();
        EXPECT_EQ(model.Working().Group[1].WinKey != 0, (locked != 0) != (press == 1)) << press;
        EXPECT_EQ(G().WinKeys[1].GetCheck() != FALSE, model.Working().Group[1].WinKey != 0) << press;
        EXPECT_EQ(IsWindowEnabled(C().Apply.Hwnd()) != FALSE, model.HasUnapplied()) << press;
    }
    // Nothing unapplied: Apply is off, and a tool cannot press it either.
    ASSERT_FALSE(IsWindowEnabled(C().Apply.Hwnd()));
    EXPECT_NE(AccessibleOf(C().Apply.Hwnd()).DoDefaultAction(CHILDID_SELF), S_OK);
    testsupport::PumpPending();
    EXPECT_EQ(host.posts, 0);
}

} // namespace apptest
