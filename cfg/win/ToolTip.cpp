#include "ToolTip.h"

#include <commctrl.h>

namespace {
constexpr UINT_PTR kToolId = 1;
}

bool CToolTip::EnsureCreated(HWND owner)
{
    if (Hwnd())
        return true;
    if (!owner || !Create(0, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_ALWAYSTIP, RECT{}, owner, 0))
        return false;
    SendMessageW(Hwnd(), TTM_ACTIVATE, FALSE, 0);
    return true;
}

void CToolTip::SetToolText(HWND owner, const wchar_t* text)
{
    if (!text || !EnsureCreated(owner))
        return;
    m_text = text;
    SendMessageW(Hwnd(), TTM_ACTIVATE, FALSE, 0);
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = owner;
    ti.uId = kToolId;
    ti.lpszText = m_text.data();
    if (SendMessageW(Hwnd(), TTM_GETTOOLCOUNT, 0, 0) == 0) {
        GetClientRect(owner, &ti.rect);
        SendMessageW(Hwnd(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    SendMessageW(Hwnd(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(Hwnd(), TTM_ACTIVATE, TRUE, 0);
}

void CToolTip::Relay(MSG* msg) const
{
    if (Hwnd() && msg)
        SendMessageW(Hwnd(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}

void CToolTip::RelayMouseMessage(HWND owner, MSG* msg)
{
    if (!owner || !msg || msg->hwnd != owner || msg->message < WM_MOUSEFIRST || msg->message > WM_MOUSELAST)
        return;
    if (EnsureCreated(owner))
        Relay(msg);
}
