#pragma once
// The platform tooltip control with one tool covering its owner's client
// area, the way the skinned controls show their hints.
#include "Window.h"

#include <string>

class CToolTip : public CWindow {
public:
    // Creates the tooltip window (parent: owner) unless it exists, and leaves
    // it deactivated until a text is given. False when it cannot be made.
    bool EnsureCreated(HWND owner);
    // Adds the tool (ID 1, the owner's client rectangle) when there is none
    // yet, gives it the text and activates the tooltip.
    void SetToolText(HWND owner, const wchar_t* text);
    // Hands a mouse message of the owner to the tooltip, which needs to see
    // them to know when to show itself.
    void Relay(MSG* msg) const;
    // For the owner's PreTranslateMessage: creates the tooltip when needed
    // and relays the message when it is a mouse message of the owner.
    void RelayMouseMessage(HWND owner, MSG* msg);
    bool Created() const { return Hwnd() != nullptr; }

private:
    std::wstring m_text;
};
