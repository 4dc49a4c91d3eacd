#pragma once
// Repainting a window after its children were shown and hidden with its
// drawing off, leaving out the children that were on the screen all along.
#include <windows.h>

#include <vector>

// A window's direct children as they were at the last Take: walking the
// window list asks the window manager once per child, reading a child's
// style does not. A child made since is missing, and so is only repainted.
class CChildList {
public:
    void Take(HWND parent);
    bool Empty() const { return m_children.empty(); }
    const std::vector<HWND>& All() const { return m_children; }
    // The children of the list shown now.
    std::vector<HWND> Shown() const;

private:
    std::vector<HWND> m_children;
};

// Invalidates and erases all of parent and its children except the children
// of before (those shown before) that are still shown, and the part of
// parent they cover (their window region where they have one). A child left
// out keeps what it showed; one whose look changed meanwhile must be
// invalidated by its owner.
void RepaintExceptUnchanged(HWND parent, const std::vector<HWND>& before);
