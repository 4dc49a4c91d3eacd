#pragma once
// A small skin set with known rectangles and solid colours, and a main
// window built from it in scratch program and data folders.
#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "skin/BmpMenu.h"
#include "skin/CellGrid.h"
#include "app/DTCfgDlg.h"
#include "app/model/EditModel.h"
#include "skin/ListBoxEx.h"
#include "TestSupport.h"

namespace apptest {

// Size of the fixture's sheets and so of the window.
constexpr int kSkinWidth = 800;
constexpr int kSkinHeight = 480;
// Colours of the Main sheets, as COLORREF.
constexpr COLORREF kMainSheet = RGB(40, 40, 40);
constexpr COLORREF kColorSheet = RGB(20, 60, 100);
// The colour page's picker area: black in its left half, kPickerRight in its right.
constexpr RECT kPicker = {600, 40, 700, 80};
constexpr COLORREF kPickerRight = RGB(10, 200, 30);
// The colour page's last label, "Last", beside its preview.
constexpr RECT kLastColorLabel = {520, 240, 580, 256};
// The Enter key of the fixture sits at this corner; its picture is 30 x 20.
constexpr POINT kEnterCorner = {500, 200};
constexpr SIZE kEnterSize = {30, 20};
// Key button i lies in a grid of 20 columns.
RECT KeyRect(int i);

// 24-bit bitmap file of width x height with the pixel colours of colour(x, y).
void WriteBmp(const std::wstring& path, int width, int height, const std::function<COLORREF(int, int)>& colour);
// Writes the skin set into folder + "skins\".
void WriteFixtureSkins(const std::wstring& programFolder);

// Controls found among a window's children, in an array's order.
template <typename T, size_t N> struct tagFOUNDROW {
    const T* Items[N];
    const T& operator[](size_t i) const { return *Items[i]; }
    struct Iterator {
        const T* const* At;
        const T& operator*() const { return **At; }
        Iterator& operator++()
        {
            ++At;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return At != o.At; }
    };
    Iterator begin() const { return {Items}; }
    Iterator end() const { return {Items + N}; }
};

// The frame's own controls, found where the fixture skin places them.
struct tagFRAMEFOUND {
    const CBitmapBtn& Ok;
    const CBitmapBtn& Cancel;
    const CBitmapBtn& Apply;
    tagFOUNDROW<CBitmapBtn, 3> GroupButtons;
    const CBitmapBtn& Import;
    const CBitmapBtn& Export;
    const CBitmapBtn& RestoreDefaults;
    tagFOUNDROW<CBitmapBtn, 4> Tabs;
    const CBitmapBtn& Help;
    const CBitmapBtn& Minimise;
    const CBitmapBtn& Close;
    const CBitmapBtn& TextLabel;
    // Where FeedbackTest's skin puts it; null for a skin without one.
    const CBitmapBtn* StatusLine;
};
// The status line's place in a skin that has one.
constexpr RECT kStatusRect = {10, 466, 790, 478};

// The frame's controls of a main window on the fixture skins; the test fails
// when one is missing.
tagFRAMEFOUND FindFrameControls(HWND frame);
// Tab i (0..3) alone, null when the skin left it out: for a damaged skin,
// whose other controls may be anywhere.
const CBitmapBtn* FindTab(HWND frame, int i);
// The page whose tab is down (BM_GETCHECK); the test fails unless exactly
// one is, and 0 is returned.
unsigned ShownPage(HWND frame);
// The key-function menu: the frame's shown pop-up dialog that is a bitmap
// menu, or null.
const CBmpMenu* FindKeyMenu(HWND frame);

// The macro page's controls, found where the fixture skin places them.
struct tagMACROPAGEFOUND {
    const CBitmapBtn& Record;
    const CBitmapBtn& DelayCheck;
    tagFOUNDROW<CBitmapBtn, 3> MouseChoice; // left, middle, right
    const CBitmapBtn& InsertClick;
    const CBitmapBtn& SaveMacro;
    const CBitmapBtn& DeleteMacro;
    const CBitmapBtn& MacroName;
    const CListBoxEx& EventList;
};

// The client object of a window as assistive tools get it, released at the
// end of the scope; children by id (CHILDID_SELF for the window itself).
class AccessibleOf {
public:
    explicit AccessibleOf(HWND hwnd);
    ~AccessibleOf();
    AccessibleOf(const AccessibleOf&) = delete;
    AccessibleOf& operator=(const AccessibleOf&) = delete;

    bool Found() const { return m_acc != nullptr; }
    long ChildCount() const;
    // "<none>" when there is no name.
    std::wstring Name(long child = CHILDID_SELF) const;
    long Role(long child) const;
    long State(long child) const;
    // Screen coordinates; empty when it has none.
    RECT Location(long child) const;
    // The child at a screen point, CHILDID_SELF, or -1.
    long HitTest(POINT screen) const;
    HRESULT NameResult(long child) const;
    std::wstring DefaultAction(long child) const;
    HRESULT DoDefaultAction(long child) const;
    // The child a navigation leads to from child, or 0 for none.
    long Navigate(long direction, long child) const;
    // The child with the keyboard focus, CHILDID_SELF, or -1 for none.
    long Focus() const;

private:
    IAccessible* m_acc = nullptr;
};

// One key of a grid control (the key page's keys, the lighting page's
// swatches), reached only as a user or an assistive tool reaches it: mouse
// messages at its place, the window's tooltip and the grid's accessible
// object (key position p is its child p + 1).
class KeyHandle {
public:
    KeyHandle() = default;
    KeyHandle(HWND grid, int position) : m_grid(grid), m_position(position) {}

    HWND Grid() const { return m_grid; }
    int Position() const { return m_position; }
    long Child() const { return m_position + 1; }
    // Its box in the main window's client coordinates; empty for no key.
    RECT Rect() const;
    // A point of the grid's client area that hit-tests to the key, or
    // (-1, -1) when there is none.
    POINT Point() const;
    // The left button pressed and released at Point().
    void Click() const;
    BOOL GetCheck() const;
    long State() const;
    std::wstring AccessibleName() const;
    // The hint the tooltip has for the key once the pointer has been over
    // it (the pointer then leaves again).
    std::wstring TooltipText() const;
    bool Visible() const;

private:
    HWND m_grid = nullptr;
    int m_position = -1;
};

// The key page's controls. EnterKey is Keys[70], the shaped key.
struct tagKEYPAGEFOUND {
    KeyHandle EnterKey;
    std::vector<KeyHandle> Keys;
    tagFOUNDROW<CBitmapBtn, 6> FunctionLabels;
    tagFOUNDROW<CBitmapBtn, 6> KeyPictures;
};

// The group page's controls.
struct tagGROUPPAGEFOUND {
    const CBitmapBtn& Osd;
    tagFOUNDROW<CBitmapBtn, 3> WinKeys;
};

// The lighting page's controls. Intensity and Pulsation are indexed by
// value - 1.
struct tagLIGHTINGPAGEFOUND {
    // The skin lists intensity 4, 3, 2, 1, then pulsation 1 to 4, in a row
    // each from (400, 120) and (400, 150), 30 x 20 with 10 between.
    std::vector<KeyHandle> Intensity;
    std::vector<KeyHandle> Pulsation;
    std::vector<KeyHandle> Swatches;    // 48, swatch j at position j
    std::vector<KeyHandle> Labels;      // 16: "T" in a row, the last one at kLastColorLabel
    std::vector<KeyHandle> StageNames;  // 2: beside the intensity and the pulsation buttons
    tagFOUNDROW<CWindow, 3> ColorEdits; // red, green, blue
};

// A main window on the fixture skins, created modeless and shown, with
// config.ini in a scratch data folder.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates and shows the window; config.ini may be written before.
    void Open(IDriverHostLink* host = nullptr);
    // A real click: the button's own press and release.
    void Click(const CWindow& button);
    void Click(const KeyHandle& key);
    // Left press on the window's background at a client point.
    void PressBackground(int x, int y);
    // Paints the window now and lets queued messages run.
    void Settle();
    COLORREF ScreenPixel(int x, int y);
    // The pixel once it shows colour, or what it shows when that does not
    // happen within two seconds: the screen is updated asynchronously.
    COLORREF WaitForPixel(int x, int y, COLORREF colour);
    std::wstring ConfigPath() const { return data.File(L"config.ini"); }
    std::string ConfigBytes() const { return testsupport::ReadFileBytes(ConfigPath()); }
    HWND Hwnd() const { return dlg->Hwnd(); }
    tagFRAMEFOUND C() const { return FindFrameControls(Hwnd()); }
    unsigned ShownPage() const { return apptest::ShownPage(Hwnd()); }
    // The key pictures follow the pointer: with the pointer on the first
    // function label a hover tick lights its picture, away from the labels
    // one puts it out. The pointer goes back where it was.
    bool HoverLights() const;
    const CBmpMenu* KeyMenu() const { return FindKeyMenu(Hwnd()); }
    // The function label the open key-function menu sits under, or -1.
    int KeyMenuLabel() const;
    // Whether a page's controls are made (a page is built when first shown).
    bool PageControlsMade(unsigned page) const;
    // Builds a page the way a user does, for a test that looks at its
    // controls before showing it.
    void MakePageControls(unsigned page) const;
    // The page's controls; the test fails when one is missing.
    tagKEYPAGEFOUND K() const;
    tagMACROPAGEFOUND M() const;
    tagGROUPPAGEFOUND G() const;
    tagLIGHTINGPAGEFOUND L() const;
    // The skinned button made at rc (client coordinates); the test fails
    // when there is none.
    const CBitmapBtn& ButtonAt(const RECT& rc) const;
    // The same for an optional control: null when there is none.
    const CBitmapBtn* FindButtonAt(const RECT& rc) const;
    // True while a pop-up list of the main window (macro names, delay edit)
    // is shown.
    bool PopupListOpen() const;

    testsupport::TempFolder program;
    testsupport::TempFolder data;
    // The window's editing model, given to it by the test as its owner.
    EditModel model;
    std::unique_ptr<CDTCfgDlg> dlg;

private:
    std::wstring m_oldProgram, m_oldData;
};

// The warning skin's two-button layout: OK and cancel at these client points,
// and the third answer of a question that has one.
constexpr POINT kWarnOk = {20, 70};
constexpr POINT kWarnCancel = {110, 70};
constexpr POINT kWarnThird = {20, 92};

// Answers the first visible dialog that owner comes to own, from another
// thread, as a user would, while the owner's thread sits in that dialog's
// modal loop. answer(dialog) returns what it saw of the dialog, if anything.
// A null owner takes a dialog of any window of this process.
class OwnedDialogAnswerer {
public:
    using Answer = std::function<std::wstring(HWND)>;
    OwnedDialogAnswerer(HWND owner, Answer answer);
    ~OwnedDialogAnswerer();
    bool Answered() const { return m_answered; }
    // What the answer saw (for a file dialog, its folder).
    const std::wstring& Folder() const { return m_seen; }

private:
    std::atomic<bool> m_answered{false};
    std::wstring m_seen;
    std::thread m_thread;
};
// Types path into a file dialog and confirms it; cancels for an empty path.
// Gives the folder the dialog had opened in.
OwnedDialogAnswerer::Answer FileDialogAnswer(const std::wstring& path);
// Answers the dialogs that show one after another, each with its answer;
// gives what each answer saw, one a line.
OwnedDialogAnswerer::Answer InTurn(HWND owner, std::vector<OwnedDialogAnswerer::Answer> answers);
std::wstring WindowText(HWND hwnd);
// Every child window's text of a dialog, one per line, then a click at pt
// (or, without a point, the dialog's cancel).
OwnedDialogAnswerer::Answer ReadThenClick(const POINT* pt);
// Clicks the skinned button at a client point of the dialog.
OwnedDialogAnswerer::Answer ClickAt(POINT pt);
// Reads the lines of the list dialog (the versions, the import's question,
// the profile choice) into *lines, takes line and presses its button, or
// Cancel for -1.
OwnedDialogAnswerer::Answer ChooseListLine(int line, std::vector<std::wstring>* lines);

// Counts what apply sends to the driver host, without one running.
class RecordingHostLink : public IDriverHostLink {
public:
    HWND FindDriverHost() override { return reinterpret_cast<HWND>(1); }
    void PostConfigChanged(HWND) override { ++posts; }
    int posts = 0;
};

} // namespace apptest
