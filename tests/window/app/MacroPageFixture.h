#pragma once
// The macro page of the main window on the fixture skins, with the dialogs
// it opens answered from inside their modal loops, and the editor's buttons
// and figures added to the skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/PageLayer.h"
#include "DialogFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
#include "input/KeyCodes.h"
#include "KeyFlowFixture.h"
#include "input/MacroFiles.h"
#include "app/pages/MacroTimelineView.h"
#include "inputdlg/DlgWithOneButton.h"
#include "skin/WarningDlg.h"

namespace apptest {

using dlgtest::DialogObject;
using dlgtest::PostClick;
using dlgtest::ScriptDialogs;

constexpr UINT kListRClick = 0x3400;

// Types the name into the new-macro dialog and confirms it as Enter would.
inline void TypeNewName(HWND dialog, const std::wstring& name)
{
    HWND field = GetDlgItem(dialog, ID_NAME_FIELD);
    ASSERT_NE(field, nullptr);
    SetWindowTextW(field, name.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

class MacroPageTest : public KeyFlowTest {
protected:
    // The new-macro command with the name typed into its dialog.
    void NewMacro(const std::wstring& name)
    {
        ScriptDialogs([&] { Click(M().SaveMacro); }, {[&](HWND hwnd) { TypeNewName(hwnd, name); }});
    }
    std::vector<tagLISTLINE> Lines() const { return ListLines(M().EventList.Hwnd()); }
    // A dialog step that answers a warning with OK or Cancel and keeps its
    // message in *said (and its title in *title).
    static std::function<void(HWND)> AnswerWarning(bool ok, std::wstring* said, std::wstring* title = nullptr)
    {
        return [ok, said, title](HWND hwnd) {
            auto* warning = DialogObject<CWarningDlg>(hwnd);
            ASSERT_NE(warning, nullptr);
            *said = warning->MessageLabel().GetText();
            if (title)
                *title = warning->TitleLabel().GetText();
            PostClick(hwnd, (ok ? warning->OkButton() : warning->CancelButton()).Hwnd());
        };
    }
    // Clicks the button and answers the warning it opens; gives its message.
    std::wstring ClickAndAnswerWarning(const CWindow& button, bool ok = true)
    {
        std::wstring said;
        ScriptDialogs([&] { Click(button); }, {AnswerWarning(ok, &said)});
        return said;
    }
    bool Enabled(const CWindow& w) const { return IsWindowEnabled(w.Hwnd()) != FALSE; }
};

// The macro page with the editor's buttons and figures in the skin too.
class MacroEditorTest : public MacroPageTest {
protected:
    static RECT EditButtonRect(int k) { return {10 + 60 * (k - 10), 330, 60 + 60 * (k - 10), 350}; }
    static RECT FigureRect(int k) { return {10 + 110 * (k - 6), 360, 110 + 110 * (k - 6), 380}; }
    void OpenEditor()
    {
        const std::wstring ini = program.File(L"skins\\skin_macro.ini");
        for (int k = 10; k <= 16; ++k) {
            const RECT r = EditButtonRect(k);
            testsupport::WriteIniText(
                ini, L"BUTTONPOS", std::to_wstring(k).c_str(),
                (L"E," + std::to_wstring(r.left) + L",330,50,20,E" + std::to_wstring(k) + L",FALSE").c_str());
        }
        testsupport::WriteIniText(ini, L"MACRODISPLAY", L"3", L"T,10,390,300,60,,FALSE");
        for (int k = 6; k <= 7; ++k)
            testsupport::WriteIniText(ini, L"TEXTPOS", std::to_wstring(k).c_str(),
                                      (L"F," + std::to_wstring(FigureRect(k).left) + L",360,100,20,,FALSE").c_str());
        Open();
        Click(C().Tabs[1]);
    }
    const CBitmapBtn& Found(const RECT& rc) const { return ButtonAt(rc); }
    const CBitmapBtn& InsertKey() const { return Found(EditButtonRect(10)); }
    const CBitmapBtn& SetAllDelays() const { return Found(EditButtonRect(11)); }
    const CBitmapBtn& RemoveAllDelays() const { return Found(EditButtonRect(12)); }
    const CBitmapBtn& Undo() const { return Found(EditButtonRect(13)); }
    const CBitmapBtn& FixedDelay() const { return Found(EditButtonRect(14)); }
    const CBitmapBtn& ScaleDelays() const { return Found(EditButtonRect(15)); }
    const CBitmapBtn& RecordMouse() const { return Found(EditButtonRect(16)); }
    // A mouse button as the hook library reports it, with the cursor at the
    // screen point.
    void HookMouse(POINT at, UINT button, LPARAM flags)
    {
        SetCursorPos(at.x, at.y);
        ASSERT_TRUE(testsupport::PumpUntil(
            [&] {
                POINT now;
                return GetCursorPos(&now) && now.x == at.x && now.y == at.y;
            },
            3000));
        PostMessageW(Hwnd(), WM_USER + 11, button, flags);
        testsupport::PumpPending();
    }
    CMacroTimelineView* Timeline() const
    {
        for (HWND control : FrameControls(Hwnd()))
            if (auto* timeline = dynamic_cast<CMacroTimelineView*>(CWindow::FromHandle(control)))
                return timeline;
        return nullptr;
    }
    std::wstring Length() const { return Found(FigureRect(6)).GetText(); }
    std::wstring KeyEvents() const { return Found(FigureRect(7)).GetText(); }

    void Load(const std::wstring& name, const std::vector<uint8_t>& events)
    {
        WriteMacro(data.File(L"Macros\\" + name + L".ini"), events);
        Click(M().MacroName);
        // The name list is sorted; the tests use one macro at a time or
        // names in order.
        ScanMacroList();
        const std::vector<std::wstring>& names = MacroList();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end());
        PostMessageW(Hwnd(), WM_MACRONAME_SELECT, static_cast<WPARAM>(at - names.begin()), 0);
        testsupport::PumpPending();
        ASSERT_EQ(M().MacroName.GetText(), name);
    }
    // The line's pop-up opened with a right-click, then one of its commands
    // chosen. A command that opens a dialog is scripted on Choose alone: the
    // dialog script takes the first visible dialog window it sees, and while
    // the pop-up opens that is the main window itself.
    void OpenLineMenu(int line)
    {
        PostMessageW(Hwnd(), kListRClick, line, 0);
        testsupport::PumpPending();
        ASSERT_TRUE(PopupListOpen()) << line;
    }
    void Choose(WPARAM command, int line)
    {
        PostMessageW(Hwnd(), WM_MACROEDIT_SELECT, command, line);
        testsupport::PumpPending();
    }
    void Command(WPARAM command, int line)
    {
        OpenLineMenu(line);
        Choose(command, line);
    }
    void CtrlZ()
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(M().EventList.Hwnd(), WM_KEYDOWN, 'Z', 0);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }
    // A key pressed where the focus is, through the window's message filter
    // as its message loop runs it, with the modifiers held; true when a
    // control or the window used it up.
    bool Press(WPARAM vk, bool ctrl = false, bool shift = false)
    {
        BYTE keys[256] = {};
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[vk] = 0x80;
        SetKeyboardState(keys);
        HWND focus = GetFocus();
        MSG msg = {focus && IsChild(Hwnd(), focus) ? focus : Hwnd(), WM_KEYDOWN, vk, 0, 0, {}};
        const bool used = CWindow::PreTranslateChain(&msg);
        if (!used) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        BYTE none[256] = {};
        SetKeyboardState(none);
        testsupport::PumpPending();
        return used;
    }
    // The dialog's OK with a typed number (delay) or a captured key.
    static std::function<void(HWND)> Answer(const wchar_t* typed, UINT vk = 0)
    {
        return [=](HWND hwnd) {
            auto* dialog = DialogObject<CDlgWithOneButton>(hwnd);
            ASSERT_NE(dialog, nullptr);
            if (typed)
                SetWindowTextW(dialog->ValueField(), typed);
            else
                PostMessageW(hwnd, WM_USER + 10, vk, 0);
            PostClick(hwnd, dialog->OkButton().Hwnd());
        };
    }
};

inline tagLISTLINE Down(int code)
{
    return {KeyCodeName(code), 137};
}
inline tagLISTLINE Up(int code)
{
    return {KeyCodeName(code), 136};
}
inline tagLISTLINE Delay(const wchar_t* text)
{
    return {text, 0};
}

} // namespace apptest
