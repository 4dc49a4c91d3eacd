// The key page's key tester: a check of the remaps after an apply without
// leaving the program. What the keyboard sends reaches the system already
// remapped, so the hook sees what a key arrived as; the key that sends it is
// found in the current profile's table.
#include "app/model/EditModel.h"
#include "input/HookBinding.h"
#include "input/InputConstants.h"
#include "input/KeyCodes.h"
#include "app/pages/KeyPage.h"
#include "app/MainLogic.h"

void CKeyPage::ToggleTester()
{
    // The toggle has flipped itself already; the tester follows it.
    if (m_testKeys.GetCheck())
        StartTester();
    else
        StopTester();
}

void CKeyPage::StartTester()
{
    if (m_testing)
        return;
    m_testing = true;
    m_testKeys.SetCheck(TRUE);
    BindHookLibrary();
    InstallHook(m_host.FrameWindow());
    m_host.ShowStatus(L"Testing keys: press any key to see what it arrives as. Escape ends the test.");
}

void CKeyPage::StopTester()
{
    if (!m_testing)
        return;
    m_testing = false;
    RemoveHook();
    if (m_testKeys.Hwnd())
        m_testKeys.SetCheck(FALSE);
    for (int p = 0; p < kKeyCount; ++p)
        m_grid.SetLit(p, false);
    m_host.ShowStatus(L"");
}

void CKeyPage::OnTesterKey(WPARAM vk, LPARAM flags)
{
    const bool pressed = (flags & kHookKeyReleased) == 0;
    if (vk == VK_ESCAPE) {
        if (pressed)
            StopTester();
        return;
    }
    const int code = KeyCodeFromVirtualKey(static_cast<int>(vk));
    const std::wstring arrived = KeyCodeName(code);
    if (code == 0 || arrived.empty())
        return;
    // The key remapped to send this code, else the key whose own code it
    // is, unless that one sends something else now.
    const tagGROUPCONFIG& g = m_host.Model().Group();
    int source = -1;
    for (int p = 0; p < kKeyCount && source < 0; ++p)
        if (g.Key[p] == code && !IsProfileKeyPosition(p))
            source = p;
    if (source < 0) {
        const int own = KeyPositionOfCode(code);
        if (own >= 0 && g.Key[own] == 0)
            source = own;
    }
    if (source >= 0)
        m_grid.SetLit(source, pressed);
    if (!pressed)
        return;
    const std::wstring from = source >= 0 ? KeyPositionName(source) : std::wstring(L"A key");
    m_host.ShowStatus(from + L" arrived as " + arrived);
}

void CKeyPage::OnDestroy()
{
    StopTester();
    m_menu.reset();
}
