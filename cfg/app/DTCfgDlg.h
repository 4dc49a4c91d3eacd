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
    // skin_main: the key page.
    CRgnButton EnterKey;
    CBitmapBtn Keys[kKeyCount];
    CBitmapBtn FunctionLabels[kMacroKeyCount];
    CBitmapBtn KeyPictures[kMacroKeyCount];
    // skin_macro.
    CListBoxEx EventList;
    CBitmapBtn Record, DelayCheck;
    CBitmapBtn MouseChoice[3]; // left, middle, right
    CBitmapBtn InsertClick, SaveMacro, DeleteMacro, MacroName;
    CBitmapBtn MacroLabels[5];
    // skin_advance.
    CBitmapBtn WinKeys[kGroupCount];
    CBitmapBtn Osd;
    CBitmapBtn AdvanceLabels[3];
    // skin_color. Intensity and Pulsation are indexed by value - 1.
    CBitmapBtn Intensity[4];
    CBitmapBtn Pulsation[4];
    CBitmapBtn Swatches[kSwatchCount];
    CWindow ColorEdits[3]; // red, green, blue
    RECT Preview = {};
    RECT Picker = {};
    CBitmapBtn ColorLabels[16];
};

// The macro page's recorder and the event-list lines it fills. Both need the
// list box, so the window makes them once its controls exist.
struct tagMACROEDITOR {
    tagMACROEDITOR(tagMACROBUFFER& buffer, HWND eventList) : Lines(eventList), Recorder(buffer, Lines) {}
    MacroEventList Lines;
    MacroRecorder Recorder;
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
class CDTCfgDlg : public CDialogBase {
public:
    explicit CDTCfgDlg(tagSTARTUPFOLDERS folders = {}, IDriverHostLink* host = nullptr);
    ~CDTCfgDlg() override;

    bool PreTranslateMessage(MSG* msg) override;

    // State for the owner's checks.
    const tagCONFIGDATA& Working() const { return m_model.Working(); }
    const tagCONFIGDATA& Saved() const { return m_model.Saved(); }
    tagCONFIGDATA& MutableWorking() { return m_model.Working(); }
    unsigned CurrentPage() const { return m_currentPage; }
    bool HoverEnabled() const { return m_hoverEnabled; }
    const tagMAINCONTROLS& Controls() const { return m_controls; }
    const CBmpMenu* KeyFunctionMenu() const { return m_keyMenu.get(); }
    int KeyFunctionMenuKey() const { return m_menuKey; }
    const CMacroNameMenu* MacroNameMenu() const { return m_nameMenu.get(); }
    const CMacroEditMenu* MacroEditMenu() const { return m_editMenu.get(); }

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
    void RefreshKeyPage();
    void RefreshLighting();
    // Opens the key-function menu under function label k.
    void OpenKeyFunctionMenu(const CBitmapBtn& label, int k);
    // Stores the menu's choice (WM_BMPMENU_SELECT's lParam) for the menu's key.
    void OnKeyFunctionChosen(LPARAM lParam);
    // The open-file dialog for a program to start; empty on cancel.
    std::wstring ChooseProgramFile();
    void SelectGroupButton(int group);
    void PickColor(int x, int y);
    void ReadColorEdits();

    // Layout (MainLayout.cpp).
    void BuildMainWindow();
    void BuildItems(const tagMAINSKINITEM* rows, size_t count, const SkinSheets& sheets, const std::wstring& ini);
    // Control n of a table row.
    void MakeItem(const tagMAINSKINITEM& row, int n, const SkinSheets& sheets, const std::wstring& ini);
    void MakeOtherItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, const std::wstring& ini);
    CBitmapBtn* ButtonOf(MainItem item, int i);

    // Pages, painting, mouse and timers (MainPages.cpp).
    void OnPaint();
    void PaintGroupRows(HDC dc);
    void OnLButtonDown(WPARAM keys, LPARAM lParam);
    void OnLButtonDblClk(LPARAM lParam);
    void OnTimer(UINT_PTR id);
    void OnHoverTimer();
    LRESULT OnListBoxRClick(WPARAM index);
    void SetPageVisible(PageControls controls, bool visible);
    void InvalidateRect(const tagPIXELRECT& rc);

    // Lighting (Lighting.cpp).
    void OnStageButton(bool intensity, int value);
    void OnSwatch(int j);
    // The colours of a lighting edit box, or 0 for any other edit.
    LRESULT OnColorEditColor(HDC dc, HWND edit);
    void SetColorEdits(uint32_t color);
    void CheckSwatch(int j);
    void InvalidatePreview();

    // Commands (MainCommands.cpp).
    void ClosePopups();
    // Binds each control's click to what it does, once the controls exist.
    void BindCommands();
    void Bind(const CWindow& control, std::function<void()> command);
    void OnGroupButton(int group);
    void OnWinKey(int group);
    void OnOsd();
    void OnApply();
    bool ConfirmRestoreDefaults();
    void OnRestoreDefaults();
    void OnHelp();
    void OnTab(int index);
    void CloseWith(INT_PTR result);

    // Key assignment (KeyAssignment.cpp).
    void OnKeyButton(int position);
    void OnEnterKey();
    void OnProfileKey(int position);
    void CloseKeyFunctionMenu();

    // The macro page (MacroPage.cpp).
    void OnRecord();
    void OnDelayCheck();
    void OnMouseChoice(int choice);
    void CloseMacroPopups();
    void StartRecording();
    void StopRecording();
    void EnableRecordingLockedControls(bool enable);
    LRESULT OnHookKey(WPARAM wParam, LPARAM lParam);
    void OnNewMacro();
    void OnChooseMacro();
    LRESULT OnMacroNameSelect(WPARAM index);
    LRESULT OnMacroEditSelect(WPARAM command, LPARAM index);
    void OnInsertClick();
    void OnDeleteMacro();
    void SetMacroNameText(const std::wstring& name);
    tagMACROEDITOR& Editor();

    // Profile files (ProfileDialogs.cpp).
    void ImportProfile();
    void ExportProfile();

    // Driver-host messages (DriverHostMessages.cpp).
    LRESULT OnProfileChanged();
    LRESULT OnLightingChanged();

    // Feedback and keyboard (UnsavedState.cpp, StatusLine.cpp,
    // FrameKeyboard.cpp, ColorPickerDrag.cpp).
    // After each message: Apply's state, the unapplied marks, and the status
    // line cleared by an edit.
    void UpdateFeedback(UINT msg);
    bool HasUnappliedEdits() const;
    // Asks before unapplied edits are dropped; true when the window may close.
    bool ConfirmDiscard();
    void ShowStatus(const std::wstring& text);
    void ShowApplyStatus(const tagAPPLYRESULT& result);
    void MacroSaved();
    std::wstring CurrentProfileName() const;
    void WarnHelpMissing(const std::wstring& path);
    // A key the frame handles itself; true when it is used up.
    bool OnFrameKey(const MSG& msg);
    void MoveFocus(bool backwards);
    void NameFrameControls();
    bool OnPickerMouse(UINT msg, LPARAM lParam);
    void PaintPickerMark(HDC dc);
    tagFRAMEFEEDBACK m_feedback;

    int ApplyConfig();
    tagGROUPCONFIG& Group() { return m_model.Group(); }
    // Sets a colour edit box's text; the edit's own notifications of it are
    // not commands.
    void SetEditText(HWND edit, const std::wstring& text);
    // Runs the one refresh a burst of driver-host messages of one kind needs:
    // the queued ones of the same kind are taken off the queue first.
    void DropQueued(UINT msg);

    tagSTARTUPFOLDERS m_folders;
    std::unique_ptr<IDriverHostLink> m_ownHost;
    IDriverHostLink* m_host;

    EditModel m_model;
    // True while the window itself writes into a control, so that what the
    // control reports of it is not taken for a user's command.
    bool m_writingControls = false;
    int m_mouseChoice = 0;
    BOOL m_recording = FALSE;
    unsigned m_currentPage = PAGE_MAIN;
    UniqueGpBitmap m_backgrounds[kPageCount];
    tagMACROBUFFER m_macro = {}; // the macro page's MacroEvents and MacroEventCount
    BOOL m_hookRecording = FALSE;
    bool m_hoverEnabled = false;
    BOOL m_delaysOff = FALSE;
    int m_menuKey = -1;
    bool m_blinkLit = false;

    tagMAINCONTROLS m_controls;
    // Popups, at most one of each; every command closes them first.
    std::unique_ptr<CBmpMenu> m_keyMenu;
    // What a click on each control does, bound where the controls are made;
    // a command is found by its sender, never by searching the controls.
    std::unordered_map<HWND, std::function<void()>> m_commands;
    std::unique_ptr<CMacroNameMenu> m_nameMenu;
    std::unique_ptr<CMacroEditMenu> m_editMenu;
    std::unique_ptr<tagMACROEDITOR> m_editor;
    std::wstring m_profileWord;
    std::wstring m_recordIdleCaption;
    std::wstring m_recordingCaption;

    // Background of the lighting edit boxes, made once: the edits ask for it
    // on every repaint.
    UniqueBrush m_colorEditBrush;
    HRGN m_region = nullptr; // owned by the window once applied
    UniqueBitmap m_mask;
    HICON m_icon = nullptr;
};
