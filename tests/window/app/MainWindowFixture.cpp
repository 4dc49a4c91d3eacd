#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include "IniFixtures.h"
#include "app/MainLogic.h"
#include "winbase/RectConvert.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <vector>

#include "model/DataFolder.h"
#include "res/ResourceIds.h"
#include "model/IniAccess.h"

namespace apptest {

namespace {

void WriteIni(const std::wstring& file, const wchar_t* section, int key, const std::wstring& value)
{
    testsupport::WriteIniText(file, section, std::to_wstring(key).c_str(), value.c_str());
}

std::wstring Item(const std::wstring& name, int left, int top, int width, int height, const std::wstring& caption,
                  bool checked = false)
{
    return name + L"," + std::to_wstring(left) + L"," + std::to_wstring(top) + L"," + std::to_wstring(width) + L"," +
           std::to_wstring(height) + L"," + caption + L"," + (checked ? L"TRUE" : L"FALSE");
}

void WriteScreen(const std::wstring& ini, const std::wstring& stem, bool mask)
{
    testsupport::WriteIniText(ini, L"Screen", L"Mask", mask ? (stem + L"_mask.bmp").c_str() : L"");
    testsupport::WriteIniText(ini, L"Screen", L"Main", (stem + L"_main.bmp").c_str());
    testsupport::WriteIniText(ini, L"Screen", L"Down", (stem + L"_down.bmp").c_str());
    testsupport::WriteIniText(ini, L"Screen", L"Over", (stem + L"_over.bmp").c_str());
    testsupport::WriteIniText(ini, L"Screen", L"Disabled", (stem + L"_main.bmp").c_str());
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
    testsupport::WriteIniText(main, L"Qarvo_STRING", L"20", L"Profile");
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
    testsupport::WriteIniText(warn, L"Screen", L"Main", L"warn_main.bmp");
    testsupport::WriteIniText(warn, L"Screen", L"Down", L"warn_down.bmp");
    testsupport::WriteIniText(warn, L"Screen", L"Over", L"warn_over.bmp");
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
    for (int k = 17; k <= 18; ++k)
        WriteIni(color, L"TEXTPOS", k, Item(L"Stage", 560, 120 + 30 * (k - 17), 120, 16, L""));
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

namespace {

// A null owner stands for any window of this process: one asking before its
// window is known to the test.
bool OwnedBy(HWND dlg, HWND owner)
{
    if (owner)
        return GetWindow(dlg, GW_OWNER) == owner;
    DWORD process = 0;
    GetWindowThreadProcessId(dlg, &process);
    return process == GetCurrentProcessId();
}

// The first shown dialog of owner other than skip, waited for up to 20 s;
// null when none showed.
HWND WaitForOwnedDialog(HWND owner, HWND skip)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 20000) {
        HWND dlg = nullptr;
        while ((dlg = FindWindowExW(nullptr, dlg, L"#32770", nullptr)) != nullptr)
            if (dlg != skip && OwnedBy(dlg, owner) && IsWindowVisible(dlg))
                return dlg;
        Sleep(50); // another thread's window gives this one nothing to wait on
    }
    return nullptr;
}

// The dialog that follows answered: the next one of owner, or one that
// answered opened above itself while it stays (a file dialog's question
// whether to replace a file); null when none showed within 20 s.
HWND WaitForNextDialog(HWND owner, HWND answered)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 20000) {
        HWND dlg = nullptr;
        while ((dlg = FindWindowExW(nullptr, dlg, L"#32770", nullptr)) != nullptr)
            if (dlg != answered && IsWindowVisible(dlg) &&
                (OwnedBy(dlg, owner) || (IsWindow(answered) && GetWindow(dlg, GW_OWNER) == answered)))
                return dlg;
        Sleep(50); // another thread's window gives this one nothing to wait on
    }
    return nullptr;
}

} // namespace

OwnedDialogAnswerer::OwnedDialogAnswerer(HWND owner, Answer answer)
    : m_thread([this, owner, answer] {
          if (HWND dlg = WaitForOwnedDialog(owner, nullptr)) {
              m_seen = answer(dlg);
              m_answered = true;
          }
      })
{
}

OwnedDialogAnswerer::Answer InTurn(HWND owner, std::vector<OwnedDialogAnswerer::Answer> answers)
{
    return [owner, answers](HWND first) {
        std::wstring seen;
        HWND dlg = first;
        for (size_t i = 0; i < answers.size() && dlg; ++i) {
            seen += (i ? L"\n" : L"") + answers[i](dlg);
            if (i + 1 < answers.size())
                dlg = WaitForNextDialog(owner, dlg);
        }
        return seen;
    };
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

std::wstring WindowText(HWND hwnd)
{
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

OwnedDialogAnswerer::Answer ReadThenClick(const POINT* pt)
{
    const bool click = pt != nullptr;
    const POINT at = click ? *pt : POINT{};
    return [click, at](HWND dlg) {
        std::wstring texts;
        for (HWND child = GetWindow(dlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            texts += WindowText(child) + L"\n";
        if (click) {
            HWND button = ChildWindowFromPoint(dlg, at);
            if (button && button != dlg)
                PostMessageW(button, BM_CLICK, 0, 0);
        } else {
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        }
        return texts;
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

OwnedDialogAnswerer::Answer ChooseListLine(int line, std::vector<std::wstring>* lines)
{
    return [line, lines](HWND dlg) {
        HWND list = GetDlgItem(dlg, IDC_VERSION_LIST);
        const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            lines->push_back(text);
        }
        if (line < 0) {
            PostMessageW(GetDlgItem(dlg, IDCANCEL), BM_CLICK, 0, 0);
        } else {
            SendMessageW(list, LB_SETCURSEL, line, 0);
            PostMessageW(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
        }
        return std::wstring();
    };
}

COLORREF MainWindowTest::WaitForPixel(int x, int y, COLORREF colour)
{
    testsupport::PumpUntil([&] { return ScreenPixel(x, y) == colour; }, 2000);
    return ScreenPixel(x, y);
}

} // namespace apptest
