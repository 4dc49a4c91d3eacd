// Dialogs from templates: modal results, creation steps before
// initialisation, the owner's state, modeless life, the pre-translate chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/Dialog.h"
#include "TestDialogs.h"
#include "TestSupport.h"

namespace {

// Runs `action` on the dialog as soon as it is initialised (posted, so it
// happens inside the modal loop).
class CScriptedDlg : public CDialogBase {
public:
    using CDialogBase::CDialogBase;
    std::vector<std::string> m_steps;
    int m_createResult = 0;
    std::function<void(CScriptedDlg&)> m_action;
    HWND m_owner = nullptr;
    bool m_ownerEnabledDuringRun = true;

protected:
    int OnCreate() override
    {
        m_steps.push_back("create");
        return m_createResult;
    }
    BOOL OnInitDialog() override
    {
        m_steps.push_back("init");
        if (m_owner)
            m_ownerEnabledDuringRun = IsWindowEnabled(m_owner) != FALSE;
        if (m_action)
            m_action(*this);
        return TRUE;
    }
};

void PostClick(CScriptedDlg& dlg, int id)
{
    PostMessageW(GetDlgItem(dlg.Hwnd(), id), BM_CLICK, 0, 0);
}

struct ModalCase {
    const char* name;
    std::function<void(CScriptedDlg&)> action;
    INT_PTR expected;
};

TEST(Dialog, ModalResults)
{
    const ModalCase cases[] = {
        {"OK button", [](CScriptedDlg& d) { PostClick(d, IDOK); }, MODAL_OK},
        {"Cancel button", [](CScriptedDlg& d) { PostClick(d, IDCANCEL); }, MODAL_CANCEL},
        {"closed", [](CScriptedDlg& d) { PostMessageW(d.Hwnd(), WM_CLOSE, 0, 0); }, MODAL_CANCEL},
        {"Escape key in the edit box",
         [](CScriptedDlg& d) {
             HWND edit = GetDlgItem(d.Hwnd(), IDC_TEST_EDIT);
             SetFocus(edit);
             PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
         },
         MODAL_CANCEL},
        {"EndDialog from the program", [](CScriptedDlg& d) { d.EndDialog(7); }, 7},
    };
    for (const auto& c : cases) {
        CScriptedDlg dlg(IDD_TEST_WITH_BUTTONS);
        dlg.m_action = c.action;
        EXPECT_EQ(dlg.DoModal(nullptr), c.expected) << c.name;
        EXPECT_EQ(dlg.Hwnd(), nullptr) << c.name;
        EXPECT_EQ(dlg.m_steps, (std::vector<std::string>{"create", "init"})) << c.name;
    }
}

TEST(Dialog, ModalRunDisablesTheOwnerAndGivesItBack)
{
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                 nullptr);
    CScriptedDlg dlg(IDD_TEST_EMPTY);
    dlg.m_owner = owner;
    dlg.m_action = [](CScriptedDlg& d) { d.EndDialog(MODAL_OK); };
    EXPECT_EQ(dlg.DoModal(owner), MODAL_OK);
    EXPECT_FALSE(dlg.m_ownerEnabledDuringRun) << "OnInitDialog runs after the owner is disabled";
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST(Dialog, RefusedCreationOrMissingTemplateFails)
{
    CScriptedDlg refused(IDD_TEST_EMPTY);
    refused.m_createResult = -1;
    EXPECT_EQ(refused.DoModal(nullptr), MODAL_FAILED);
    EXPECT_EQ(refused.m_steps, std::vector<std::string>{"create"});
    EXPECT_EQ(refused.Hwnd(), nullptr);

    CScriptedDlg missing(4242);
    EXPECT_EQ(missing.DoModal(nullptr), MODAL_FAILED);
    EXPECT_TRUE(missing.m_steps.empty());
    EXPECT_FALSE(missing.CreateModeless(nullptr));
}

TEST(Dialog, ModelessLivesUntilEnded)
{
    CScriptedDlg dlg(IDD_TEST_WITH_BUTTONS);
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    EXPECT_FALSE(dlg.IsModal());
    EXPECT_EQ(dlg.m_steps, (std::vector<std::string>{"create", "init"}));
    HWND hwnd = dlg.Hwnd();
    // The OK button of a modeless dialog destroys it.
    SendMessageW(GetDlgItem(hwnd, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.Hwnd(), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
}

// A subclassed edit box that consumes key-downs before they are dispatched.
class CKeySwallowingEdit : public CWindow {
public:
    int m_preTranslated = 0;
    int m_received = 0;
    bool PreTranslateMessage(MSG* msg) override
    {
        if (msg->message != WM_KEYDOWN || msg->wParam != 'A')
            return false;
        ++m_preTranslated;
        return true;
    }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_KEYDOWN && wParam == 'A')
            ++m_received;
        return CWindow::WindowProc(msg, wParam, lParam);
    }
};

TEST(Dialog, ModalLoopRunsThePreTranslateChainInnermostFirst)
{
    CKeySwallowingEdit edit;
    CScriptedDlg dlg(IDD_TEST_WITH_BUTTONS);
    dlg.m_action = [&edit](CScriptedDlg& d) {
        HWND hwnd = GetDlgItem(d.Hwnd(), IDC_TEST_EDIT);
        edit.SubclassWindow(hwnd);
        PostMessageW(hwnd, WM_KEYDOWN, 'A', 0x001E0001);
        PostClick(d, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(nullptr), MODAL_OK);
    EXPECT_EQ(edit.m_preTranslated, 1);
    EXPECT_EQ(edit.m_received, 0);
}

} // namespace
