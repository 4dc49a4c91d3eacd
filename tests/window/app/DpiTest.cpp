// The main window and every dialog on the shipped skins at the display
// density the prefix was given (STRIXON_DPI): the layout is written to
// STRIXON_DPI_LAYOUT and each window is photographed into STRIXON_DPI_SHOTS.
// Every control lies inside its window and its text inside the control; with
// STRIXON_DPI_BASELINE (the layout of a run at another density) every window
// and control has the same place and size as there. DpiCheck.sh runs this
// once per density, each in a prefix of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/PageLayer.h"
#include "skin/BitmapBtn.h"
#include "skin/BmpMenu.h"
#include "skin/CellGrid.h"
#include "inputdlg/CreateFile.h"
#include "app/DTCfgDlg.h"
#include "model/DataFolder.h"
#include "DialogFixtures.h"
#include "win/GdiplusSupport.h"
#include "inputdlg/InstantDlg.h"
#include "inputdlg/LoadMacro.h"
#include "MainWindowFixture.h"
#include "inputdlg/DlgWithOneButton.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"
#include "TestSupport.h"
#include "skin/WarningDlg.h"

namespace {

// The control the main skin places at BUTTONPOS key, found at its centre.
HWND MainSkinButton(HWND main, int key)
{
    const tagSKINITEM item = ReadSkinItem(GetSkinIniPath(SKIN_MAIN), L"BUTTONPOS", key);
    const POINT centre = {(item.rcItem.left + item.rcItem.right) / 2, (item.rcItem.top + item.rcItem.bottom) / 2};
    return FrameControlAt(main, centre);
}

// Tab i (0..3) of the main window.
HWND MainTab(HWND main, int i)
{
    return MainSkinButton(main, 9 + i);
}

std::wstring Env(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    const DWORD n = GetEnvironmentVariableW(name, value, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(value) : std::wstring();
}

std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t ch : text)
        out += ch < 0x80 ? static_cast<char>(ch) : '?';
    return out;
}

std::wstring ClassOf(HWND hwnd)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

// The size of text in the font a control draws it with; for a skinned
// button its caption in the skin font, for a platform control its window
// text (or a sample line when empty) in the font it was given, else the
// system font.
SIZE TextExtent(HWND hwnd, std::wstring* shown)
{
    HDC dc = GetDC(hwnd);
    HFONT made = nullptr;
    HFONT font = nullptr;
    std::wstring text;
    if (auto* button = dynamic_cast<CBitmapBtn*>(CWindow::FromHandle(hwnd))) {
        text = button->GetText();
        made = CreateFontW(button->m_fontHeight, 0, 0, 0, button->m_fontWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, SKIN_FONT_QUALITY, SKIN_FONT_PITCH_FAMILY,
                           SKIN_FONT_FACE);
        font = made;
    } else {
        text = TextOf(hwnd);
        if (text.empty())
            text = L"0";
        font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        if (!font)
            font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    }
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    if (made)
        DeleteObject(made);
    ReleaseDC(hwnd, dc);
    *shown = text;
    return extent;
}

// Whether the control's text is not drawn in its own box: the caption of a
// button laid out by DrawText in a rectangle of its own, or a grid's name,
// which only assistive tools read.
bool TextNotDrawnInTheBox(HWND hwnd)
{
    CWindow* object = CWindow::FromHandle(hwnd);
    if (dynamic_cast<CCellGrid*>(object))
        return true;
    auto* button = dynamic_cast<CBitmapBtn*>(object);
    return button && button->m_textRectMode;
}

// The layout of one window: its size, then each visible child's class and
// place in its client area. Checks, at this density, that each child lies
// inside the window and each text inside its control.
std::string DescribeWindow(const std::string& name, HWND window)
{
    std::ostringstream out;
    RECT outer = {};
    RECT client = {};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    out << name << " window " << outer.right - outer.left << "x" << outer.bottom - outer.top << "/" << client.right
        << "x" << client.bottom << "\n";
    int index = -1;
    for (HWND child : FrameControls(window)) {
        ++index;
        if (!IsWindowVisible(child))
            continue;
        RECT r = {};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        const std::string what = name + " child " + std::to_string(index) + " " + Narrow(ClassOf(child));
        out << what << " " << r.left << "," << r.top << "," << r.right << "," << r.bottom << "\n";
        if (r.right <= r.left || r.bottom <= r.top)
            continue;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
            << what << " is cut off by its window";
        std::wstring text;
        const SIZE extent = TextExtent(child, &text);
        if (text.empty() || TextNotDrawnInTheBox(child))
            continue;
        RECT inside = {};
        GetClientRect(child, &inside);
        EXPECT_LE(extent.cy, inside.bottom) << what << ": the text \"" << Narrow(text) << "\" is taller than it";
        // Edit fields scroll their text; every other control must show all
        // of it.
        if (ClassOf(child) != L"Edit") {
            EXPECT_LE(extent.cx, inside.right) << what << ": the text \"" << Narrow(text) << "\" is wider than it";
        }
    }
    return out.str();
}

// The window as the screen shows it, as a 24-bit bitmap file.
void Photograph(HWND window, const std::wstring& file)
{
    UpdateWindow(window);
    RECT r = {};
    GetWindowRect(window, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const ScopedWindowDC screen(nullptr);
    UniqueMemoryDC memory(CreateCompatibleDC(screen.DC()));
    void* bits = nullptr;
    const UniqueBitmap shot = CreateTopDownDib32(w, h, &bits, screen.DC());
    if (!memory || !shot)
        return;
    {
        const ScopedSelect select(memory.Get(), shot.Get());
        BitBlt(memory.Get(), 0, 0, w, h, screen.DC(), r.left, r.top, SRCCOPY);
    }
    GdiFlush();
    const auto* pixels = static_cast<const uint8_t*>(bits);
    apptest::WriteBmp(file, w, h, [&](int x, int y) {
        const uint8_t* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
        return RGB(p[2], p[1], p[0]);
    });
}

class DpiLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dpi = Env(L"STRIXON_DPI");
        if (m_dpi.empty())
            GTEST_SKIP() << "run by DpiCheck.sh, once per display density";
        m_oldProgram = GetProgramFolder();
        m_oldData = GetDataFolder();
        m_shots = Env(L"STRIXON_DPI_SHOTS");
    }
    void TearDown() override
    {
        if (m_dpi.empty())
            return;
        dlg.reset();
        SetProgramFolder(m_oldProgram);
        SetDataFolder(m_oldData);
    }

    // Writes the window's layout into the record and photographs it.
    void Take(const std::string& name, HWND window)
    {
        testsupport::PumpPending();
        m_layout += DescribeWindow(name, window);
        if (!m_shots.empty())
            Photograph(window, m_shots + m_dpi + L"-" + std::wstring(name.begin(), name.end()) + L".bmp");
    }

    // Runs the dialog, describes it from inside its modal loop and cancels it.
    template <typename T> void TakeDialog(const std::string& name, T& dialog)
    {
        bool shown = false;
        dlgtest::ScriptDialogs([&] { dialog.DoModal(); }, {[&](HWND hwnd) {
                                   shown = true;
                                   Take(name, hwnd);
                                   PostMessageW(hwnd, WM_COMMAND, 0,
                                                reinterpret_cast<LPARAM>(dialog.CancelButton().Hwnd()));
                               }});
        EXPECT_TRUE(shown) << name;
    }

    std::wstring m_dpi;
    std::wstring m_shots;
    std::string m_layout;
    testsupport::TempFolder data;
    EditModel model;
    std::unique_ptr<CDTCfgDlg> dlg;
    GdiplusSession gdiplus;

private:
    std::wstring m_oldProgram, m_oldData;
};

// The warning dialog has one button in its one-button form.
template <> void DpiLayout::TakeDialog<CWarningDlg>(const std::string& name, CWarningDlg& dialog)
{
    bool shown = false;
    dlgtest::ScriptDialogs([&] { dialog.DoModal(); }, {[&](HWND hwnd) {
                               shown = true;
                               Take(name, hwnd);
                               PostMessageW(hwnd, WM_COMMAND, 0, reinterpret_cast<LPARAM>(dialog.OkButton().Hwnd()));
                           }});
    EXPECT_TRUE(shown) << name;
}

// "name window ..." and "name child ..." lines by their text before the
// numbers.
std::map<std::string, std::string> LinesByName(const std::string& layout)
{
    std::map<std::string, std::string> lines;
    std::istringstream in(layout);
    std::string line;
    while (std::getline(in, line)) {
        const size_t cut = line.rfind(' ');
        if (cut != std::string::npos)
            lines[line.substr(0, cut)] = line.substr(cut + 1);
    }
    return lines;
}

TEST_F(DpiLayout, MainWindowAndEveryDialogKeepTheirLayoutAndFitTheirTexts)
{
    // The process sees the density its prefix was given.
    HDC screen = GetDC(nullptr);
    const int seen = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(std::to_wstring(seen), m_dpi) << "the prefix's LogPixels did not reach the program";

    const std::wstring bin = testsupport::BinDir();
    dlg = std::make_unique<CDTCfgDlg>(model, tagSTARTUPFOLDERS{bin, data.Path()}, nullptr);
    ASSERT_TRUE(dlg->CreateModeless(nullptr));
    ShowWindow(dlg->Hwnd(), SW_SHOW);
    SetForegroundWindow(dlg->Hwnd());
    testsupport::PumpPending();
    const char* pages[] = {"keys", "macros", "profiles", "lighting"};
    for (int i = 0; i < 4; ++i) {
        SendMessageW(MainTab(dlg->Hwnd(), i), BM_CLICK, 0, 0);
        Take(std::string("main-") + pages[i], dlg->Hwnd());
    }

    HWND main = dlg->Hwnd();
    {
        // The key-function menu under the first function label.
        SendMessageW(MainTab(main, 0), BM_CLICK, 0, 0);
        const tagSKINITEM label = ReadSkinItem(GetSkinIniPath(SKIN_MAIN), L"BUTTONPOS", 20);
        const POINT centre = {(label.rcItem.left + label.rcItem.right) / 2,
                              (label.rcItem.top + label.rcItem.bottom) / 2};
        HWND button = FrameControlAt(main, centre);
        ASSERT_NE(button, main) << "no function label";
        SendMessageW(button, BM_CLICK, 0, 0);
        testsupport::PumpPending();
        const CBmpMenu* menu = apptest::FindKeyMenu(main);
        ASSERT_NE(menu, nullptr);
        Take("menu", menu->Hwnd());
        SendMessageW(MainTab(main, 1), BM_CLICK, 0, 0);
        testsupport::PumpPending();
        EXPECT_EQ(apptest::FindKeyMenu(main), nullptr);
    }
    {
        CDlgWithOneButton key(main, SingleKeyPrompt(SKIN_SINGLEKEY), SINGLEKEY_MODE_KEY);
        TakeDialog("singlekey", key);
    }
    {
        CDlgWithOneButton delay(main, SingleKeyPrompt(SKIN_CREATE_MACRO), SINGLEKEY_MODE_NUMBER);
        delay.SetNote(L"Stored as 250 ms");
        TakeDialog("delay", delay);
    }
    {
        CInstantDlg profile(main);
        profile.SetMode(1);
        TakeDialog("instant", profile);
    }
    {
        CLoadMacro select(main);
        TakeDialog("select_macro", select);
    }
    {
        CCreateFile create(main);
        TakeDialog("create_macro", create);
    }
    {
        CWarningDlg warning(main, L"Restore the factory settings of this profile?", FALSE);
        TakeDialog("warning", warning);
    }

    const std::wstring out = Env(L"STRIXON_DPI_LAYOUT");
    if (!out.empty())
        testsupport::WriteFileBytes(out, m_layout);

    const std::wstring baselineFile = Env(L"STRIXON_DPI_BASELINE");
    if (baselineFile.empty())
        return;
    const std::map<std::string, std::string> baseline = LinesByName(testsupport::ReadFileBytes(baselineFile));
    const std::map<std::string, std::string> now = LinesByName(m_layout);
    ASSERT_FALSE(baseline.empty()) << "no baseline layout";
    EXPECT_EQ(baseline.size(), now.size()) << "another set of windows and controls than at the baseline density";
    for (const auto& [what, place] : baseline) {
        const auto found = now.find(what);
        if (found == now.end()) {
            ADD_FAILURE() << what << " is missing";
            continue;
        }
        EXPECT_EQ(found->second, place) << what << " moved or changed its size";
    }
}

} // namespace
