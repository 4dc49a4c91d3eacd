#include "DialogFixtures.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/DataFolder.h"
#include "input/MacroFiles.h"
#include "TestSupport.h"

namespace dlgtest {

namespace {

constexpr int kSheetWidth = 200;
constexpr int kSheetHeight = 120;

struct tagSCRIPT {
    CDialogBase* Dialog;
    const std::function<void(HWND)>* Script;
    UINT_PTR Timer;
};
tagSCRIPT g_script = {};

void CALLBACK ScriptTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_script.Dialog || !g_script.Dialog->Hwnd() || !IsWindowVisible(g_script.Dialog->Hwnd()))
        return;
    KillTimer(nullptr, g_script.Timer);
    tagSCRIPT run = g_script;
    g_script = {};
    (*run.Script)(run.Dialog->Hwnd());
}

struct tagSTEPS {
    std::vector<std::function<void(HWND)>> Steps;
    std::vector<HWND> Seen;
    size_t Next = 0;
    UINT_PTR Timer = 0;
};
tagSTEPS* g_steps = nullptr;

BOOL CALLBACK FindNewDialog(HWND hwnd, LPARAM found)
{
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(hwnd))
        return TRUE;
    for (HWND seen : g_steps->Seen) {
        if (seen == hwnd)
            return TRUE;
    }
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// Dialog-class windows already shown are never taken for a new dialog: the
// skinned main window is one too.
BOOL CALLBACK NoteShownDialog(HWND hwnd, LPARAM steps)
{
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (std::wstring(cls) == L"#32770" && IsWindowVisible(hwnd))
        reinterpret_cast<tagSTEPS*>(steps)->Seen.push_back(hwnd);
    return TRUE;
}

void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_steps || g_steps->Next >= g_steps->Steps.size())
        return;
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindNewDialog, reinterpret_cast<LPARAM>(&found));
    if (!found)
        return;
    g_steps->Seen.push_back(found);
    g_steps->Steps[g_steps->Next++](found);
}

} // namespace

void ScriptDialogs(const std::function<void()>& body, std::vector<std::function<void(HWND)>> steps)
{
    tagSTEPS script;
    script.Steps = std::move(steps);
    EnumThreadWindows(GetCurrentThreadId(), NoteShownDialog, reinterpret_cast<LPARAM>(&script));
    g_steps = &script;
    script.Timer = SetTimer(nullptr, 0, 10, StepTimer);
    body();
    KillTimer(nullptr, script.Timer);
    g_steps = nullptr;
    EXPECT_EQ(script.Next, script.Steps.size()) << "dialogs that never showed";
}

DialogSkins::DialogSkins()
{
    m_folder.WriteSolid(L"mask.bmp", kSheetWidth, kSheetHeight, RGB(0, 0, 0));
    m_folder.WriteSolid(L"main.bmp", kSheetWidth, kSheetHeight, RGB(40, 40, 40));
    m_folder.WriteSolid(L"over.bmp", kSheetWidth, kSheetHeight, RGB(80, 80, 80));
    m_folder.WriteSolid(L"down.bmp", kSheetWidth, kSheetHeight, RGB(120, 120, 120));
    m_folder.WriteSolid(L"disabled.bmp", kSheetWidth, kSheetHeight, RGB(20, 20, 20));
    m_folder.WriteSolid(L"button_menu_n.jpg", 90, 20, RGB(10, 10, 10));
    m_folder.WriteSolid(L"button_menu_n2.jpg", 140, 20, RGB(10, 10, 10));
    m_folder.WriteSolid(L"profile_normal.png", 80, 60, RGB(30, 30, 30));
    m_folder.WriteSolid(L"profile_over.png", 80, 60, RGB(60, 60, 60));
    m_folder.WriteSolid(L"profile_down.png", 80, 60, RGB(90, 90, 90));

    const std::string buttons = "1=ok,10,90,40,20,OK,\r\n"
                                "2=cancel,60,90,40,20,Cancel,\r\n"
                                "3=field,10,40,100,16,,\r\n"
                                "4=prompt,10,10,180,20,,\r\n"
                                "5=clear,110,90,40,20,Clear,\r\n"
                                "6=note,10,62,180,20,,\r\n";
    WriteSkin(L"skin_singlekey.ini", "Disable", "[BUTTONPOS]\r\n" + buttons + "[BUTTONSTRING]\r\n1=Press a key\r\n");
    WriteSkin(L"skin_create_macro.ini", "Disabled",
              "[BUTTONINFO]\r\n1=ok,10,90,40,20,OK,\r\n2=cancel,60,90,40,20,Cancel,\r\n"
              "3=field,10,40,150,16,,\r\n4=caption,10,10,180,20,Name,\r\n"
              "[BUTTONSTRING]\r\n1=Delay in ms\r\n");
    WriteSkin(L"skin_warn.ini", "Disable",
              "[BUTTONPOS]\r\n1=ok,10,90,40,20,OK,\r\n2=cancel,60,90,40,20,Cancel,\r\n"
              "3=ok,10,90,40,20,OK,\r\n4=title,10,10,180,20,Warning,\r\n"
              "5=message,10,40,180,20,,\r\n"
              "[WARNSTRING]\r\n1=Name exists\r\n5=Keys held\r\n");
    WriteSkin(L"skin_select_macro.ini", "Disabled",
              "[BUTTONINFO]\r\n1=ok,10,90,40,20,OK,\r\n2=cancel,60,90,40,20,Cancel,\r\n"
              "3=dropdown,10,10,140,20,,\r\n4=caption,10,35,80,20,Repeat,\r\n"
              "5=count,10,60,40,20,Count,\r\n6=countless,60,60,60,20,Endless,\r\n"
              "7=field,130,60,50,16,,\r\n");
    WriteSkin(L"skin_instant.ini", "Disable",
              "[BUTTONPOS]\r\n1=ok,10,90,40,20,OK,\r\n2=cancel,60,90,40,20,Cancel,\r\n"
              "3=profile,10,10,100,20,,\r\n4=inert,120,10,30,20,,\r\n5=inert,160,10,30,20,,\r\n"
              "8=mode1,10,40,40,20,Mode 1,\r\n7=mode2,60,40,40,20,Mode 2,\r\n6=mode3,110,40,40,20,Mode 3,\r\n"
              "9=clear,110,90,40,20,Clear,\r\n"
              "[BUTTONSTRING]\r\n1=Slot\r\n");
    WriteSkin(L"menu.ini", "Disabled", "");
}

MacroData::MacroData() : m_previous(GetDataFolder())
{
    SetDataFolder(m_temp.Path());
    CreateDirectoryW(MacroFolder().c_str(), nullptr);
    ClearCurrentMacro();
    ScanMacroList();
}

MacroData::~MacroData()
{
    ClearCurrentMacro();
    SetDataFolder(m_previous);
}

void DialogSkins::WriteSkin(const std::wstring& file, const char* disabledKey, const std::string& sections) const
{
    std::string text = "[Screen]\r\nMask=mask.bmp\r\nMain=main.bmp\r\nDown=down.bmp\r\nOver=over.bmp\r\n";
    text += std::string(disabledKey) + "=disabled.bmp\r\n" + sections;
    m_folder.WriteText(file, text);
}

INT_PTR RunModal(CDialogBase& dialog, const std::function<INT_PTR()>& doModal, const std::function<void(HWND)>& script)
{
    g_script = {&dialog, &script, 0};
    g_script.Timer = SetTimer(nullptr, 0, 10, ScriptTimer);
    INT_PTR result = doModal();
    if (g_script.Timer) {
        KillTimer(nullptr, g_script.Timer);
        g_script = {};
        ADD_FAILURE() << "the dialog never showed";
    }
    return result;
}

void Click(HWND dialog, HWND button)
{
    ASSERT_NE(button, nullptr);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PostClick(HWND dialog, HWND button)
{
    ASSERT_NE(button, nullptr);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PostKey(HWND window, UINT vk)
{
    UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    PostMessageW(window, WM_KEYDOWN, vk, 1 | (scan << 16));
    PostMessageW(window, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u);
}

void PostChars(HWND window, const std::wstring& text)
{
    for (wchar_t c : text)
        PostMessageW(window, WM_CHAR, c, 1);
}

std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

} // namespace dlgtest
