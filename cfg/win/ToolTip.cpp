// The tooltips of the skinned controls.
#include "win/ToolTip.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR kToolId = 1;
// Where a top-level window keeps its tooltip object.
const wchar_t kToolTipProp[] = L"StrixonToolTip";

TTTOOLINFOW ToolOf(HWND control, UINT_PTR id = kToolId)
{
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = control;
    ti.uId = id;
    return ti;
}

bool IsMouseMessage(UINT msg)
{
    return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST;
}

// The tooltip class is the common controls' library's, which is loaded for
// the first tooltip rather than with the program: the start shows no hint.
bool TooltipClassReady()
{
    static const bool ready = [] {
        HMODULE library = LoadLibraryW(L"comctl32.dll");
        if (!library)
            return false;
        using InitProc = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto init =
            reinterpret_cast<InitProc>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
        const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
        return init && init(&classes);
    }();
    return ready;
}

} // namespace

CToolTip* CToolTip::ForWindow(HWND control, bool create)
{
    HWND root = control ? GetAncestor(control, GA_ROOT) : nullptr;
    if (!root)
        return nullptr;
    if (auto* existing = static_cast<CToolTip*>(GetPropW(root, kToolTipProp)))
        return existing;
    if (!create || !TooltipClassReady())
        return nullptr;
    auto* tooltip = new CToolTip(root);
    if (!tooltip->Create(0, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_ALWAYSTIP, RECT{}, root, 0)) {
        delete tooltip;
        return nullptr;
    }
    SetPropW(root, kToolTipProp, tooltip);
    return tooltip;
}

void CToolTip::SetTool(HWND control, const std::wstring& text)
{
    RECT client = {};
    if (control)
        GetClientRect(control, &client);
    SetTool(control, kToolId, client, text);
}

void CToolTip::SetTool(HWND control, UINT_PTR id, const RECT& rect, const std::wstring& text)
{
    if (!Hwnd() || !control)
        return;
    TTTOOLINFOW ti = ToolOf(control, id);
    // The tooltip copies the text; it only reads it here.
    ti.lpszText = const_cast<wchar_t*>(text.c_str());
    TTTOOLINFOW existing = ToolOf(control, id);
    if (SendMessageW(Hwnd(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&existing))) {
        SendMessageW(Hwnd(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
        return;
    }
    ti.rect = rect;
    SendMessageW(Hwnd(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTip::RemoveTool(HWND control)
{
    RemoveTool(control, kToolId);
}

void CToolTip::RemoveTool(HWND control, UINT_PTR id)
{
    if (!Hwnd() || !control)
        return;
    TTTOOLINFOW ti = ToolOf(control, id);
    SendMessageW(Hwnd(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTip::Relay(MSG* msg) const
{
    if (Hwnd() && msg)
        SendMessageW(Hwnd(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}

void CToolTip::OnFinalMessage()
{
    if (IsWindow(m_owner) && GetPropW(m_owner, kToolTipProp) == this)
        RemovePropW(m_owner, kToolTipProp);
    delete this;
}

CToolTip* CToolTipText::Holder(HWND control) const
{
    if (!m_tooltip)
        return nullptr;
    CToolTip* tooltip = CToolTip::ForWindow(control, false);
    return tooltip && tooltip->Hwnd() == m_tooltip ? tooltip : nullptr;
}

void CToolTipText::Set(HWND control, const wchar_t* text)
{
    if (!text || m_text == text)
        return;
    m_text = text;
    CToolTip* tooltip = Holder(control);
    if (!tooltip) {
        m_tooltip = nullptr;
        // An empty hint needs no tool until it has a text. A hint alone
        // makes no tooltip: the window's tooltip takes the tool now if it
        // exists, else at the control's first mouse message.
        if (m_text.empty() || !control)
            return;
        tooltip = CToolTip::ForWindow(control, false);
        if (!tooltip)
            return;
        m_tooltip = tooltip->Hwnd();
    }
    tooltip->SetTool(control, m_text);
}

void CToolTipText::Relay(HWND control, MSG* msg)
{
    if (!control || !msg || msg->hwnd != control || !IsMouseMessage(msg->message))
        return;
    CToolTip* tooltip = Holder(control);
    if (!tooltip) {
        if (m_text.empty())
            return;
        tooltip = CToolTip::ForWindow(control, true);
        if (!tooltip)
            return;
        tooltip->SetTool(control, m_text);
        m_tooltip = tooltip->Hwnd();
    }
    tooltip->Relay(msg);
}

void CToolTipText::Remove(HWND control)
{
    if (CToolTip* tooltip = Holder(control))
        tooltip->RemoveTool(control);
    m_tooltip = nullptr;
}
