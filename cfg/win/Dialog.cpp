// Dialogs made from templates, run modally or modelessly.
#include "win/Dialog.h"

CDialogBase::CDialogBase(UINT templateId, HINSTANCE resources)
    : m_templateId(templateId), m_resources(resources ? resources : GetModuleHandleW(nullptr))
{
}

HWND CDialogBase::CreateFromTemplate(HWND parent)
{
    m_createFailed = false;
    HWND hwnd = CreateDialogParamW(m_resources, MAKEINTRESOURCEW(m_templateId), parent, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
    if (hwnd && m_createFailed) {
        ::DestroyWindow(hwnd);
        return nullptr;
    }
    return hwnd;
}

INT_PTR CDialogBase::DoModal(HWND parent)
{
    if (Hwnd())
        return MODAL_FAILED;
    m_modal = true;
    m_ended = false;
    m_result = MODAL_CANCEL;
    // The owner is disabled before the dialog exists, as the platform's own
    // modal dialogs do, so initialisation already sees the modal state.
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    bool ownerDisabled = false;
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        ownerDisabled = true;
    }
    HWND hwnd = CreateFromTemplate(parent);
    if (!hwnd) {
        if (ownerDisabled)
            EnableWindow(owner, TRUE);
        m_modal = false;
        return MODAL_FAILED;
    }
    if (!m_ended && Hwnd() && !IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    RunModalLoop();
    // The owner is enabled before the dialog goes, so that activation
    // returns to it rather than to some other program's window.
    if (ownerDisabled)
        EnableWindow(owner, TRUE);
    if (Hwnd())
        ::DestroyWindow(Hwnd());
    m_modal = false;
    return m_result;
}

void CDialogBase::RunModalLoop()
{
    MSG msg;
    while (!m_ended && Hwnd()) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // Leave the quit request to the loop that owns the program.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1)
            break;
        if (!PreTranslateChain(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

bool CDialogBase::CreateModeless(HWND parent)
{
    if (Hwnd())
        return false;
    m_modal = false;
    return CreateFromTemplate(parent) != nullptr;
}

void CDialogBase::EndDialog(INT_PTR result)
{
    m_result = result;
    if (m_modal) {
        m_ended = true;
        // Wakes the modal loop when this is called from outside a message.
        if (Hwnd())
            PostMessageW(Hwnd(), WM_NULL, 0, 0);
    } else if (Hwnd()) {
        ::DestroyWindow(Hwnd());
    }
}

bool CDialogBase::PreTranslateMessage(MSG* msg)
{
    return Hwnd() && IsDialogMessageW(Hwnd(), msg);
}

LRESULT CDialogBase::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    return CWindow::WindowProc(msg, wParam, lParam);
}

bool CDialogBase::OnCommand(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return false;
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return true;
    case IDCANCEL:
        OnCancel();
        return true;
    default:
        return false;
    }
}

// Attaches the object at WM_INITDIALOG and runs the creation steps and the
// initialisation; from then on every message goes through the subclass
// chain, so this procedure answers nothing else.
INT_PTR CALLBACK CDialogBase::DialogProc(HWND hwnd, UINT msg, WPARAM, LPARAM lParam)
{
    if (msg != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<CDialogBase*>(lParam);
    if (!dialog || !dialog->Attach(hwnd))
        return FALSE;
    if (dialog->OnCreate() == -1) {
        dialog->m_createFailed = true;
        return FALSE;
    }
    return dialog->OnInitDialog();
}
