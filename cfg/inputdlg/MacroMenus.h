#pragma once
// The two list pop-ups of the macro windows: the macro-name list and the
// delay line's command list.
//
// Interface for their owners (the macro page, the macro selection dialog),
// which hold each pop-up by one owning pointer and keep at most one open:
//     m_nameMenu = std::make_unique<CMacroNameMenu>();
//     m_nameMenu->Open(owner, lowerLeftOfButton, /*wide=*/false);
//     ... WM_MACRONAME_SELECT (wParam = index in MacroList()) arrives ...
//     m_nameMenu->Close();                 // or m_nameMenu.reset()
// and for a line of the macro
//     m_editMenu->OpenForLine(owner, cursor, entryIndex, isDelayLine);
//     ... WM_MACROEDIT_SELECT (wParam = one of the MACROEDIT_* commands,
//         lParam = the entry index given to Open) ...
// A key or mouse line offers Delete, Change key, Move up, Move down; a delay
// line Delay, Delete, Move up, Move down. Open() keeps the two-row delay
// form (Delay, Delete).
// The message is posted, so the pop-up may be closed in its handler.
#include <string>
#include <vector>

#include "inputdlg/DialogSupport.h"
#include "skin/ListBoxEx.h"

// A borderless pop-up holding one list of 20-pixel rows, white on black,
// that reports the row chosen (selected or double-clicked) to its owner.
// The width comes from a skin image; the height shows up to a number of
// rows and the list scrolls beyond them.
class CPopupList : public CSkinDialog {
public:
    CPopupList(UINT templateId, UINT message);

    void Close();
    bool IsOpen() const { return Hwnd() != nullptr; }
    HWND Owner() const { return m_owner; }
    POINT At() const { return m_at; }
    CListBoxEx& List() { return m_list; }
    // The pop-up draws only its Main picture: the other sheets and the mask
    // are never loaded. For the tests.
    bool HoldsUnusedSheets() const;

protected:
    // Creates the pop-up at the screen point with these rows; the width is
    // that of the named image in the skins folder.
    bool OpenList(HWND owner, POINT at, const std::vector<std::wstring>& rows, int visibleRows,
                  const wchar_t* widthImage);
    // The message parameters for the chosen row.
    virtual WPARAM ChoiceWParam(int row) const = 0;
    // A framed pop-up has a light frame around a ground lighter than the
    // black lists it opens over.
    void SetFramed(bool framed) { m_framed = framed; }
    virtual LPARAM ChoiceLParam(int row) const = 0;

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape do not close a pop-up; its owner does.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void PaintFrame();

    UINT m_message;
    HWND m_owner = nullptr;
    POINT m_at = {};
    std::vector<std::wstring> m_rows;
    int m_visibleRows = 1;
    const wchar_t* m_widthImage = nullptr;
    bool m_framed = false;
    SkinSheets m_sheets;
    CListBoxEx m_list;
};

// The macro list, for choosing the macro to edit or to assign. The wide
// form serves the macro selection dialog.
class CMacroNameMenu : public CPopupList {
public:
    CMacroNameMenu();
    // Shows the names of MacroList(); false (nothing opened) when it is empty.
    bool Open(HWND owner, POINT at, bool wide);

protected:
    WPARAM ChoiceWParam(int row) const override { return static_cast<WPARAM>(row); }
    LPARAM ChoiceLParam(int) const override { return 0; }
};

// The commands for one line of the macro being edited.
class CMacroEditMenu : public CPopupList {
public:
    CMacroEditMenu();
    // Both forms are framed: they open over the event list.
    // "Delay" and "Delete" for a delay entry.
    bool Open(HWND owner, POINT at, int entryIndex);
    bool OpenForLine(HWND owner, POINT at, int entryIndex, bool delayLine);

protected:
    WPARAM ChoiceWParam(int row) const override;
    LPARAM ChoiceLParam(int) const override { return m_entryIndex; }

private:
    int m_entryIndex = -1;
    std::vector<WPARAM> m_commands;
};
