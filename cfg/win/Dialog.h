#pragma once
// Dialogs made from dialog-template resources, run modally or modelessly.
#include "winbase/Window.h"

// A dialog window. DoModal runs it in a modal loop of its own (owner
// disabled, PreTranslateMessage chain, then keyboard navigation) and returns
// the value given to EndDialog: MODAL_OK for OK, MODAL_CANCEL for cancel,
// the Escape key and closing, MODAL_FAILED when it could not be created.
// CreateModeless makes it a modeless window that lives until it is
// destroyed; EndDialog then destroys it.
//
// Creation steps: the dialog manager sends WM_CREATE before any dialog
// procedure is attached, so a dialog object never sees it. Initialisation
// therefore first calls OnCreate(), the dialog's creation steps (a skinned
// dialog builds itself from its skin there), and OnInitDialog() only after
// it, the same order as WM_CREATE and WM_INITDIALOG. OnCreate() returning -1
// fails the creation as a failing WM_CREATE would.
class CDialogBase : public CWindow {
public:
    // resources: the module holding the template; null for the program.
    explicit CDialogBase(UINT templateId, HINSTANCE resources = nullptr);

    INT_PTR DoModal(HWND parent);
    bool CreateModeless(HWND parent);
    // Ends a modal run with result; destroys a modeless dialog.
    void EndDialog(INT_PTR result);
    bool IsModal() const { return m_modal; }

    // Keyboard navigation of the dialog (IsDialogMessage).
    bool PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // 0 goes on with initialisation, -1 fails the creation.
    virtual int OnCreate() { return 0; }
    // TRUE lets the dialog manager give the focus to the first control.
    virtual BOOL OnInitDialog() { return TRUE; }
    // WM_COMMAND; true when handled. The base ends the dialog for the
    // IDOK and IDCANCEL commands through OnOK and OnCancel.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnOK() { EndDialog(MODAL_OK); }
    virtual void OnCancel() { EndDialog(MODAL_CANCEL); }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND CreateFromTemplate(HWND parent);
    void RunModalLoop();

    UINT m_templateId;
    HINSTANCE m_resources;
    bool m_modal = false;
    bool m_ended = false;
    bool m_createFailed = false;
    INT_PTR m_result = MODAL_CANCEL;
};
