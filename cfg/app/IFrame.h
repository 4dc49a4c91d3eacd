#pragma once
#include <windows.h>

// What the frame's parts (its commands, the page host, the driver host's
// reports) ask of the frame itself.
class IFrame {
public:
    // Shows the page of tab index (0..3).
    virtual void ShowTab(int index) = 0;
    // Makes group the current one and refreshes every page for it.
    virtual void SelectGroup(int group) = 0;
    // Every control shows the working copy and its current group again.
    virtual void RefreshControls() = 0;
    // Ends the window with result, asking first before unapplied edits go.
    virtual void CloseWith(INT_PTR result) = 0;
    // Take back the last edit, or make the last one taken back again.
    virtual void Undo() = 0;
    virtual void Redo() = 0;

protected:
    ~IFrame() = default;
};
