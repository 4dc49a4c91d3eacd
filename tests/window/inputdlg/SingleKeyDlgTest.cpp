// The single-key dialog: key capture through WM_HOOK_KEY, the keys it keeps
// from closing it, the clear button, and the number mode's field.
#include <gtest/gtest.h>

#include "DataFolder.h"
#include "DialogFixtures.h"
#include "HookBinding.h"
#include "InputConstants.h"
#include "KeyCodes.h"
#include "SingleKeyDlg.h"
#include "SkinConstants.h"

using namespace dlgtest;

namespace {

constexpr int kCodeA = 20;

class SingleKeyDlgTest : public ::testing::Test {
protected:
    DialogSkins skins;
};

INT_PTR RunKeyDlg(CDlgWithOneButton& dlg, const std::function<void(HWND)>& script)
{
    return RunModal(
        dlg, [&] { return dlg.DoModal(); }, script);
}

TEST_F(SingleKeyDlgTest, PromptComesFromTheSkin)
{
    EXPECT_EQ(SingleKeyPrompt(SKIN_SINGLEKEY), L"Press a key");
    EXPECT_EQ(SingleKeyPrompt(SKIN_CREATE_MACRO), L"Delay in ms");
}

TEST_F(SingleKeyDlgTest, LastKeyEventWinsAndIgnoresEmptyEvents)
{
    CDlgWithOneButton dlg(nullptr, L"Press a key", SINGLEKEY_MODE_KEY);
    dlg.SetValue(kCodeA);
    std::wstring shownFirst, shownAfterEmpty, prompt;
    LRESULT emptyResult = -1, keyResult = -1;
    INT_PTR result = RunKeyDlg(dlg, [&](HWND hwnd) {
        shownFirst = TextOf(dlg.ValueField());
        prompt = dlg.PromptButton().GetText();
        emptyResult = SendMessageW(hwnd, WM_HOOK_KEY, 0, 0);
        shownAfterEmpty = TextOf(dlg.ValueField());
        // Shift down, A down, A up, Shift up.
        SendMessageW(hwnd, WM_HOOK_KEY, VK_LSHIFT, kHookKeyPressed);
        SendMessageW(hwnd, WM_HOOK_KEY, 'A', kHookKeyPressed);
        SendMessageW(hwnd, WM_HOOK_KEY, 'A', kHookKeyReleased);
        keyResult = SendMessageW(hwnd, WM_HOOK_KEY, VK_LSHIFT, kHookKeyReleased);
        Click(hwnd, dlg.OkButton().Hwnd());
    });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(shownFirst, L"A");
    EXPECT_EQ(prompt, L"Press a key");
    EXPECT_EQ(emptyResult, 0);
    EXPECT_EQ(shownAfterEmpty, L"A");
    EXPECT_EQ(keyResult, 1);
    EXPECT_EQ(dlg.Value(), KeyCodeFromVirtualKey(VK_LSHIFT));
    EXPECT_NE(dlg.Value(), 0);
}

TEST_F(SingleKeyDlgTest, OkWithoutAKeyKeepsTheValueAndCancelReportsCancel)
{
    CDlgWithOneButton ok(nullptr, L"", SINGLEKEY_MODE_KEY);
    ok.SetValue(kCodeA);
    EXPECT_EQ(RunKeyDlg(ok, [&](HWND hwnd) { Click(hwnd, ok.OkButton().Hwnd()); }), MODAL_OK);
    EXPECT_EQ(ok.Value(), kCodeA);

    CDlgWithOneButton cancel(nullptr, L"", SINGLEKEY_MODE_KEY);
    EXPECT_EQ(RunKeyDlg(cancel, [&](HWND hwnd) { Click(hwnd, cancel.CancelButton().Hwnd()); }), MODAL_CANCEL);
}

// In both modes: the key shown or the number typed goes, and OK gives 0.
TEST_F(SingleKeyDlgTest, ClearEmptiesTheFieldAndGivesZero)
{
    for (int mode : {SINGLEKEY_MODE_KEY, SINGLEKEY_MODE_NUMBER}) {
        CDlgWithOneButton dlg(nullptr, L"", mode);
        dlg.SetValue(kCodeA);
        std::wstring before, shown = L"?";
        bool open = false;
        INT_PTR result = RunKeyDlg(dlg, [&](HWND hwnd) {
            if (mode == SINGLEKEY_MODE_NUMBER) {
                SetFocus(dlg.ValueField());
                for (wchar_t c : std::wstring(L"250"))
                    SendMessageW(dlg.ValueField(), WM_CHAR, c, 1);
            }
            before = TextOf(dlg.ValueField());
            Click(hwnd, dlg.ClearButton().Hwnd());
            shown = TextOf(dlg.ValueField());
            open = IsWindow(hwnd) != FALSE;
            Click(hwnd, dlg.OkButton().Hwnd());
        });
        EXPECT_EQ(result, MODAL_OK) << mode;
        EXPECT_TRUE(open) << mode;
        EXPECT_FALSE(before.empty()) << mode;
        EXPECT_EQ(shown, L"") << mode;
        EXPECT_EQ(dlg.Value(), 0) << mode;
    }
}

// Each key is pressed on the focused field and then reported by the hook; if
// the key closed the dialog, the result or the value would show it.
TEST_F(SingleKeyDlgTest, EnterEscapeAndSpaceAreCapturedNotCommands)
{
    struct Case {
        UINT vk;
        const wchar_t* name;
    } cases[] = {{VK_RETURN, L"Enter"}, {VK_ESCAPE, L"ESC"}, {VK_SPACE, nullptr}};
    for (const Case& c : cases) {
        CDlgWithOneButton dlg(nullptr, L"", SINGLEKEY_MODE_KEY);
        dlg.SetValue(kCodeA);
        std::wstring shown;
        INT_PTR result = RunKeyDlg(dlg, [&](HWND hwnd) {
            PostKey(dlg.ValueField(), c.vk);
            PostKey(hwnd, c.vk);
            PostMessageW(hwnd, WM_HOOK_KEY, c.vk, kHookKeyPressed);
            PostMessageW(hwnd, WM_NULL, 0, 0);
            PostClick(hwnd, dlg.CancelButton().Hwnd());
        });
        EXPECT_EQ(result, MODAL_CANCEL) << c.vk;
        EXPECT_EQ(dlg.Value(), KeyCodeFromVirtualKey(c.vk)) << c.vk;
        if (c.name) {
            EXPECT_EQ(KeyCodeName(dlg.Value()), c.name);
        }
    }
}

TEST_F(SingleKeyDlgTest, KeyModeFieldIsDisplayOnly)
{
    CDlgWithOneButton dlg(nullptr, L"", SINGLEKEY_MODE_KEY);
    bool enabled = true;
    RunKeyDlg(dlg, [&](HWND hwnd) {
        enabled = IsWindowEnabled(dlg.ValueField()) != FALSE;
        Click(hwnd, dlg.CancelButton().Hwnd());
    });
    EXPECT_FALSE(enabled);
}

TEST_F(SingleKeyDlgTest, NumberModeTakesFiveDigitsAndCapsAt60000)
{
    CDlgWithOneButton dlg(nullptr, L"Delay in ms", SINGLEKEY_MODE_NUMBER);
    std::wstring typed, capped;
    INT_PTR result = RunKeyDlg(dlg, [&](HWND) {
        SetFocus(dlg.ValueField());
        SendMessageW(dlg.ValueField(), WM_CHAR, L'7', 1);
        SendMessageW(dlg.ValueField(), WM_CHAR, L'x', 1);
        for (wchar_t c : std::wstring(L"00000"))
            SendMessageW(dlg.ValueField(), WM_CHAR, c, 1);
        typed = TextOf(dlg.ValueField());
        testsupport::PumpUntil([&] { return TextOf(dlg.ValueField()) == L"60000"; }, 3000);
        capped = TextOf(dlg.ValueField());
        PostKey(dlg.ValueField(), VK_RETURN);
    });
    EXPECT_EQ(typed, L"70000");
    EXPECT_EQ(capped, L"60000");
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(dlg.Value(), 60000);
}

TEST_F(SingleKeyDlgTest, NumberModeOkReadsTheFieldAndEscapeDoesNotCancel)
{
    struct Case {
        const wchar_t* typed;
        int value;
    } cases[] = {{L"", 0}, {L"150", 150}, {L"99999", 60000}};
    for (const Case& c : cases) {
        CDlgWithOneButton dlg(nullptr, L"", SINGLEKEY_MODE_NUMBER);
        INT_PTR result = RunKeyDlg(dlg, [&](HWND hwnd) {
            PostChars(dlg.ValueField(), c.typed);
            PostKey(dlg.ValueField(), VK_ESCAPE);
            PostClick(hwnd, dlg.OkButton().Hwnd());
        });
        EXPECT_EQ(result, MODAL_OK) << c.value;
        EXPECT_EQ(dlg.Value(), c.value);
    }
}

struct tagHOOKCALLS {
    HWND Target = nullptr;
    int Installs = 0;
    int Removes = 0;
};

// Binds the program to the recording hook library (once per process) and
// reads what it has recorded.
class HookRecorder {
public:
    HookRecorder()
    {
        // The test programs run from the build's tests folder, beside it.
        wchar_t exe[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, exe, MAX_PATH);
        std::wstring folder(exe);
        folder.resize(folder.find_last_of(L'\\') + 1);
        folder += L"inputdlg_hook\\";
        const std::wstring previous = GetProgramFolder();
        SetProgramFolder(folder);
        BindHookLibrary();
        SetProgramFolder(previous);
        m_read =
            reinterpret_cast<ReadProc>(reinterpret_cast<void*>(GetProcAddress(BoundHookLibrary().Module, "hookcalls")));
    }
    bool Bound() const { return m_read != nullptr; }
    tagHOOKCALLS Calls() const
    {
        tagHOOKCALLS c;
        m_read(&c.Target, &c.Installs, &c.Removes);
        return c;
    }

private:
    using ReadProc = void(__cdecl*)(HWND*, int*, int*);
    ReadProc m_read = nullptr;
};

// Key mode routes the hook to the dialog from initialisation and releases it
// on OK or Cancel and once more when the window goes; number mode never
// installs it.
TEST_F(SingleKeyDlgTest, HookFollowsTheDialogsLife)
{
    HookRecorder hook;
    ASSERT_TRUE(hook.Bound());
    struct Case {
        int mode;
        bool ok;
    } cases[] = {{SINGLEKEY_MODE_KEY, true}, {SINGLEKEY_MODE_KEY, false}, {SINGLEKEY_MODE_NUMBER, true}};
    for (const Case& c : cases) {
        const tagHOOKCALLS before = hook.Calls();
        tagHOOKCALLS open, ended;
        HWND shown = nullptr;
        CDlgWithOneButton dlg(nullptr, L"", c.mode);
        INT_PTR result = RunKeyDlg(dlg, [&](HWND hwnd) {
            shown = hwnd;
            open = hook.Calls();
            Click(hwnd, (c.ok ? dlg.OkButton() : dlg.CancelButton()).Hwnd());
            ended = hook.Calls();
        });
        const tagHOOKCALLS after = hook.Calls();
        EXPECT_EQ(result, c.ok ? MODAL_OK : MODAL_CANCEL);
        if (c.mode == SINGLEKEY_MODE_KEY) {
            EXPECT_EQ(open.Installs, before.Installs + 1);
            EXPECT_EQ(open.Target, shown);
            EXPECT_EQ(open.Removes, before.Removes);
            EXPECT_EQ(ended.Removes, before.Removes + 1);
        } else {
            EXPECT_EQ(open.Installs, before.Installs);
        }
        EXPECT_EQ(after.Removes, ended.Removes + 1) << "destruction releases the hook once more";
    }
}

} // namespace
