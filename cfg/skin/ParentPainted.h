#pragma once
// A control whose look its parent's paint can draw at the control's place:
// a window's paint costs the window manager many times what the drawing
// does, so a parent that repaints anyway draws such controls with it and
// takes them out of their own paint.
#include <windows.h>

class IParentPainted {
public:
    // Draws the control's look into its parent's paint at place (the
    // control's rectangle in the parent's client coordinates), as the
    // control itself would draw it over the parent's paint, and only inside
    // the control's own shape. False when the control has no window.
    virtual bool PaintOnParent(HDC parentDc, const RECT& place) = 0;

protected:
    ~IParentPainted() = default;
};
