// The built StrixonCfg.exe read from outside, as a screen reader reads it:
// every child window of the main window carries a name in its window text,
// and none is made without a size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ProcessWindows.h"
#include "TestSupport.h"

using testsupport::ChildProcess;
using testsupport::PumpUntil;

namespace {

constexpr wchar_t kTitle[] = L"Strixon_Driver_Config";

HWND FindMainWindow(DWORD pid)
{
    return testsupport::FindProcessWindow(nullptr, kTitle, pid, true);
}

struct tagCHILD {
    HWND Hwnd;
    std::wstring Text;
    RECT Rect;
};

// The window's children and theirs (a page's controls sit in a window of
// the page's) with their text (WM_GETTEXT, answered by the other process)
// and their place on the screen.
std::vector<tagCHILD> ReadChildren(HWND frame)
{
    std::vector<tagCHILD> children;
    auto read = [&](HWND c) {
        wchar_t text[256] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(c, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
        RECT rc = {};
        GetWindowRect(c, &rc);
        children.push_back({c, text, rc});
    };
    for (HWND c = GetWindow(frame, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        read(c);
        for (HWND inner = GetWindow(c, GW_CHILD); inner; inner = GetWindow(inner, GW_HWNDNEXT))
            read(inner);
    }
    return children;
}

std::wstring Describe(const tagCHILD& c)
{
    return L"\"" + c.Text + L"\" at " + std::to_wstring(c.Rect.left) + L"," + std::to_wstring(c.Rect.top) + L" " +
           std::to_wstring(c.Rect.right - c.Rect.left) + L"x" + std::to_wstring(c.Rect.bottom - c.Rect.top);
}

} // namespace

// A picture's name: "G1" to "G6", with " (lit)" while it is lit.
bool IsPictureName(const std::wstring& text)
{
    return text.size() >= 2 && text[0] == L'G' && text[1] >= L'1' && text[1] <= L'6' &&
           (text.size() == 2 || text.substr(2) == L" (lit)");
}

std::vector<std::wstring> PictureNames(HWND frame)
{
    std::vector<std::wstring> names;
    for (const tagCHILD& c : ReadChildren(frame))
        if (IsPictureName(c.Text))
            names.push_back(c.Text);
    return names;
}

TEST(ChildNames, EveryChildOfTheMainWindowHasANameAndASize)
{
    // Away from the function labels, so that no picture is lit.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    ChildProcess cfg(L"StrixonCfg.exe");
    ASSERT_TRUE(cfg.Started());
    HWND frame = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (frame = FindMainWindow(cfg.Id())) != nullptr || cfg.Exited(); }, 60000));
    ASSERT_NE(frame, nullptr) << "ended without a window, code " << cfg.ExitCode();

    const std::vector<tagCHILD> children = ReadChildren(frame);
    ASSERT_FALSE(children.empty());
    RECT label3 = {};
    for (const tagCHILD& c : children) {
        EXPECT_FALSE(c.Text.empty()) << testing::PrintToString(Describe(c));
        EXPECT_GT(c.Rect.right - c.Rect.left, 0) << testing::PrintToString(Describe(c));
        EXPECT_GT(c.Rect.bottom - c.Rect.top, 0) << testing::PrintToString(Describe(c));
        if (c.Text.rfind(L"G3:", 0) == 0)
            label3 = c.Rect;
    }
    const std::vector<std::wstring> unlit = {L"G1", L"G2", L"G3", L"G4", L"G5", L"G6"};
    EXPECT_EQ(PictureNames(frame), unlit);

    // The pointer on the third function label lights its picture, and the
    // name says so; away again, it goes out.
    ASSERT_FALSE(IsRectEmpty(&label3)) << "no function label named G3";
    SetCursorPos((label3.left + label3.right) / 2, (label3.top + label3.bottom) / 2);
    std::vector<std::wstring> lit = unlit;
    lit[2] = L"G3 (lit)";
    EXPECT_TRUE(PumpUntil([&] { return PictureNames(frame) == lit; }, 10000))
        << testing::PrintToString(PictureNames(frame));
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    EXPECT_TRUE(PumpUntil([&] { return PictureNames(frame) == unlit; }, 10000));

    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return cfg.Exited(); }, 30000));
}
