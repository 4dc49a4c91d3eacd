// The Undo and Redo buttons of the main window: enabled while the edit
// history has a step for them, each naming the step it would take.
#include "app/DTCfgDlg.h"
#include "app/FrameFeedback.h"
#include "app/model/EditHistory.h"
#include "app/model/FeedbackText.h"
#include "app/PageHost.h"

std::wstring UnmappedKeyWord()
{
    const std::wstring unmapped = ReadMainSkinText(0);
    return unmapped.empty() ? std::wstring(L"Default") : unmapped;
}

void CFrameFeedback::ShowHistoryCommands()
{
    CBitmapBtn* buttons[] = {&m_controls.Undo, &m_controls.Redo};
    if (!buttons[0]->Hwnd() && !buttons[1]->Hwnd())
        return;
    // Looked at after every message: the skin's words are read only when
    // what the buttons offer changed, never for each colour of a drag.
    if (m_history.Revision() == m_historyShown && m_recording == m_historyShownRecording)
        return;
    m_historyShown = m_history.Revision();
    m_historyShownRecording = m_recording;

    const std::wstring profileWord = ReadMainSkinText(kProfileWordText);
    const std::wstring unmapped = UnmappedKeyWord();
    for (int redo = 0; redo < 2; ++redo) {
        CBitmapBtn& button = *buttons[redo];
        const tagEDITSTEP* step = redo ? m_history.NextRedo() : m_history.NextUndo();
        const tagEDIT* edit = step && !step->Edits.empty() ? &step->Edits.front() : nullptr;
        const std::wstring hint = HistoryButtonText(redo != 0, edit, profileWord, unmapped);
        button.SetTooltipText(hint.c_str());
        button.SetAccessibleName(hint);
        // While a recording runs every key belongs to the macro, and so
        // does the window's history: Ctrl+Z waits, and so do the buttons.
        const BOOL enable = step && !m_recording ? TRUE : FALSE;
        if ((IsWindowEnabled(button.Hwnd()) != FALSE) != (enable != FALSE)) {
            EnableWindow(button.Hwnd(), enable);
            button.Invalidate(false);
        }
    }
}
