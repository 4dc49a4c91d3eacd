#pragma once
// The window side of the macro page's editing commands: the event list box
// seen as IMacroEditList, and the delay line's commands with their dialog.
//
// Interface for the macro page:
//     MacroEventList lines(m_eventList.Hwnd());          // also the recorder's sink
//     InsertMouseClick(m_buffer, lines, macroName, MouseButtonCode(choice));
//     RebuildEventList(m_buffer, lines);                 // after loading
//     // WM_MACROEDIT_SELECT, after closing the pop-up:
//     RunMacroEditCommand(mainWindow, wParam, lParam, m_buffer, lines);
#include <windows.h>

#include "MacroEditing.h"

// A list box (CListBoxEx or any platform list box) as the event list: the
// text of each line and its item data (137 pressed, 136 released, 0 delay).
class MacroEventList : public IMacroEditList {
public:
    explicit MacroEventList(HWND listBox) : m_list(listBox) {}

    void AddLine(const std::wstring& text, int itemData) override;
    void Clear() override;
    void SelectLast() override;
    int LineCount() const override;
    int Selected() const override;
    void InsertLine(int index, const std::wstring& text, int itemData) override;
    void DeleteLine(int index) override;
    void Select(int index) override;

private:
    HWND m_list;
};

// "Delay": asks for the delay in milliseconds with the number dialog (the
// prompt of skin_create_macro) and, on OK, sets the entry. False when the
// entry is no delay or the dialog was cancelled.
bool EditDelayEntry(HWND owner, tagMACROBUFFER& buffer, IMacroEditList& list, int index);

// The delay pop-up's choice: MACROEDIT_DELAY or MACROEDIT_DELETE for the
// entry at index. True when the buffer changed.
bool RunMacroEditCommand(HWND owner, WPARAM command, LPARAM index, tagMACROBUFFER& buffer, IMacroEditList& list);
