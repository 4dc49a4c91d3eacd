#pragma once
// Tooltips of the skinned controls: one platform tooltip control per
// top-level window, with one tool per control that has a hint.
#include "winbase/Window.h"

#include <string>

// The tooltip control of one top-level window, shared by every control in
// it. Each control's tool is identified by the control's handle and ID 1 and
// covers the control's client rectangle. It is made at the first mouse
// message of a control with a hint (loading the common controls' library
// then), is owned by the window and goes with it (the object deletes itself
// once its window is gone).
class CToolTip : public CWindow {
public:
    // The tooltip of the top-level window that holds `control`; with create
    // set, made when there is none yet. Null when there is none (or it could
    // not be made).
    static CToolTip* ForWindow(HWND control, bool create);

    // Adds the control's tool with the text, or gives the existing tool the
    // text.
    void SetTool(HWND control, const std::wstring& text);
    void RemoveTool(HWND control);
    // The same for a control that draws several items with a hint each:
    // tool id (never 1, the control's own) covers rect, in the control's
    // client coordinates.
    void SetTool(HWND control, UINT_PTR id, const RECT& rect, const std::wstring& text);
    void RemoveTool(HWND control, UINT_PTR id);
    // Hands a mouse message of a control to the tooltip, which needs to see
    // them to know when to show itself.
    void Relay(MSG* msg) const;

protected:
    void OnFinalMessage() override;

private:
    explicit CToolTip(HWND owner) : m_owner(owner) {}

    HWND m_owner;
};

// What one control keeps of its hint: the text, and the tooltip that holds
// its tool. A control's hint gets its tool at the control's first mouse
// message, before the tooltip sees that message (the window's tooltip is
// made then if it is the first), or at once when the window's tooltip exists
// already; an empty or unchanged text costs nothing, and a control that
// never has a hint never gets a tool.
class CToolTipText {
public:
    // Stores the text and gives it to the tool when it changed. Null does
    // nothing.
    void Set(HWND control, const wchar_t* text);
    const std::wstring& Text() const { return m_text; }
    // For the control's PreTranslateMessage: relays the control's mouse
    // messages to its window's tooltip, adding the tool first when needed.
    void Relay(HWND control, MSG* msg);
    // Takes the tool out of the tooltip; for the control's destruction.
    void Remove(HWND control);

private:
    // The window's tooltip when it is the one that holds this control's tool.
    CToolTip* Holder(HWND control) const;

    std::wstring m_text;
    HWND m_tooltip = nullptr; // the tooltip holding the tool; not owned
};
