#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include "MainLogic.h"
#include "RectConvert.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <vector>

#include "DataFolder.h"
#include "IniAccess.h"

namespace apptest {

namespace {

void WriteIni(const std::wstring& file, const wchar_t* section, int key, const std::wstring& value)
{
    WriteIniString(file, section, std::to_wstring(key).c_str(), value.c_str());
}

std::wstring Item(const std::wstring& name, int left, int top, int width, int height, const std::wstring& caption,
                  bool checked = false)
{
    return name + L"," + std::to_wstring(left) + L"," + std::to_wstring(top) + L"," + std::to_wstring(width) + L"," +
           std::to_wstring(height) + L"," + caption + L"," + (checked ? L"TRUE" : L"FALSE");
}

void WriteScreen(const std::wstring& ini, const std::wstring& stem, bool mask)
{
    WriteIniString(ini, L"Screen", L"Mask", mask ? (stem + L"_mask.bmp").c_str() : L"");
    WriteIniString(ini, L"Screen", L"Main", (stem + L"_main.bmp").c_str());
    WriteIniString(ini, L"Screen", L"Down", (stem + L"_down.bmp").c_str());
    WriteIniString(ini, L"Screen", L"Over", (stem + L"_over.bmp").c_str());
    WriteIniString(ini, L"Screen", L"Disabled", (stem + L"_main.bmp").c_str());
}

void WriteSheets(const std::wstring& skins, const std::wstring& stem, COLORREF main)
{
    WriteBmp(skins + stem + L"_main.bmp", kSkinWidth, kSkinHeight, [&](int x, int y) {
        if (main == kColorSheet && x >= kPicker.left && x < kPicker.right && y >= kPicker.top && y < kPicker.bottom)
            return x < (kPicker.left + kPicker.right) / 2 ? RGB(0, 0, 0) : kPickerRight;
        return main;
    });
    WriteBmp(skins + stem + L"_over.bmp", kSkinWidth, kSkinHeight, [](int, int) { return RGB(90, 90, 90); });
    WriteBmp(skins + stem + L"_down.bmp", kSkinWidth, kSkinHeight, [](int, int) { return RGB(200, 0, 0); });
}

} // namespace

RECT KeyRect(int i)
{
    const int left = 10 + (i % 20) * 32;
    const int top = 60 + (i / 20) * 16;
    return {left, top, left + 30, top + 14};
}

void WriteBmp(const std::wstring& path, int width, int height, const std::function<COLORREF(int, int)>& colour)
{
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + stride * height;
    std::string bytes(file.bfSize, '\0');
    memcpy(&bytes[0], &file, sizeof file);
    memcpy(&bytes[sizeof file], &info, sizeof info);
    for (int y = 0; y < height; ++y) {
        char* row = &bytes[file.bfOffBits + (height - 1 - y) * stride];
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y);
            row[x * 3] = static_cast<char>(GetBValue(c));
            row[x * 3 + 1] = static_cast<char>(GetGValue(c));
            row[x * 3 + 2] = static_cast<char>(GetRValue(c));
        }
    }
    testsupport::WriteFileBytes(path, bytes);
}

void WriteFixtureSkins(const std::wstring& programFolder)
{
    const std::wstring skins = programFolder + L"skins\\";
    CreateDirectoryW(skins.c_str(), nullptr);

    // skin_main: a mask whose top-left 20 x 20 corner is white (outside).
    const std::wstring main = skins + L"skin_main.ini";
    WriteScreen(main, L"main", true);
    WriteSheets(skins, L"main", kMainSheet);
    WriteBmp(skins + L"main_mask.bmp", kSkinWidth, kSkinHeight,
             [](int x, int y) { return x < 20 && y < 20 ? RGB(255, 255, 255) : RGB(0, 0, 0); });
    const wchar_t* names[] = {nullptr, L"OK", L"Cancel", L"Apply", L"G1", L"G2", L"G3"};
    for (int k = 1; k <= 6; ++k)
        WriteIni(main, L"BUTTONPOS", k, Item(names[k], 10 + 70 * (k - 1), 440, 60, 24, names[k]));
    for (int k = 9; k <= 12; ++k)
        WriteIni(main, L"BUTTONPOS", k, Item(L"Tab", 10 + 80 * (k - 9), 10, 70, 24, L"Tab" + std::to_wstring(k)));
    for (int k = 14; k <= 16; ++k)
        WriteIni(main, L"BUTTONPOS", k, Item(L"File", 450 + 70 * (k - 14), 440, 60, 24, L"F" + std::to_wstring(k)));
    for (int k = 17; k <= 19; ++k)
        WriteIni(main, L"BUTTONPOS", k, Item(L"Frame", 700 + 30 * (k - 17), 10, 24, 24, L""));
    for (int k = 0; k < 6; ++k) {
        WriteIni(main, L"BUTTONPOS", 20 + k, Item(L"Label", 10 + 120 * k, 300, 110, 20, L""));
        WriteIni(main, L"BUTTONPOS", 30 + k, Item(L"Picture", 10 + 120 * k, 330, 30, 30, L""));
    }
    WriteIni(main, L"TEXTPOS", 1, Item(L"Text", 400, 10, 100, 20, L"Fixture"));
    for (int i = 0; i < 160; ++i) {
        const RECT r = KeyRect(i);
        WriteIni(main, L"KEYPOS", 20 + i, Item(L"Key", r.left, r.top, r.right - r.left, r.bottom - r.top, L""));
    }
    WriteIni(main, L"KEYPOS", 90, Item(L"Enter", kEnterCorner.x, kEnterCorner.y, 60, 40, L""));
    WriteIniString(main, L"Qarvo_STRING", L"20", L"Profile");
    for (int n = 0; n <= 18; ++n)
        if (n != 17 && n != 18)
            WriteIni(main, L"Qarvo_STRING", n, L"Func" + std::to_wstring(n));
    const COLORREF enterColours[] = {RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0)};
    const wchar_t* enterFiles[] = {L"enter_n.bmp", L"enter_o.bmp", L"enter_d.bmp"};
    for (int i = 0; i < 3; ++i)
        WriteBmp(skins + enterFiles[i], kEnterSize.cx, kEnterSize.cy, [&](int, int) { return enterColours[i]; });

    const std::wstring macro = skins + L"skin_macro.ini";
    WriteScreen(macro, L"macro", false);
    WriteSheets(skins, L"macro", RGB(60, 0, 60));
    for (int k = 1; k <= 9; ++k)
        WriteIni(macro, L"BUTTONPOS", k, Item(L"M", 10 + 60 * (k - 1), 60, 50, 20, L"M" + std::to_wstring(k)));
    for (int k = 1; k <= 5; ++k)
        WriteIni(macro, L"TEXTPOS", k, Item(L"T", 10 + 60 * (k - 1), 90, 50, 20, L"T"));
    WriteIni(macro, L"MACRODISPLAY", 2, Item(L"List", 10, 120, 300, 200, L""));

    const std::wstring advance = skins + L"skin_advance.ini";
    WriteScreen(advance, L"advance", false);
    WriteSheets(skins, L"advance", RGB(0, 60, 0));
    WriteIni(advance, L"BUTTONPOS", 1, Item(L"Osd", 60, 320, 100, 20, L"OSD"));
    for (int k = 2; k <= 4; ++k)
        WriteIni(advance, L"BUTTONPOS", k, Item(L"Win", 600, 209 + 25 * (k - 2), 100, 18, L"Win"));
    for (int k = 1; k <= 3; ++k)
        WriteIni(advance, L"TEXTPOS", k, Item(L"T", 60, 100 + 30 * k, 100, 20, L"T"));

    const std::wstring warn = skins + L"skin_warn.ini";
    WriteIniString(warn, L"Screen", L"Main", L"warn_main.bmp");
    WriteIniString(warn, L"Screen", L"Down", L"warn_down.bmp");
    WriteIniString(warn, L"Screen", L"Over", L"warn_over.bmp");
    WriteBmp(skins + L"warn_main.bmp", 200, 100, [](int, int) { return RGB(30, 30, 90); });
    WriteBmp(skins + L"warn_over.bmp", 200, 100, [](int, int) { return RGB(60, 60, 120); });
    WriteBmp(skins + L"warn_down.bmp", 200, 100, [](int, int) { return RGB(90, 90, 150); });
    WriteIni(warn, L"BUTTONPOS", 1, Item(L"Ok", kWarnOk.x - 10, kWarnOk.y - 10, 60, 24, L"OK"));
    WriteIni(warn, L"BUTTONPOS", 2, Item(L"Cancel", kWarnCancel.x - 10, kWarnCancel.y - 10, 60, 24, L"Cancel"));
    WriteIni(warn, L"BUTTONPOS", 4, Item(L"Title", 10, 5, 180, 16, L"Warning"));
    WriteIni(warn, L"BUTTONPOS", 6, Item(L"Discard", kWarnThird.x - 10, kWarnThird.y - 6, 60, 14, L"Discard"));
    WriteIni(warn, L"BUTTONPOS", 5, Item(L"Message", 10, 25, 180, 20, L""));
    WriteIni(warn, L"WARNSTRING", 2, L"Restore?");
    WriteIni(warn, L"WARNSTRING", 3, L"All is reset.");

    const std::wstring color = skins + L"skin_color.ini";
    WriteScreen(color, L"color", false);
    WriteSheets(skins, L"color", kColorSheet);
    for (int k = 1; k <= 8; ++k)
        WriteIni(color, L"BUTTONPOS", k,
                 Item(L"Stage", 400 + 40 * ((k - 1) % 4), 120 + 30 * ((k - 1) / 4), 30, 20, L""));
    for (int k = 10; k <= 12; ++k)
        WriteIni(color, L"BUTTONPOS", k, Item(L"Edit", 400 + 50 * (k - 10), 200, 40, 20, L""));
    WriteIni(color, L"BUTTONPOS", 13, Item(L"Preview", 400, 240, 100, 50, L""));
    WriteIni(
        color, L"BUTTONPOS", 14,
        Item(L"Picker", kPicker.left, kPicker.top, kPicker.right - kPicker.left, kPicker.bottom - kPicker.top, L""));
    for (int k = 1; k <= 15; ++k)
        WriteIni(color, L"TEXTPOS", k, Item(L"T", 10 + 45 * (k - 1), 300, 40, 16, L"T"));
    // Beside the preview, so that the labels' box spans it.
    WriteIni(color, L"TEXTPOS", 16,
             Item(L"T", kLastColorLabel.left, kLastColorLabel.top, kLastColorLabel.right - kLastColorLabel.left,
                  kLastColorLabel.bottom - kLastColorLabel.top, L"Last"));
}

void MainWindowTest::SetUp()
{
    m_oldProgram = GetProgramFolder();
    m_oldData = GetDataFolder();
    WriteFixtureSkins(program.Path());
}

void MainWindowTest::TearDown()
{
    dlg.reset();
    SetProgramFolder(m_oldProgram);
    SetDataFolder(m_oldData);
}

void MainWindowTest::Open(IDriverHostLink* host)
{
    dlg = std::make_unique<CDTCfgDlg>(model, tagSTARTUPFOLDERS{program.Path(), data.Path()}, host);
    ASSERT_TRUE(dlg->CreateModeless(nullptr));
    ShowWindow(dlg->Hwnd(), SW_SHOW);
    SetForegroundWindow(dlg->Hwnd());
    Settle();
}

void MainWindowTest::Click(const CWindow& button)
{
    ASSERT_NE(button.Hwnd(), nullptr);
    SendMessageW(button.Hwnd(), BM_CLICK, 0, 0);
    testsupport::PumpPending();
}

void MainWindowTest::PressBackground(int x, int y)
{
    SendMessageW(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    // The press starts the window's drag loop once its posted message runs;
    // the release, queued behind it, ends the drag as a real one would.
    PostMessageW(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    testsupport::PumpPending();
}

void MainWindowTest::Settle()
{
    testsupport::PumpPending();
    if (dlg && dlg->Hwnd())
        UpdateWindow(dlg->Hwnd());
    testsupport::PumpPending();
}

COLORREF MainWindowTest::ScreenPixel(int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(Hwnd(), &pt);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, pt.x, pt.y);
    ReleaseDC(nullptr, screen);
    return c;
}

OwnedDialogAnswerer::OwnedDialogAnswerer(HWND owner, Answer answer)
    : m_thread([this, owner, answer] {
          const DWORD start = GetTickCount();
          while (GetTickCount() - start < 20000) {
              HWND dlg = nullptr;
              while ((dlg = FindWindowExW(nullptr, dlg, L"#32770", nullptr)) != nullptr)
                  if (GetWindow(dlg, GW_OWNER) == owner && IsWindowVisible(dlg))
                      break;
              if (dlg) {
                  m_seen = answer(dlg);
                  m_answered = true;
                  return;
              }
              Sleep(50); // another thread's window gives this one nothing to wait on
          }
      })
{
}

OwnedDialogAnswerer::~OwnedDialogAnswerer()
{
    m_thread.join();
}

OwnedDialogAnswerer::Answer FileDialogAnswer(const std::wstring& path)
{
    return [path](HWND dlg) {
        wchar_t folder[MAX_PATH] = {};
        SendMessageW(dlg, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        if (path.empty()) {
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        } else {
            // The file name box of the explorer-style dialog.
            SetDlgItemTextW(dlg, cmb13, path.c_str());
            SetDlgItemTextW(dlg, edt1, path.c_str());
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        }
        return std::wstring(folder);
    };
}

OwnedDialogAnswerer::Answer ClickAt(POINT pt)
{
    return [pt](HWND dlg) {
        HWND button = ChildWindowFromPoint(dlg, pt);
        if (button && button != dlg)
            PostMessageW(button, BM_CLICK, 0, 0);
        wchar_t caption[64] = {};
        GetWindowTextW(button, caption, 64);
        return std::wstring(caption);
    };
}

COLORREF MainWindowTest::WaitForPixel(int x, int y, COLORREF colour)
{
    testsupport::PumpUntil([&] { return ScreenPixel(x, y) == colour; }, 2000);
    return ScreenPixel(x, y);
}

} // namespace apptest

namespace apptest {

namespace {

// EqualRect is false for two empty rectangles; the button under the Enter key
// is one.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The children of a window with their client rectangles, taken once.
class ChildSnapshot {
public:
    explicit ChildSnapshot(HWND window)
    {
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
            m_children.push_back({child, r});
        }
    }
    // The skinned object of the first child made at rc, or null.
    template <typename T> T* Find(const RECT& rc) const
    {
        for (const auto& c : m_children)
            if (SameRect(c.second, rc))
                if (T* object = dynamic_cast<T*>(CWindow::FromHandle(c.first)))
                    return object;
        return nullptr;
    }
    // The same where the control must exist.
    template <typename T> T& At(const RECT& rc) const
    {
        if (T* object = Find<T>(rc))
            return *object;
        ADD_FAILURE() << "no control at " << rc.left << "," << rc.top;
        static T none;
        return none;
    }

private:
    std::vector<std::pair<HWND, RECT>> m_children;
};

// Marks the search when w is a shown dialog-class window of its owner.
BOOL CALLBACK FindOwnedPopup(HWND w, LPARAM p)
{
    auto* search = reinterpret_cast<std::pair<HWND, bool>*>(p);
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    if (GetWindow(w, GW_OWNER) == search->first && IsWindowVisible(w) && wcscmp(cls, L"#32770") == 0)
        search->second = true;
    return TRUE;
}

// A bitmap button of the fixture's main skin, BUTTONPOS k.
RECT MainButtonRect(int k)
{
    if (k <= 6)
        return RectFromOrigin(10 + 70 * (k - 1), 440, 60, 24);
    if (k <= 12)
        return RectFromOrigin(10 + 80 * (k - 9), 10, 70, 24);
    if (k <= 16)
        return RectFromOrigin(450 + 70 * (k - 14), 440, 60, 24);
    return RectFromOrigin(700 + 30 * (k - 17), 10, 24, 24);
}

RECT FunctionLabelRect(int k)
{
    return RectFromOrigin(10 + 120 * k, 300, 110, 20);
}

constexpr unsigned kTabPages[] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};

// Macro button k (1-based) of the fixture skin.
RECT MacroButtonRect(int k)
{
    return RectFromOrigin(10 + 60 * (k - 1), 60, 50, 20);
}

} // namespace

tagFRAMEFOUND FindFrameControls(HWND frame)
{
    const ChildSnapshot w(frame);
    auto button = [&w](int k) { return &w.At<CBitmapBtn>(MainButtonRect(k)); };
    return {*button(1),
            *button(2),
            *button(3),
            {{button(4), button(5), button(6)}},
            *button(14),
            *button(15),
            *button(16),
            {{button(9), button(10), button(11), button(12)}},
            *button(17),
            *button(18),
            *button(19),
            w.At<CBitmapBtn>(RectFromOrigin(400, 10, 100, 20)),
            w.Find<CBitmapBtn>(kStatusRect)};
}

const CBitmapBtn* FindTab(HWND frame, int i)
{
    return ChildSnapshot(frame).Find<CBitmapBtn>(MainButtonRect(9 + i));
}

unsigned ShownPage(HWND frame)
{
    const tagFRAMEFOUND c = FindFrameControls(frame);
    unsigned shown = 0;
    int down = 0;
    for (int i = 0; i < 4; ++i)
        if (SendMessageW(c.Tabs[i].Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED) {
            shown = kTabPages[i];
            ++down;
        }
    EXPECT_EQ(down, 1) << "one tab is down";
    return down == 1 ? shown : 0;
}

const CBmpMenu* FindKeyMenu(HWND frame)
{
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr))
        if (GetWindow(w, GW_OWNER) == frame && IsWindowVisible(w))
            if (const auto* menu = dynamic_cast<const CBmpMenu*>(CWindow::FromHandle(w)))
                return menu;
    return nullptr;
}

bool MainWindowTest::HoverLights() const
{
    const ChildSnapshot w(Hwnd());
    const HWND label = w.At<CBitmapBtn>(FunctionLabelRect(0)).Hwnd();
    const HWND picture = w.At<CBitmapBtn>(RectFromOrigin(10, 330, 30, 30)).Hwnd();
    RECT rc;
    GetWindowRect(label, &rc);
    POINT was;
    GetCursorPos(&was);
    auto litAt = [&](POINT pt) {
        SetCursorPos(pt.x, pt.y);
        SendMessageW(Hwnd(), WM_TIMER, TIMER_HOVER, 0);
        return SendMessageW(picture, BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
    const bool lit = litAt({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    const bool putOut = !litAt({rc.left, rc.top - 100});
    SetCursorPos(was.x, was.y);
    return lit && putOut;
}

int MainWindowTest::KeyMenuLabel() const
{
    const CBmpMenu* menu = KeyMenu();
    if (!menu)
        return -1;
    RECT at;
    GetWindowRect(menu->Hwnd(), &at);
    const ChildSnapshot w(Hwnd());
    for (int k = 0; k < 6; ++k) {
        RECT label;
        GetWindowRect(w.At<CBitmapBtn>(FunctionLabelRect(k)).Hwnd(), &label);
        if (at.left == label.left && at.top == label.bottom)
            return k;
    }
    return -1;
}

bool MainWindowTest::PageControlsMade(unsigned page) const
{
    const ChildSnapshot w(Hwnd());
    switch (page) {
    case PAGE_MAIN:
        return w.Find<CBitmapBtn>(FunctionLabelRect(0));
    case PAGE_MACRO:
        return w.Find<CBitmapBtn>(MacroButtonRect(1));
    case PAGE_ADVANCE:
        return w.Find<CBitmapBtn>(RectFromOrigin(60, 320, 100, 20));
    case PAGE_COLOR:
        return w.Find<CWindow>(RectFromOrigin(400, 200, 40, 20));
    default:
        return false;
    }
}

void MainWindowTest::MakePageControls(unsigned page) const
{
    // A page is built when it is first shown: a user's visit to it and
    // back, which leaves the shown page as it was.
    if (PageControlsMade(page))
        return;
    const unsigned shown = ShownPage();
    const tagFRAMEFOUND c = C();
    for (unsigned visit : {page, shown})
        for (int i = 0; i < 4; ++i)
            if (kTabPages[i] == visit)
                SendMessageW(c.Tabs[i].Hwnd(), BM_CLICK, 0, 0);
    testsupport::PumpPending();
}

tagMACROPAGEFOUND MainWindowTest::M() const
{
    MakePageControls(PAGE_MACRO);
    const ChildSnapshot w(Hwnd());
    auto button = [&w](int k) -> CBitmapBtn& { return w.At<CBitmapBtn>(MacroButtonRect(k)); };
    return {button(1),
            button(2),
            {{&button(3), &button(4), &button(5)}},
            button(6),
            button(7),
            button(8),
            button(9),
            w.At<CListBoxEx>(RectFromOrigin(10, 120, 300, 200))};
}

namespace {

// The grid control of the frame that assistive tools read by name.
HWND FindGrid(HWND frame, const wchar_t* name)
{
    for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[64] = {};
        wchar_t text[64] = {};
        GetClassNameW(child, cls, 64);
        GetWindowTextW(child, text, 64);
        if (wcscmp(cls, L"Skin Key Grid") == 0 && wcscmp(text, name) == 0)
            return child;
    }
    ADD_FAILURE() << "no grid named " << name;
    return nullptr;
}

} // namespace

tagKEYPAGEFOUND MainWindowTest::K() const
{
    const ChildSnapshot w(Hwnd());
    const HWND grid = FindGrid(Hwnd(), L"Keys");
    tagKEYPAGEFOUND found = {KeyHandle(grid, 70), {}, {}, {}};
    for (int i = 0; i < 160; ++i)
        found.Keys.emplace_back(grid, i);
    for (int k = 0; k < 6; ++k) {
        found.FunctionLabels.Items[k] = &w.At<CBitmapBtn>(RectFromOrigin(10 + 120 * k, 300, 110, 20));
        found.KeyPictures.Items[k] = &w.At<CBitmapBtn>(RectFromOrigin(10 + 120 * k, 330, 30, 30));
    }
    return found;
}

tagGROUPPAGEFOUND MainWindowTest::G() const
{
    MakePageControls(PAGE_ADVANCE);
    const ChildSnapshot w(Hwnd());
    auto winKey = [&w](int r) { return &w.At<CBitmapBtn>(RectFromOrigin(600, 209 + 25 * r, 100, 18)); };
    return {w.At<CBitmapBtn>(RectFromOrigin(60, 320, 100, 20)), {{winKey(0), winKey(1), winKey(2)}}};
}

tagLIGHTINGPAGEFOUND MainWindowTest::L() const
{
    MakePageControls(PAGE_COLOR);
    const ChildSnapshot w(Hwnd());
    tagLIGHTINGPAGEFOUND found = {};
    const HWND stages = FindGrid(Hwnd(), L"Intensity and pulsation");
    for (int v = 1; v <= 4; ++v) {
        found.Intensity.emplace_back(stages, v - 1);
        found.Pulsation.emplace_back(stages, 4 + v - 1);
    }
    const HWND swatches = FindGrid(Hwnd(), L"Colour presets");
    for (int j = 0; j < 48; ++j)
        found.Swatches.emplace_back(swatches, j);
    const HWND labels = FindGrid(Hwnd(), L"Labels");
    for (int i = 0; i < 16; ++i)
        found.Labels.emplace_back(labels, i);
    for (int i = 0; i < 3; ++i)
        found.ColorEdits.Items[i] = &w.At<CWindow>(RectFromOrigin(400 + 50 * i, 200, 40, 20));
    return found;
}

const CBitmapBtn& MainWindowTest::ButtonAt(const RECT& rc) const
{
    return ChildSnapshot(Hwnd()).At<CBitmapBtn>(rc);
}

bool MainWindowTest::PopupListOpen() const
{
    std::pair<HWND, bool> search = {Hwnd(), false};
    EnumThreadWindows(GetCurrentThreadId(), &FindOwnedPopup, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

namespace {

VARIANT ChildId(long child)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

BOOL CALLBACK FindToolTip(HWND hwnd, LPARAM data)
{
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (lstrcmpiW(cls, TOOLTIPS_CLASSW) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(data) = hwnd;
    return FALSE;
}

} // namespace

AccessibleOf::AccessibleOf(HWND hwnd)
{
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&m_acc))))
        m_acc = nullptr;
}

AccessibleOf::~AccessibleOf()
{
    if (m_acc)
        m_acc->Release();
}

long AccessibleOf::ChildCount() const
{
    long count = -1;
    return m_acc && SUCCEEDED(m_acc->get_accChildCount(&count)) ? count : -1;
}

std::wstring AccessibleOf::Name(long child) const
{
    BSTR name = nullptr;
    if (!m_acc || FAILED(m_acc->get_accName(ChildId(child), &name)) || !name)
        return L"<none>";
    std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

long AccessibleOf::Role(long child) const
{
    VARIANT role;
    VariantInit(&role);
    return m_acc && SUCCEEDED(m_acc->get_accRole(ChildId(child), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

long AccessibleOf::State(long child) const
{
    VARIANT state;
    VariantInit(&state);
    return m_acc && SUCCEEDED(m_acc->get_accState(ChildId(child), &state)) && state.vt == VT_I4 ? state.lVal : 0;
}

RECT AccessibleOf::Location(long child) const
{
    long x = 0, y = 0, w = 0, h = 0;
    if (!m_acc || m_acc->accLocation(&x, &y, &w, &h, ChildId(child)) != S_OK)
        return RECT{};
    return RECT{x, y, x + w, y + h};
}

long AccessibleOf::HitTest(POINT screen) const
{
    VARIANT hit;
    VariantInit(&hit);
    return m_acc && m_acc->accHitTest(screen.x, screen.y, &hit) == S_OK && hit.vt == VT_I4 ? hit.lVal : -1;
}

HRESULT AccessibleOf::NameResult(long child) const
{
    BSTR name = nullptr;
    const HRESULT hr = m_acc ? m_acc->get_accName(ChildId(child), &name) : E_FAIL;
    SysFreeString(name);
    return hr;
}

std::wstring AccessibleOf::DefaultAction(long child) const
{
    BSTR action = nullptr;
    if (!m_acc || m_acc->get_accDefaultAction(ChildId(child), &action) != S_OK || !action)
        return std::wstring();
    std::wstring text(action, SysStringLen(action));
    SysFreeString(action);
    return text;
}

HRESULT AccessibleOf::DoDefaultAction(long child) const
{
    return m_acc ? m_acc->accDoDefaultAction(ChildId(child)) : E_FAIL;
}

long AccessibleOf::Navigate(long direction, long child) const
{
    VARIANT end;
    VariantInit(&end);
    if (!m_acc || m_acc->accNavigate(direction, ChildId(child), &end) != S_OK || end.vt != VT_I4)
        return 0;
    return end.lVal;
}

long AccessibleOf::Focus() const
{
    VARIANT focus;
    VariantInit(&focus);
    if (!m_acc || m_acc->get_accFocus(&focus) != S_OK || focus.vt != VT_I4)
        return -1;
    return focus.lVal;
}

RECT KeyHandle::Rect() const
{
    RECT rc = AccessibleOf(m_grid).Location(Child());
    MapWindowPoints(nullptr, GetParent(m_grid), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

POINT KeyHandle::Point() const
{
    const AccessibleOf grid(m_grid);
    const RECT box = grid.Location(Child());
    // The centre first; a shaped key is searched for a point of its own.
    const POINT centre = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    std::vector<POINT> tries = {centre};
    for (LONG y = box.top; y < box.bottom; ++y)
        for (LONG x = box.left; x < box.right; ++x)
            tries.push_back({x, y});
    for (POINT screen : tries) {
        if (grid.HitTest(screen) != Child())
            continue;
        ScreenToClient(m_grid, &screen);
        return screen;
    }
    return POINT{-1, -1};
}

void KeyHandle::Click() const
{
    const POINT pt = Point();
    ASSERT_GE(pt.x, 0) << "key " << m_position << " cannot be clicked";
    SendMessageW(m_grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    SendMessageW(m_grid, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

long KeyHandle::State() const
{
    return AccessibleOf(m_grid).State(Child());
}

BOOL KeyHandle::GetCheck() const
{
    return (State() & STATE_SYSTEM_CHECKED) ? TRUE : FALSE;
}

std::wstring KeyHandle::AccessibleName() const
{
    return AccessibleOf(m_grid).Name(Child());
}

std::wstring KeyHandle::TooltipText() const
{
    const POINT pt = Point();
    if (pt.x < 0)
        return std::wstring();
    SendMessageW(m_grid, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    SendMessageW(m_grid, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1));
    HWND tooltip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindToolTip, reinterpret_cast<LPARAM>(&tooltip));
    if (!tooltip)
        return std::wstring();
    TTHITTESTINFOW hit = {};
    hit.hwnd = m_grid;
    hit.pt = pt;
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)))
        return std::wstring();
    wchar_t text[256] = {};
    hit.ti.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&hit.ti));
    return text;
}

bool KeyHandle::Visible() const
{
    const RECT rc = Rect();
    return m_grid && (GetWindowLongW(m_grid, GWL_STYLE) & WS_VISIBLE) && rc.right > rc.left;
}

void MainWindowTest::Click(const KeyHandle& key)
{
    key.Click();
    testsupport::PumpPending();
}

} // namespace apptest
