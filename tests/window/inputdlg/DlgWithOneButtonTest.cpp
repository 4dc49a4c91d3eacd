// The single-key dialog: key capture through WM_HOOK_KEY, the keys it keeps
// from closing it, the clear button, and the number mode's field.
#include <gtest/gtest.h>

#include "model/DataFolder.h"
#include "DialogFixtures.h"
#include "input/HookBinding.h"
#include "input/InputConstants.h"
#include "input/KeyCodes.h"
#include "inputdlg/DlgWithOneButton.h"
#include "skin/SkinConstants.h"

#include <vector>

using namespace dlgtest;

namespace {

constexpr int kCodeA = 20;

class DlgWithOneButtonTest : public ::testing::Test {
protected:
    DialogSkins skins;
};

INT_PTR RunKeyDlg(CDlgWithOneButton& dlg, const std::function<void(HWND)>& script)
{
    return RunModal(
        dlg, [&] { return dlg.DoModal(); }, script);
}

TEST_F(DlgWithOneButtonTest, PromptComesFromTheSkin)
{
    EXPECT_EQ(SingleKeyPrompt(SKIN_SINGLEKEY), L"Press a key");
    EXPECT_EQ(SingleKeyPrompt(SKIN_CREATE_MACRO), L"Delay in ms");
}

TEST_F(DlgWithOneButtonTest, LastKeyEventWinsAndIgnoresEmptyEvents)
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

TEST_F(DlgWithOneButtonTest, OkWithoutAKeyKeepsTheValueAndCancelReportsCancel)
{
    CDlgWithOneButton ok(nullptr, L"", SINGLEKEY_MODE_KEY);
    ok.SetValue(kCodeA);
    EXPECT_EQ(RunKeyDlg(ok, [&](HWND hwnd) { Click(hwnd, ok.OkButton().Hwnd()); }), MODAL_OK);
    EXPECT_EQ(ok.Value(), kCodeA);

    CDlgWithOneButton cancel(nullptr, L"", SINGLEKEY_MODE_KEY);
    EXPECT_EQ(RunKeyDlg(cancel, [&](HWND hwnd) { Click(hwnd, cancel.CancelButton().Hwnd()); }), MODAL_CANCEL);
}

// In both modes: the key shown or the number typed goes, and OK gives 0.
TEST_F(DlgWithOneButtonTest, ClearEmptiesTheFieldAndGivesZero)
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
TEST_F(DlgWithOneButtonTest, EnterEscapeAndSpaceAreCapturedNotCommands)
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

TEST_F(DlgWithOneButtonTest, KeyModeFieldIsDisplayOnly)
{
    CDlgWithOneButton dlg(nullptr, L"", SINGLEKEY_MODE_KEY);
    bool enabled = true;
    RunKeyDlg(dlg, [&](HWND hwnd) {
        enabled = IsWindowEnabled(dlg.ValueField()) != FALSE;
        Click(hwnd, dlg.CancelButton().Hwnd());
    });
    EXPECT_FALSE(enabled);
}

TEST_F(DlgWithOneButtonTest, NumberModeTakesFiveDigitsAndCapsAt60000)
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

TEST_F(DlgWithOneButtonTest, NumberModeOkReadsTheFieldAndEscapeDoesNotCancel)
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

class StepTicks : public ITickSource {
public:
    uint32_t Now() override { return now; }
    uint32_t now = 50000;
};

// Key mode shows the capture hint (the built-in one where the skin has none).
TEST_F(DlgWithOneButtonTest, KeyModeShowsTheCaptureHint)
{
    CDlgWithOneButton dlg(nullptr, L"", SINGLEKEY_MODE_KEY);
    std::wstring note;
    RunKeyDlg(dlg, [&](HWND hwnd) {
        note = dlg.NoteLabel().GetText();
        Click(hwnd, dlg.CancelButton().Hwnd());
    });
    EXPECT_EQ(note, SINGLEKEY_DEFAULT_KEY_HINT);
}

// Escape pressed, released and pressed again within half a second cancels;
// one Escape, a held Escape and a slow second one are captured as the key.
TEST_F(DlgWithOneButtonTest, SecondEscapeWithinHalfASecondCancels)
{
    struct Step {
        UINT vk;
        LPARAM flags;
        uint32_t after; // ms since the step before
    };
    const Step press = {VK_ESCAPE, kHookKeyPressed, 0};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool cancels;
    } cases[] = {
        {"double tap", {press, {VK_ESCAPE, kHookKeyReleased, 80}, {VK_ESCAPE, kHookKeyPressed, 100}}, true},
        {"at the limit", {press, {VK_ESCAPE, kHookKeyReleased, 200}, {VK_ESCAPE, kHookKeyPressed, 300}}, true},
        {"single", {press, {VK_ESCAPE, kHookKeyReleased, 80}}, false},
        {"held (repeats)", {press, {VK_ESCAPE, kHookKeyPressed, 30}, {VK_ESCAPE, kHookKeyPressed, 30}}, false},
        {"too slow", {press, {VK_ESCAPE, kHookKeyReleased, 200}, {VK_ESCAPE, kHookKeyPressed, 301}}, false},
        {"another key between",
         {press, {VK_ESCAPE, kHookKeyReleased, 50}, {'A', kHookKeyPressed, 50}, {VK_ESCAPE, kHookKeyPressed, 50}},
         false},
    };
    for (const Case& c : cases) {
        StepTicks ticks;
        CDlgWithOneButton dlg(nullptr, L"", SINGLEKEY_MODE_KEY);
        dlg.SetTicks(ticks);
        dlg.SetValue(kCodeA);
        INT_PTR result = RunKeyDlg(dlg, [&](HWND hwnd) {
            for (const Step& s : c.steps) {
                ticks.now += s.after;
                SendMessageW(hwnd, WM_HOOK_KEY, s.vk, s.flags);
            }
            // Dropped with the window when the steps have ended the dialog.
            PostClick(hwnd, dlg.OkButton().Hwnd());
        });
        EXPECT_EQ(result, c.cancels ? MODAL_CANCEL : MODAL_OK) << c.what;
        if (!c.cancels) {
            EXPECT_EQ(dlg.Value(), KeyCodeFromVirtualKey(c.steps.back().vk)) << c.what;
        }
    }
}

// The delay dialog opens with the line's value, tells the steps and shows
// what a typed value will be stored as; OK gives that stored value.
TEST_F(DlgWithOneButtonTest, DelayDialogShowsTheValueItWillStore)
{
    struct Case {
        int current;
        bool everyLine;
        const wchar_t* typed; // replaces the field; null keeps it
        int stored;
    } cases[] = {
        {150, false, nullptr, 150},
        {150, false, L"125", 100},
        {0, true, L"9000", 6350},
        {300, false, L"30", 0},
    };
    for (const Case& c : cases) {
        std::wstring opened, note, prompt;
        int stored = -1;
        bool ok = false;
        ScriptDialogs([&] { ok = AskForDelay(nullptr, c.current, c.everyLine, &stored); }, {[&](HWND hwnd) {
                          CDlgWithOneButton* dlg = DialogObject<CDlgWithOneButton>(hwnd);
                          ASSERT_NE(dlg, nullptr);
                          opened = TextOf(dlg->ValueField());
                          prompt = dlg->PromptButton().GetText();
                          if (c.typed)
                              SetWindowTextW(dlg->ValueField(), c.typed);
                          note = dlg->NoteLabel().GetText();
                          Click(hwnd, dlg->OkButton().Hwnd());
                      }});
        EXPECT_TRUE(ok);
        EXPECT_EQ(opened, std::to_wstring(c.current));
        EXPECT_EQ(prompt, c.everyLine ? std::wstring(DELAY_DEFAULT_ALL_PROMPT) : std::wstring(L"Delay in ms"));
        EXPECT_NE(note.find(L"50 ms steps up to 6350 ms"), std::wstring::npos) << note;
        EXPECT_NE(note.find(L"stores " + std::to_wstring(c.stored) + L" ms"), std::wstring::npos) << note;
        EXPECT_EQ(stored, c.stored);
    }

    bool ok = true;
    ScriptDialogs([&] { ok = AskForDelay(nullptr, 100, false, nullptr); },
                  {[](HWND hwnd) { Click(hwnd, DialogObject<CDlgWithOneButton>(hwnd)->CancelButton().Hwnd()); }});
    EXPECT_FALSE(ok);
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
TEST_F(DlgWithOneButtonTest, HookFollowsTheDialogsLife)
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
