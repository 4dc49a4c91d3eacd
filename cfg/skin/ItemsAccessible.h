#pragma once
// The accessibility object of a control that draws many items itself (a
// list, a grid of keys): the platform's own client object answers for the
// control, and every item is a child (ids 1..count) that the control
// describes. Not every platform's proxy exposes such items, so the control
// answers for them itself.
#include <windows.h>

#include <oleacc.h>

#include <string>

class CItemsAccessible : public IAccessible, public IOleWindow {
public:
    CItemsAccessible(const CItemsAccessible&) = delete;
    CItemsAccessible& operator=(const CItemsAccessible&) = delete;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleWindow: how a tool finds the window of the object.
    STDMETHODIMP GetWindow(HWND* hwnd) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: no type information; tools call the interface directly.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(long* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override;
    STDMETHODIMP get_accFocus(VARIANT* focus) override;
    STDMETHODIMP get_accSelection(VARIANT* selection) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    // The control follows its owner, never a tool: nothing is selected
    // from outside.
    STDMETHODIMP accSelect(long, VARIANT child) override;
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // The reply to WM_GETOBJECT: the object for OBJID_CLIENT, and 0 (the
    // default handling's part) for any other object id. Takes the object's
    // first reference and gives it up.
    static LRESULT Answer(CItemsAccessible* object, WPARAM wParam, LPARAM lParam, bool* handled);
    // A control's WM_GETOBJECT: true, with the reply in result, when the
    // tool asks for the client object, which is then an Object made for
    // hwnd; false leaves the message to the default handling.
    template <typename Object> static bool AnswerClient(HWND hwnd, WPARAM wParam, LPARAM lParam, LRESULT* result)
    {
        if (static_cast<LONG>(lParam) != OBJID_CLIENT)
            return false;
        bool handled = false;
        *result = Answer(new Object(hwnd), wParam, lParam, &handled);
        return handled;
    }

protected:
    explicit CItemsAccessible(HWND hwnd);
    virtual ~CItemsAccessible();

    HWND Window() const { return m_hwnd; }

    // What the control says of its items, index 0..count-1. Each reads the
    // control afresh, and answers as for none once its window is gone.
    virtual long ItemCount() const = 0;
    virtual std::wstring ItemName(int index) const = 0;
    virtual long ItemRole() const = 0;
    // The control's own role, or -1 for the platform's object's.
    virtual long SelfRole() const = 0;
    virtual long ItemState(int index) const = 0;
    // The item's rectangle in screen coordinates; false when it has none.
    virtual bool ItemRect(int index, RECT* screen) const = 0;
    // The item at a client point, or -1.
    virtual int ItemAt(POINT client) const = 0;
    virtual int SelectedItem() const { return -1; }
    // The item that has the keyboard focus, or -1 to let the platform's
    // object answer.
    virtual int FocusedItem() const { return -1; }
    // The item's default action in words (empty: none), and doing it.
    virtual std::wstring ItemDefaultAction(int) const { return std::wstring(); }
    virtual bool DoItemDefaultAction(int) { return false; }
    // The control's own default action in words and doing it; empty and
    // false leave both to the platform's object.
    virtual std::wstring SelfDefaultAction() const { return std::wstring(); }
    virtual bool DoSelfDefaultAction() { return false; }

private:
    enum class Target { Self, Item, Invalid };
    Target TargetOf(const VARIANT& child) const;
    // The text properties of the control come from the platform's object;
    // its items have none.
    HRESULT ForSelf(VARIANT child, BSTR* out, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*));

    LONG m_refs = 1;
    HWND m_hwnd;
    IAccessible* m_std = nullptr;
};
