#include "KeyFlowFixture.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

#include "DialogFixtures.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"

namespace apptest {

namespace {

constexpr UINT kHookKey = WM_USER + 10;

void CopySkins(const std::wstring& from, const std::wstring& to)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((from + L"*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
        const std::wstring name = found.cFileName;
        // The main window's fixture has its own warning skin.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == L"skin_warn.ini")
            continue;
        CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace

void KeyFlowTest::SetUp()
{
    MainWindowTest::SetUp();
    {
        dlgtest::DialogSkins dialogs;
        CopySkins(dialogs.Folder().Skins(), program.File(L"skins\\"));
    }
    const std::wstring skins = program.File(L"skins\\");
    // Image files are read by their content, so bitmaps stand in for the pictures.
    for (const wchar_t* name : {L"menu_n.png", L"menu_o.png", L"menu_d.png"})
        WriteBmp(skins + name, 90, 120, [](int, int) { return RGB(20, 20, 20); });
    for (const wchar_t* name : {L"menu_normal.png", L"menu_over.png", L"menu_down.png"})
        WriteBmp(skins + name, 90, 200, [](int, int) { return RGB(30, 30, 30); });
    // The Enter key's outline leaves out the colour of its corner pixel, so a
    // frame of it gives the key an inside to click.
    const COLORREF enter[] = {RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0)};
    const wchar_t* enterFiles[] = {L"enter_n.bmp", L"enter_o.bmp", L"enter_d.bmp"};
    for (int i = 0; i < 3; ++i)
        WriteBmp(skins + enterFiles[i], kEnterSize.cx, kEnterSize.cy,
                 [&](int x, int y) { return x == 0 || y == 0 ? RGB(255, 255, 255) : enter[i]; });
    const std::wstring warn = skins + L"skin_warn.ini";
    testsupport::WriteIniText(warn, L"BUTTONPOS", L"3", L"Ok,10,60,60,24,OK,FALSE");
    testsupport::WriteIniText(warn, L"WARNSTRING", L"1", L"Name exists");
    testsupport::WriteIniText(warn, L"WARNSTRING", L"5", L"Keys held");
    testsupport::WriteIniText(skins + L"skin_macro.ini", L"BUTTONSTRING", L"1", L"Stop");
    // No macro is chosen at start.
    testsupport::WriteIniText(skins + L"skin_macro.ini", L"BUTTONPOS", L"9", L"Name,490,60,50,20,,FALSE");
    CreateDirectoryW(data.File(L"Macros").c_str(), nullptr);
}

void KeyFlowTest::HookKey(UINT vk, LPARAM flags)
{
    PostMessageW(Hwnd(), kHookKey, vk, flags);
    testsupport::PumpPending();
}

void KeyFlowTest::PressKey(int position)
{
    // The Enter key too is clicked inside its outline, where the user would.
    K().Keys[position].Click();
}

int KeyFlowTest::MacroCount(const std::wstring& name)
{
    return ReadIniInt(MacroFile(name), L"Setting", L"Count", -1);
}

std::string KeyFlowTest::MacroEvents(const std::wstring& name)
{
    std::string events(160, '\0');
    if (!ReadIniStruct(MacroFile(name), L"Setting", L"MacroSetting_0", &events[0], 160))
        return std::string();
    return events;
}

void WriteMacro(const std::wstring& file, const std::vector<uint8_t>& events)
{
    std::vector<uint8_t> block(160, 0);
    std::copy(events.begin(), events.end(), block.begin());
    testsupport::WriteIniText(file, L"Setting", L"MacroFilePath", file.c_str());
    WriteIniInt(file, L"Setting", L"Count", static_cast<int>(events.size() / 2));
    testsupport::WriteIniBlock(file, L"Setting", L"MacroSetting_0", block.data(), 160);
}

std::vector<tagLISTLINE> ListLines(HWND list)
{
    std::vector<tagLISTLINE> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        lines.push_back({text, SendMessageW(list, LB_GETITEMDATA, i, 0)});
    }
    return lines;
}

} // namespace apptest
