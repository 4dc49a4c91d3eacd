#pragma once
// The main window of the configuration program.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/model/AppConstants.h"
#include "winbase/BesideWork.h"
#include "skin/BitmapBtn.h"
#include "model/ConfigApply.h"
#include "model/ConfigData.h"
#include "app/model/EditHistory.h"
#include "app/model/EditModel.h"
#include "app/DriverHostInbox.h"
#include "app/FrameCommands.h"
#include "app/FrameFeedback.h"
#include "app/FrameKeyboard.h"
#include "app/FramePages.h"
#include "app/IFrame.h"
#include "winbase/GdiHandles.h"
#include "app/PageHost.h"
#include "skin/SkinLoad.h"
#include "win/Dialog.h"
#include "app/MainLogic.h"
#include "app/MainSkinItems.h"

// Every control of the main window, in the order the window builds them.
// Buttons have control ID 0 and are told apart by their window handles.
struct tagMAINCONTROLS {
    // skin_main: shown on every page.
    CBitmapBtn Ok, Cancel, Apply;
    CBitmapBtn GroupButtons[kGroupCount];
    CBitmapBtn Import, Export, RestoreDefaults;
    CBitmapBtn Versions;
    CBitmapBtn ExportAll, ImportAll;
    CBitmapBtn Tabs[kPageCount]; // key, macro, group, lighting
    CBitmapBtn Help, Minimise, Close;
    CBitmapBtn Undo, Redo; // the edit history's, where the skin has them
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

// The skinned main window, a frame around four pages: it builds itself from
// the main skin file, shapes itself by its mask, paints the current page's
// background, owns the controls every page shows, and routes each message to
// the part that owns it. The owner gives it the editing model: nothing
// reaches config.ini until OK, Apply or restore defaults.
class CDTCfgDlg : public CDialogBase, private IFrame {
public:
    CDTCfgDlg(EditModel& model, tagSTARTUPFOLDERS folders = {}, IDriverHostLink* host = nullptr);
    ~CDTCfgDlg() override;

    bool PreTranslateMessage(MSG* msg) override;

    // When set, closing hands the dialog's result to end instead of ending
    // the modal run, once the pages have let go of their timers, hooks and
    // pop-ups: the program's entry ends the process there, and the process
    // exit frees every window and image at once, where tearing them down
    // one by one would keep the user waiting. An end that returns lets the
    // dialog end as usual.
    void SetEndHandler(std::function<void(INT_PTR)> end) { m_end = std::move(end); }
    // True when the window was not made because its skin gives no main
    // window a user could see and close (no picture, or one too small for
    // the buttons that close it).
    bool SkinUnusable() const { return m_skinUnusable; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape never close the main window.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // The main skin's sheets and shape, decoded from the dialog's
    // construction on while its window is made (DTCfgDlgLayout.cpp).
    struct tagMAINSKINLOAD {
        std::wstring Ini;
        SkinSheets Sheets;
        UniqueRegion Region;
        // Last: joined before what they fill goes.
        std::unique_ptr<CBesideWork> Shape;
        std::unique_ptr<CBesideWork> Decode;
    };
    void StartMainSkinLoad();
    // Points the skin and file paths at the window's program folder.
    void UseProgramFolder() const;
    // The frame's controls and the key page from the main skin, and the
    // window's region from its mask (DTCfgDlgLayout.cpp); nothing but
    // m_skinUnusable when the skin gives no usable window.
    UniqueRegion BuildMainWindow();
    void ShowPage(unsigned page);
    void ShowTab(int index) override;
    void SelectGroup(int group) override;
    void RefreshControls() override;
    void CloseWith(INT_PTR result) override;
    void Undo() override { StepHistory(false); }
    void Redo() override { StepHistory(true); }
    // Undoes or redoes one step, shows it everywhere and says what it was.
    void StepHistory(bool redo);
    // Ends the dialog, or hands the result to the end handler.
    void EndWith(INT_PTR result);
    // What the window's end stops: the frame's timer and each page's
    // timers, hooks and pop-ups, then the page backgrounds.
    void ReleasePages();
    void OnPaint();
    void OnTimer(UINT_PTR id);
    // A press or double click on the background.
    void OnBackgroundButton(UINT msg, WPARAM keys, LPARAM lParam);

    tagSTARTUPFOLDERS m_folders;
    std::unique_ptr<tagMAINSKINLOAD> m_mainSkin;
    std::unique_ptr<IDriverHostLink> m_ownHost;
    IDriverHostLink& m_host;
    std::function<void(INT_PTR)> m_end;
    EditModel& m_model;
    // Every edit of the window's life, across pages and profiles.
    EditHistory m_history{m_model};

    // The parts refer to each other; each is only used once the window
    // exists, after all of them are made.
    tagMAINCONTROLS m_controls;
    CPageHost m_pageHost{*this, *this, m_model, m_pages, m_feedback, m_commands};
    CFramePages m_pages{m_pageHost, *this};
    CFrameFeedback m_feedback{*this, m_model, m_history, m_controls, m_pages.MacroPage()};
    CFrameCommands m_commands{*this, *this, m_model, m_host, m_pages, m_feedback};
    CFrameKeyboard m_keyboard{*this, m_controls, m_commands, m_pages};
    CDriverHostInbox m_driverHost{*this, *this, m_model, m_pages, m_feedback};

    HRGN m_region = nullptr; // owned by the window once applied
    bool m_skinUnusable = false;
    HICON m_icon = nullptr;
};
