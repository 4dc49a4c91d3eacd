#pragma once
// The window side of the macro page's event list: the list box seen as the
// sink that the recorder, the loader and MacroEditModel::FillList fill.
//
// Interface for the macro page:
//     MacroEventList lines(m_eventList.Hwnd());   // also the recorder's sink
//     model.FillList(lines);                      // after every edit
//     lines.Select(line);
#include <windows.h>

#include "input/MacroEvent.h"

// A list box (CListBoxEx or any platform list box) as the event list: the
// text of each line and its item data (137 pressed, 136 released, 0 delay).
class MacroEventList : public IMacroListSink {
public:
    explicit MacroEventList(HWND listBox) : m_list(listBox) {}

    void AddLine(const std::wstring& text, int itemData) override;
    void Clear() override;
    void SelectLast() override;
    // Selects the line and scrolls it into view; -1 selects none.
    void Select(int index);

private:
    HWND m_list;
};
