#pragma once
// The window-class layer: one C++ object per window, owning its HWND.
//
// Dispatch convention
//   Every message of an attached window reaches the object's one virtual
//   handler, WindowProc(msg, wParam, lParam). A derived class overrides it
//   with a switch that calls its typed OnXxx members for the messages it
//   handles and ends with `return Base::WindowProc(msg, wParam, lParam);`, so
//   each class sees a message before its base does. CWindow::WindowProc
//   reflects child notifications (below) and otherwise calls DefaultProc(),
//   the platform's default handling: the procedure the window had before
//   the object was attached, which is the control's own procedure for
//   platform controls, the dialog manager for dialogs and DefWindowProc for
//   our own classes.
//   A handler that wants the default handling first calls DefaultProc()
//   itself and returns its own result.
//   CWindow::WindowProc answers WM_NCPAINT itself for a window whose client
//   area fills the whole window: there is nothing outside the client to paint.
//
// Reflection
//   WM_DRAWITEM, WM_MEASUREITEM and WM_CTLCOLOR* that reach a parent are
//   handed to the child object they concern as WM_REFLECT_BASE + message
//   (same wParam and lParam) through the child's WindowProc, so owner-drawn
//   controls paint and colour themselves. A child that does not handle the
//   reflected message lets it fall through to CWindow::WindowProc; the parent
//   then gives the original message its own default handling. Reflected
//   messages never reach DefaultProc.
//
// Creation hooks, one per kind of window
//   - our own classes (RegisterWindowClass): Create() passes the object as
//     the create parameter and the class procedure attaches it at
//     WM_NCCREATE, so the object sees WM_CREATE and all that follows;
//   - dialogs: CDialogBase passes the object as the init-dialog parameter;
//   - platform controls (button, list box, edit, tooltip): Create() or
//     SubclassControl() attach after creation.
//   Attaching puts the layer's procedure in the window's procedure slot and
//   keeps the one it replaces: a chain of our own, which needs no library
//   loaded at start. Every kind is then dispatched the same way.
//   A procedure put in the slot later (the platform's subclassing, a
//   test's) sits above ours and hands messages down to it. Objects may leave
//   in any order: from the top of the chain the slot gets back what it held;
//   under another procedure ours stays, passing every message on, until the
//   window's last message. One object at a time per window; a later one
//   takes the place an earlier one left. The window's link is kept in a
//   property and, for speed, in its user data (GWLP_USERDATA) when that is
//   free when the object comes; code may still take the user data over.
//
// Teardown order: unsubclass, forget the HWND, destroy.
//   The destructor of an object whose window still exists removes its
//   subclass and its handle first and only then destroys the window, so no
//   message of the dying window reaches a half-destroyed object (child
//   objects held as members are destroyed before the base destructor runs,
//   so children go before their parent). When the window goes first (its
//   parent was destroyed), WM_NCDESTROY unsubclasses and forgets the handle
//   in the same order and the object stays valid but empty.
#include <windows.h>

#include "winbase/WinConstants.h"

// Base of every window, dialog and control object. Not copyable: the object
// is the window's identity.
class CWindow {
public:
    CWindow() = default;
    virtual ~CWindow();
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    // The object attached to hwnd, or null for a window of no object.
    static CWindow* FromHandle(HWND hwnd);

    // Registers a class whose procedure attaches the object passed to
    // Create(). Registering a class that already exists is accepted.
    static bool RegisterWindowClass(const wchar_t* className, UINT classStyle, HCURSOR cursor, HBRUSH background);

    // Creates a window and attaches this object: at WM_NCCREATE for classes
    // registered above, by subclassing right after creation for platform
    // classes. The id is used for child windows only. False when the window
    // could not be made (also when its WM_CREATE returned -1) or this object
    // already has a window.
    bool Create(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                HWND parent, UINT id);
    // The same with a corner and a size, for windows that take the
    // platform's default placement (CW_USEDEFAULT), which no RECT can hold.
    bool Create(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y, int width,
                int height, HWND parent, UINT id);
    // Attaches this object to an existing window by subclassing it.
    bool SubclassControl(HWND hwnd);
// <windowsx.h> defines a SubclassWindow macro; the name is shielded here, and
// code that includes that header calls SubclassControl instead.
#pragma push_macro("SubclassWindow")
#undef SubclassWindow
    bool SubclassWindow(HWND hwnd)
    {
        return SubclassControl(hwnd);
    }
#pragma pop_macro("SubclassWindow")
    // Removes the subclass and forgets the window, which lives on; returns it.
    HWND UnsubclassWindow();
    // Destroys the window; the object forgets it on WM_NCDESTROY.
    virtual bool DestroyWindow();

    void Invalidate(bool erase = true) const;

    // Called by our message loops before a message is dispatched, first for
    // the window it is addressed to and then for each parent up to the
    // top-level window; true means the message was consumed.
    virtual bool PreTranslateMessage(MSG* msg);
    // Runs that chain for one message.
    static bool PreTranslateChain(MSG* msg);

protected:
    // The one virtual handler of the class (see the dispatch convention).
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // The platform's default handling of the message being dispatched. Valid
    // only while a message of this window is being handled.
    LRESULT DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // Called after the window is gone (WM_NCDESTROY has been handled and the
    // handle forgotten); an object that owns itself may delete itself here.
    virtual void OnFinalMessage() {}

    // fresh: the window is being made and cannot have a link of the chain.
    bool Attach(HWND hwnd, bool fresh = false);
    void Detach();

private:
    // The layer's place in one window's procedure chain, kept on the window.
    struct tagCHAINLINK;

    static LRESULT CALLBACK ClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ChainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static tagCHAINLINK* LinkOf(HWND hwnd);
    static bool KeepLink(HWND hwnd, tagCHAINLINK* link);
    static void DropLink(HWND hwnd, tagCHAINLINK* link);
    bool ReflectToChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);

    HWND m_hwnd = nullptr;
    tagCHAINLINK* m_link = nullptr; // owned by the window, not the object
    bool m_reflectUnhandled = false;
};
