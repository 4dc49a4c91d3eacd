#pragma once
// Repainting a window after its children were shown and hidden with its
// drawing off, leaving out the children that were on the screen all along.
#include <windows.h>

#include <vector>

// The direct children of parent that are shown (WS_VISIBLE), in z-order.
std::vector<HWND> ShownChildren(HWND parent);

// Invalidates and erases all of parent and its children except the children
// shown both in before and now, and the part of parent they cover (their
// window region where they have one). A child left out keeps what it showed;
// one whose look changed meanwhile must be invalidated by its owner.
void RepaintExceptUnchanged(HWND parent, const std::vector<HWND>& before);
