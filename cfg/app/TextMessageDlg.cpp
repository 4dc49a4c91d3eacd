// A message whose whole text can be read, wrapped, and copied with Ctrl+C.
#include "app/TextMessageDlg.h"

#include <cstring>

#include "res/ResourceIds.h"

namespace {

// An edit box breaks lines only at "\r\n".
std::wstring WithEditLineBreaks(const std::wstring& text)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n' && (out.empty() || out.back() != L'\r'))
            out += L'\r';
        out += c;
    }
    return out;
}

bool HasSelection(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end > start;
}

} // namespace

CTextMessageDlg::CTextMessageDlg(HWND owner, std::wstring title, std::wstring message)
    : CDialogBase(IDD_TEXT_MESSAGE), m_owner(owner), m_title(std::move(title)), m_message(WithEditLineBreaks(message))
{
}

BOOL CTextMessageDlg::OnInitDialog()
{
    SetWindowTextW(Hwnd(), m_title.c_str());
    SetDlgItemTextW(Hwnd(), IDC_MESSAGE_TEXT, m_message.c_str());
    // OK has the focus, so the message shows without a selection.
    SetFocus(GetDlgItem(Hwnd(), IDOK));
    return FALSE;
}

bool CTextMessageDlg::PreTranslateMessage(MSG* msg)
{
    const bool copyKey =
        msg->message == WM_KEYDOWN && (msg->wParam == 'C' || msg->wParam == VK_INSERT) && GetKeyState(VK_CONTROL) < 0;
    if (copyKey && Hwnd() && (msg->hwnd == Hwnd() || IsChild(Hwnd(), msg->hwnd))) {
        // A selection in the text is the edit box's own to copy.
        HWND edit = GetDlgItem(Hwnd(), IDC_MESSAGE_TEXT);
        if (!(msg->hwnd == edit && HasSelection(edit))) {
            CopyMessage();
            return true;
        }
    }
    return CDialogBase::PreTranslateMessage(msg);
}

bool CTextMessageDlg::CopyMessage() const
{
    const size_t bytes = (m_message.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    if (void* data = GlobalLock(memory)) {
        memcpy(data, m_message.c_str(), bytes);
        GlobalUnlock(memory);
    }
    if (!OpenClipboard(Hwnd())) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!taken)
        GlobalFree(memory);
    return taken;
}
