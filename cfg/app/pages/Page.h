#pragma once
// The main window is a frame holding four pages. A page owns its controls,
// builds them from its skin file, paints its part of the background, runs
// its commands, timers and private messages, and shows the editing model.
// The frame reaches a page only through CPage; a page reaches the frame only
// through IPageHost, and never another page.
#include <windows.h>

#include <functional>
#include <string>

class CPage;
class CWindow;
class EditModel;
struct SkinSheets;

// What the frame gives its pages.
class IPageHost {
public:
    virtual ~IPageHost() = default;
    virtual EditModel& Model() = 0;
    // The main window: the owner of every pop-up and of the pages' timers.
    virtual HWND FrameWindow() const = 0;
    // The window that holds page's controls, their parent: the frame shows
    // it while the page is shown. Its client coordinates are the frame's.
    // Null when it could not be made (the window system is out of windows).
    virtual HWND PageWindow(const CPage& page) = 0;
    // A click on control runs command (after the frame has closed the
    // pop-ups of every page).
    virtual void Bind(const CWindow& control, std::function<void()> command) = 0;
    // Repaints part of the frame's client area (all of it for null).
    virtual void Invalidate(const RECT* rc) = 0;
    // The numbered texts of the main skin.
    virtual std::wstring MainSkinText(int n) = 0;
    // Turns the key page's hover timer on or off.
    virtual void SetHoverEnabled(bool enabled) = 0;
    // The page changed the working copy.
    virtual void OnEdited() = 0;
    // Makes group the current one and refreshes every page for it.
    virtual void SelectGroup(int group) = 0;
    // Sets a control's text; what the control reports of it is no command.
    virtual void WriteControlText(HWND control, const std::wstring& text) = 0;
    // A recording started (running) or ended: OK and Apply are locked while
    // it runs.
    virtual void RecordingChanged(bool running) = 0;
    // Closes the pop-ups of every page, as a command does.
    virtual void CloseAllPopups() = 0;
    // Writes text on the frame's status line (empty clears it).
    virtual void ShowStatus(const std::wstring& text) = 0;
    // The colour of the current page's own background picture at pt (client
    // coordinates), without anything drawn over it; CLR_INVALID outside.
    virtual COLORREF BackgroundPixel(POINT pt) = 0;
};

// What a page saved of its own before an apply.
struct tagPAGESAVE {
    std::wstring Saved;   // what was saved, in words for the status line; empty: nothing
    std::wstring Failure; // why a save failed, in words for the status line; empty: none failed
};

// One page of the main window.
class CPage {
public:
    virtual ~CPage() = default;
    // Makes the controls from the page's skin file (ini) and the sheets
    // loaded from it. The frame builds a page when it is first shown (the
    // key page at start), then refreshes it and shows or hides it; until
    // then it neither refreshes, shows nor routes messages to it.
    virtual void Build(const SkinSheets& sheets, const std::wstring& ini) = 0;
    // Decoding the sheets is most of a build, and making windows needs none
    // of them: the frame decodes them while a page makes its windows here,
    // then calls Build. A page that makes everything in Build leaves this.
    virtual void MakeWindows(const std::wstring& /*ini*/) {}
    virtual bool Built() const = 0;
    // The page becomes the shown one, or stops being it. Its controls are
    // made shown in its window, which the frame shows and hides with the
    // page.
    virtual void Show(bool visible) = 0;
    // Shows the model's working copy and current group.
    virtual void Refresh() {}
    // Draws the page's part over the background, on the current page only.
    virtual void Paint(HDC) {}
    // A timer of the page; false for one it does not own.
    virtual bool OnTimer(UINT_PTR) { return false; }
    // A private message of the page; false for one it does not handle.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT*) { return false; }
    // The left button on the page's background (client coordinates).
    virtual void OnBackgroundDown(POINT) {}
    virtual void OnBackgroundDblClk(POINT) {}
    // Every command first closes the pop-ups of all pages.
    virtual void ClosePopups() {}
    // The frame is applying: the page saves what it keeps outside the
    // record (only while it is the current page).
    virtual tagPAGESAVE BeforeApply() { return {}; }
    // The page holds an edit outside the record that is not saved yet.
    virtual bool HasUnsaved() { return false; }
    // Every key belongs to the page (a recording runs).
    virtual bool Busy() const { return false; }
    // The window is going: timers, hooks and pop-ups of the page end.
    virtual void OnDestroy() {}
};
