// What a remapped key's cap says, and the key's right-click menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/CellGrid.h"
#include "DialogFixtures.h"
#include "IniFixtures.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "inputdlg/DlgWithOneButton.h"

namespace apptest {

namespace {

const CCellGrid& Grid(const KeyHandle& key)
{
    const auto* grid = dynamic_cast<const CCellGrid*>(CWindow::FromHandle(key.Grid()));
    EXPECT_NE(grid, nullptr);
    return *grid;
}

// The grid as it paints itself, pixel (x, y) of its client area at
// [y * width + x], as 0x00RRGGBB.
struct tagGRIDPICTURE {
    int Width = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};

tagGRIDPICTURE PaintGrid(HWND grid)
{
    RECT client = {};
    GetClientRect(grid, &client);
    tagGRIDPICTURE picture;
    picture.Width = client.right;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, dib);
    SendMessageW(grid, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    picture.Pixels.assign(p, p + static_cast<size_t>(client.right) * client.bottom);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(dib);
    ReleaseDC(nullptr, screen);
    return picture;
}

// How many of the key's pixels are near white: the letters of a legend.
int WhitePixels(const tagGRIDPICTURE& picture, const KeyHandle& key)
{
    RECT rc = {};
    Grid(key).KeyRect(key.Position(), &rc);
    int white = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const uint32_t c = picture.At(x, y) & 0xFFFFFF;
            white += (c >> 16 & 0xFF) > 230 && (c >> 8 & 0xFF) > 230 && (c & 0xFF) > 230;
        }
    return white;
}

class KeyCapsTest : public KeyFlowTest {
protected:
    // Right-clicks the key as a user does: the button's press and release
    // over it.
    void RightClick(const KeyHandle& key)
    {
        const POINT pt = key.Point();
        SendMessageW(key.Grid(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        SendMessageW(key.Grid(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
        SendMessageW(key.Grid(), WM_RBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        testsupport::PumpPending();
    }
    void Choose(int item)
    {
        PostMessageW(Hwnd(), WM_BMPMENU_SELECT, 0, static_cast<LPARAM>(item) << 16);
        testsupport::PumpPending();
    }
    std::vector<std::wstring> MenuTexts() const
    {
        std::vector<std::wstring> texts;
        const CBmpMenuItemList& items = BmpMenuItems();
        for (int i = 0; i < items.Count(); ++i)
            texts.push_back(items[i].szText);
        return texts;
    }
    const int b = KeyCodeFromVirtualKey('B');
    const int c = KeyCodeFromVirtualKey('C');
};

} // namespace

TEST_F(KeyCapsTest, ARemappedCapShowsWhatItSendsOverItsPicture)
{
    testsupport::WriteIniText(ConfigPath(), L"GROUP0", L"Key1", std::to_wstring(b));
    testsupport::WriteIniText(ConfigPath(), L"GROUP0", L"Key75", L"2");
    testsupport::WriteIniText(ConfigPath(), L"GROUP0", L"Key71", std::to_wstring(c));
    Open();
    const struct {
        int position;
        std::wstring legend;
    } cases[] = {{0, KeyCodeName(b)}, {74, L"P2"}, {70, KeyCodeName(c)}, {1, L""}};
    for (const auto& k : cases)
        EXPECT_EQ(Grid(K().Keys[0]).GetLegend(k.position), k.legend) << k.position;

    // Drawn, not only kept: the remapped cap carries white letters that the
    // picture of an unremapped one has nowhere.
    const tagGRIDPICTURE before = PaintGrid(K().Keys[0].Grid());
    EXPECT_GT(WhitePixels(before, K().Keys[0]), 10);
    EXPECT_EQ(WhitePixels(before, K().Keys[1]), 0);
}

TEST_F(KeyCapsTest, RightClickMenuResetsOneKeyOrTheWholeTableAsOneEditEach)
{
    testsupport::WriteIniText(ConfigPath(), L"GROUP0", L"Key1", std::to_wstring(b));
    testsupport::WriteIniText(ConfigPath(), L"GROUP0", L"Key3", std::to_wstring(c));
    testsupport::WriteIniText(ConfigPath(), L"GROUP1", L"Key3", std::to_wstring(c));
    Open();
    int steps = 0;
    model.OnEdit([&](const tagEDIT&, const tagEDIT&) { ++steps; });

    SetForegroundWindow(Hwnd());
    RightClick(K().Keys[0]);
    ASSERT_NE(KeyMenu(), nullptr);
    EXPECT_NE(GetCapture(), K().Keys[0].Grid()) << "the menu's click must not go to a key beneath it";
    EXPECT_EQ(MenuTexts(),
              (std::vector<std::wstring>{L"Change\u2026", L"Reset to default", L"Reset every key of this profile"}));
    EXPECT_FALSE(HoverLights());
    RECT menu = {};
    GetWindowRect(KeyMenu()->Hwnd(), &menu);
    RECT key = K().Keys[0].Rect();
    MapWindowPoints(Hwnd(), nullptr, reinterpret_cast<POINT*>(&key), 2);
    EXPECT_TRUE(PtInRect(&key, POINT{menu.left, menu.top})) << "the menu opens at the pointer";

    Choose(2);
    EXPECT_EQ(KeyMenu(), nullptr);
    EXPECT_TRUE(HoverLights());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(model.Working().Group[0].Key[0], 0);
    EXPECT_EQ(model.Working().Group[0].Key[2], c) << "one key only";
    EXPECT_FALSE(K().Keys[0].GetCheck());
    EXPECT_EQ(Grid(K().Keys[0]).GetLegend(0), L"");
    EXPECT_TRUE(IsWindowEnabled(C().Apply.Hwnd())) << "an unapplied edit";

    RightClick(K().Keys[5]);
    Choose(3);
    EXPECT_EQ(steps, 2) << "the whole table is one step";
    for (int p = 0; p < kKeyCount; ++p)
        ASSERT_EQ(model.Working().Group[0].Key[p], 0) << p;
    EXPECT_EQ(model.Working().Group[1].Key[2], c) << "another profile keeps its keys";
    EXPECT_FALSE(K().Keys[2].GetCheck());

    // Escape closes the menu and changes nothing; so does a right-click
    // between the keys.
    RightClick(K().Keys[7]);
    ASSERT_NE(KeyMenu(), nullptr);
    MSG msg = {GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    if (!CWindow::PreTranslateChain(&msg))
        DispatchMessageW(&msg);
    testsupport::PumpPending();
    EXPECT_EQ(KeyMenu(), nullptr);
    EXPECT_TRUE(HoverLights());
    EXPECT_EQ(steps, 2);

    // Change... opens the key's own dialog, as a left click does.
    RightClick(K().Keys[3]);
    dlgtest::ScriptDialogs([&] { Choose(1); }, {[&](HWND hwnd) {
                               auto* dialog = dlgtest::DialogObject<CDlgWithOneButton>(hwnd);
                               ASSERT_NE(dialog, nullptr);
                               PostMessageW(hwnd, WM_USER + 10, 'B', 0);
                               dlgtest::PostClick(hwnd, dialog->OkButton().Hwnd());
                           }});
    EXPECT_EQ(model.Working().Group[0].Key[3], b);
    EXPECT_EQ(Grid(K().Keys[0]).GetLegend(3), KeyCodeName(b));
    EXPECT_EQ(steps, 3);
}

} // namespace apptest
