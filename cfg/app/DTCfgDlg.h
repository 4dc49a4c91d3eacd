#pragma once
// The main window of the configuration program.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "AppConstants.h"
#include "BitmapBtn.h"
#include "BmpMenu.h"
#include "ClrEdit.h"
#include "ConfigApply.h"
#include "ConfigData.h"
#include "EditModel.h"
#include "FrameFeedback.h"
#include "Dialog.h"
#include "GdiHandles.h"
#include "GdiplusSupport.h"
#include "ListBoxEx.h"
#include "MacroEvent.h"
#include "MacroEventList.h"
#include "MacroMenus.h"
#include "MacroRecorder.h"
#include "MainLogic.h"
#include "MainSkinItems.h"
#include "GroupPage.h"
#include "KeyPage.h"
#include "LightingPage.h"
#include "MacroPage.h"
#include "Page.h"
#include "RgnButton.h"
#include "SkinLoad.h"

// Every control of the main window, in the order the window builds them.
// Buttons have control ID 0 and are told apart by their window handles.
struct tagMAINCONTROLS {
    // skin_main: shown on every page.
    CBitmapBtn Ok, Cancel, Apply;
    CBitmapBtn GroupButtons[kGroupCount];
    CBitmapBtn Import, Export, RestoreDefaults;
    CBitmapBtn Tabs[kPageCount]; // main, macro, advance, colour
    CBitmapBtn Help, Minimise, Close;
    CBitmapBtn TextLabel;
    CBitmapBtn StatusLine; // what the last apply, export or import did
};

// Where the window finds its folders. Empty strings mean the running
// program's folder and the user's data folder with its first-run set-up;
// tests give scratch folders instead.
struct tagSTARTUPFOLDERS {
    std::wstring ProgramFolder;
    std::wstring DataFolder;
};

// The skinned main window: builds itself from four skin files, holds the
// loaded, working and saved copies of the configuration record and every
// control of the four pages, and turns clicks, timers and the driver host's
// messages into edits of the working copy. Nothing reaches config.ini until
// OK, Apply or restore defaults.
class CDTCfgDlg : public CDialogBase, private IPageHost {
public:
    explicit CDTCfgDlg(tagSTARTUPFOLDERS folders = {}, IDriverHostLink* host = nullptr);
    ~CDTCfgDlg() override;

    bool PreTranslateMessage(MSG* msg) override;

    // When set, closing hands the dialog's result to end instead of ending
    // the modal run, once the pages have let go of their timers, hooks and
    // pop-ups: the program's entry ends the process there, and the process
    // exit frees every window and image at once, where tearing them down
    // one by one would keep the user waiting. An end that returns lets the
    // dialog end as usual.
    void SetEndHandler(std::function<void(INT_PTR)> end) { m_end = std::move(end); }

    // A page's controls are made when it is first shown. This makes them
    // now, hidden unless the page is the current one, for an owner that
    // looks at them before; a page built already is left as it is.
    void EnsurePageBuilt(unsigned page) { BuildPage(page); }
    bool PageBuilt(unsigned page) { return PageObject(page) && PageObject(page)->Built(); }

    // State for the owner's checks.
    const tagCONFIGDATA& Working() const { return m_model.Working(); }
    const tagCONFIGDATA& Saved() const { return m_model.Saved(); }
    tagCONFIGDATA& MutableWorking() { return m_model.Working(); }
    unsigned CurrentPage() const { return m_currentPage; }
    bool HoverEnabled() const { return m_hoverEnabled; }
    const tagMAINCONTROLS& Controls() const { return m_controls; }
    const CBmpMenu* KeyFunctionMenu() const { return m_keyPage.Menu(); }
    int KeyFunctionMenuKey() const { return m_keyPage.MenuKey(); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape never close the main window.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // The numbered texts of the main skin, read from the file on every call.
    static std::wstring GetMainSkinText(int n);

    void ShowPage(unsigned page);
    void RefreshControls();
    void SelectGroupButton(int group);

    // Layout (MainLayout.cpp).
    void BuildMainWindow();
    void BuildItems(const tagMAINSKINITEM* rows, size_t count, const SkinSheets& sheets, const std::wstring& ini);
    CBitmapBtn* ButtonOf(MainItem item, int i);
    // Makes a page's controls from its skin file the first time it is shown,
    // and shows the working copy in them.
    void BuildPage(unsigned page);

    // Pages, painting, mouse and timers (MainPages.cpp).
    void OnPaint();
    void OnLButtonDown(WPARAM keys, LPARAM lParam);
    void OnLButtonDblClk(LPARAM lParam);
    void OnTimer(UINT_PTR id);
    void InvalidateRect(const tagPIXELRECT& rc);

    // Commands (MainCommands.cpp).
    void ClosePopups();
    // Binds each control's click to what it does, once the controls exist.
    void BindCommands();
    void Bind(const CWindow& control, std::function<void()> command) override;
    void OnGroupButton(int group);
    void OnApply();
    bool ConfirmRestoreDefaults();
    void OnRestoreDefaults();
    void OnHelp();
    void OnTab(int index);
    void CloseWith(INT_PTR result);
    // Ends the dialog, or hands the result to the end handler.
    void EndWith(INT_PTR result);
    // What the window's end stops: the frame's timer and each page's
    // timers, hooks and pop-ups, then the page backgrounds.
    void ReleasePages();

    // What the pages are given (PageHost.cpp).
    EditModel& Model() override { return m_model; }
    HWND FrameWindow() const override { return Hwnd(); }
    void Invalidate(const RECT* rc) override;
    std::wstring MainSkinText(int n) override { return GetMainSkinText(n); }
    void SetHoverEnabled(bool enabled) override { m_hoverEnabled = enabled; }
    void OnEdited() override { UpdateFeedback(WM_NULL); }
    void EnableFrameCommands(bool enable) override;
    void SelectGroup(int group) override;
    void WriteControlText(HWND control, const std::wstring& text) override;
    void CloseAllPopups() override { ClosePopups(); }
    COLORREF BackgroundPixel(POINT pt) override;
    // The page objects, null for the pages still held by the frame.
    CPage* PageObject(unsigned page);
    // Routes a page's private message; false when no page takes it.
    bool RoutePageMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Profile files (ProfileDialogs.cpp).
    void ImportProfile();
    void ExportProfile();

    // Driver-host messages (DriverHostMessages.cpp).
    LRESULT OnProfileChanged();
    LRESULT OnLightingChanged();

    // Feedback and keyboard (UnsavedState.cpp, StatusLine.cpp,
    // FrameKeyboard.cpp).
    // After each message: Apply's state, the unapplied marks, and the status
    // line cleared by an edit.
    void UpdateFeedback(UINT msg);
    bool HasUnappliedEdits();
    // Asks before unapplied edits are dropped; true when the window may close.
    bool ConfirmDiscard();
    void ShowStatus(const std::wstring& text);
    void ShowApplyStatus(const tagAPPLYRESULT& result);
    std::wstring CurrentProfileName() const;
    void WarnHelpMissing(const std::wstring& path);
    // A key the frame handles itself; true when it is used up.
    bool OnFrameKey(const MSG& msg);
    void MoveFocus(bool backwards);
    void NameFrameControls();
    tagFRAMEFEEDBACK m_feedback;

    int ApplyConfig();
    tagGROUPCONFIG& Group() { return m_model.Group(); }
    // Runs the one refresh a burst of driver-host messages of one kind needs:
    // the queued ones of the same kind are taken off the queue first.
    void DropQueued(UINT msg);

    tagSTARTUPFOLDERS m_folders;
    std::unique_ptr<IDriverHostLink> m_ownHost;
    IDriverHostLink* m_host;
    std::function<void(INT_PTR)> m_end;

    EditModel m_model;
    // True while the window itself writes into a control, so that what the
    // control reports of it is not taken for a user's command.
    bool m_writingControls = false;
    unsigned m_currentPage = PAGE_MAIN;
    UniqueGpBitmap m_backgrounds[kPageCount];
    bool m_hoverEnabled = false;

    tagMAINCONTROLS m_controls;
    CKeyPage m_keyPage{*this};
    CMacroPage m_macroPage{*this};
    CGroupPage m_groupPage{*this};
    CLightingPage m_lightingPage{*this};
    // What a click on each control does, bound where the controls are made;
    // a command is found by its sender, never by searching the controls.
    std::unordered_map<HWND, std::function<void()>> m_commands;

    HRGN m_region = nullptr; // owned by the window once applied
    UniqueBitmap m_mask;
    HICON m_icon = nullptr;
};
