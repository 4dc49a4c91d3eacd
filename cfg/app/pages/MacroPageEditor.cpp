// The macro page's editor: the pop-up on a line and the edit buttons, each
// an edit of the macro model shown in the event list.
#include "app/pages/MacroPage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "input/HookBinding.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroEditing.h"
#include "inputdlg/MacroPrompts.h"
#include "inputdlg/DlgWithOneButton.h"
#include "skin/SkinConstants.h"

namespace {

// Where the figures' captions start, as the labels were built.
constexpr int kLabelCaptionOffset = 5;
// A delay entry stores its length in steps of this many milliseconds.
constexpr int kDelayStepMs = 50;

} // namespace

void CMacroPage::OnListBoxRClick(WPARAM index)
{
    // An open pop-up belongs to the line clicked before; the new line gets
    // its own.
    m_editMenu.reset();
    // The recording owns the macro and the keyboard until it stops.
    const int line = static_cast<int>(index);
    if (m_recording || line < 0 || line >= m_model.Count())
        return;
    Editor().Lines.Select(line);
    // Below the clicked line, so the commands never hide the line they act on.
    POINT at;
    GetCursorPos(&at);
    RECT row;
    if (SendMessageW(m_eventList.Hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&row)) !=
        LB_ERR) {
        POINT below = {row.left, row.bottom};
        ClientToScreen(m_eventList.Hwnd(), &below);
        at.y = below.y;
    }
    auto menu = std::make_unique<CMacroEditMenu>();
    if (menu->OpenForLine(Frame(), at, line, m_model.Mark(line) == MacroLineMark::Delay))
        m_editMenu = std::move(menu);
}

void CMacroPage::OnMacroEditSelect(WPARAM command, LPARAM index)
{
    m_editMenu.reset();
    const int line = static_cast<int>(index);
    // The list may have changed since the pop-up opened, or a recording
    // begun that its key dialog would end.
    if (m_recording || line < 0 || line >= m_model.Count())
        return;
    const tagMACROEVENT& event = m_macro.MacroEvents[line];
    const bool delayLine = m_model.Mark(line) == MacroLineMark::Delay;
    switch (command) {
    case MACROEDIT_DELAY: {
        int storedMs = 0;
        if (delayLine && AskForDelay(Frame(), event.State * kDelayStepMs, false, &storedMs))
            AfterEdit(m_model.SetDelay(line, storedMs), line);
        break;
    }
    case MACROEDIT_DELETE: {
        const MacroEditResult result = m_model.DeleteLine(line);
        AfterEdit(result, std::min(line, m_model.Count() - 1));
        break;
    }
    case MACROEDIT_CHANGE_KEY:
        if (!delayLine) {
            const int code = AskForKey(event.Code);
            if (code != 0)
                AfterEdit(m_model.ChangeKey(line, code), line);
        }
        break;
    case MACROEDIT_MOVE_UP: {
        const MacroEditResult result = m_model.MoveUp(line);
        AfterEdit(result, result == MacroEditResult::Ok ? line - 1 : line);
        break;
    }
    case MACROEDIT_MOVE_DOWN: {
        const MacroEditResult result = m_model.MoveDown(line);
        AfterEdit(result, result == MacroEditResult::Ok ? line + 1 : line);
        break;
    }
    default:
        break;
    }
}

void CMacroPage::OnInsertClick()
{
    if (m_recording || m_shownName.empty())
        return;
    const int after = InsertionLine();
    AfterEdit(m_model.InsertMouseClick(after, MouseButtonCode(static_cast<MouseButtonChoice>(m_choice))), after + 1);
}

void CMacroPage::OnInsertKey()
{
    if (m_recording)
        return;
    if (m_shownName.empty()) {
        ShowSkinWarning(Frame(), WARN_TEXT_CHOOSE_MACRO, WARN_DEFAULT_CHOOSE_MACRO);
        return;
    }
    const int after = InsertionLine();
    const int code = AskForKey(0);
    if (code != 0)
        AfterEdit(m_model.InsertKeyPair(after, code), after + 2);
}

void CMacroPage::OnSetAllDelays()
{
    if (m_recording)
        return;
    int currentMs = 0;
    for (int i = 0; i < m_model.Count(); ++i) {
        if (m_model.Mark(i) == MacroLineMark::Delay) {
            currentMs = m_macro.MacroEvents[i].State * kDelayStepMs;
            break;
        }
    }
    int storedMs = 0;
    if (AskForDelay(Frame(), currentMs, true, &storedMs))
        AfterEdit(m_model.SetAllDelays(storedMs), SelectedLine());
}

void CMacroPage::OnScaleDelays()
{
    if (m_recording)
        return;
    int percent = 0;
    if (AskForDelayScale(Frame(), &percent))
        AfterEdit(m_model.ScaleAllDelays(percent), SelectedLine());
}

void CMacroPage::OnFixedDelay()
{
    if (m_recording)
        return;
    int storedMs = 0;
    if (!AskForFixedDelay(Frame(), Editor().Recorder.FixedDelayMs(), &storedMs))
        return;
    Editor().Recorder.SetFixedDelay(storedMs);
    ShowFixedDelay();
}

void CMacroPage::ShowFixedDelay()
{
    const int ms = Editor().Recorder.FixedDelayMs();
    m_fixedDelay.SetText(ms > 0 ? L"Fixed: " + std::to_wstring(ms) + L" ms" : std::wstring(L"Fixed: off"), 0,
                         ALIGN_CENTER);
    m_fixedDelay.Invalidate(false);
}

void CMacroPage::OnRemoveAllDelays()
{
    if (m_recording)
        return;
    const int selected = SelectedLine();
    const MacroEditResult result = m_model.RemoveAllDelays();
    AfterEdit(result, std::min(selected, m_model.Count() - 1));
}

void CMacroPage::OnUndo(bool redo)
{
    if (m_recording)
        return;
    const int selected = SelectedLine();
    const MacroEditResult result = redo ? m_model.Redo() : m_model.Undo();
    AfterEdit(result, std::min(selected, m_model.Count() - 1));
}

void CMacroPage::OnEditKey(MacroListKey key)
{
    if (key != MacroListKey::Delete) {
        OnUndo(key == MacroListKey::Redo);
        return;
    }
    const int selected = SelectedLine();
    if (selected < 0)
        return;
    const MacroEditResult result = m_model.DeleteLine(selected);
    AfterEdit(result, std::min(selected, m_model.Count() - 1));
}

int CMacroPage::SelectedLine() const
{
    const int selected = static_cast<int>(SendMessageW(m_eventList.Hwnd(), LB_GETCURSEL, 0, 0));
    return selected >= 0 && selected < m_model.Count() ? selected : -1;
}

int CMacroPage::InsertionLine() const
{
    // Without a selection an insertion goes to the end, where the macro is
    // usually being extended (nothing is selected after a recording).
    const int selected = SelectedLine();
    return selected >= 0 ? selected : m_model.Count() - 1;
}

int CMacroPage::AskForKey(int current)
{
    CDlgWithOneButton dialog(Frame(), SingleKeyPrompt(SKIN_SINGLEKEY), SINGLEKEY_MODE_KEY);
    dialog.SetValue(current);
    dialog.SetNote(SingleKeyHint());
    const bool ok = dialog.DoModal() == MODAL_OK;
    // The dialog removes the hook itself as well; removing it here keeps
    // the keyboard free whatever way the dialog ended.
    RemoveHook();
    return ok ? dialog.Value() : 0;
}

void CMacroPage::AfterEdit(MacroEditResult result, int select)
{
    if (result != MacroEditResult::Ok) {
        WarnEditRefused(Frame(), result);
        return;
    }
    m_model.FillList(Editor().Lines);
    if (select >= 0 && select < m_model.Count())
        Editor().Lines.Select(select);
    ShowFigures();
}

void CMacroPage::AfterReload()
{
    m_model.Reload();
    ShowFigures();
}

void CMacroPage::ShowFigures()
{
    auto withCaption = [](const std::wstring& caption, const std::wstring& figure) {
        return caption.empty() ? figure : caption + L" " + figure;
    };
    m_lengthLabel.SetText(withCaption(m_lengthCaption, std::to_wstring(m_model.TotalLengthMs()) + L" ms"),
                          kLabelCaptionOffset, ALIGN_LEFT);
    m_countLabel.SetText(withCaption(m_countCaption, m_model.KeyEventCountText()), kLabelCaptionOffset, ALIGN_LEFT);
    m_lengthLabel.Invalidate(false);
    m_countLabel.Invalidate(false);
    // Every edit, load and recorded event ends here: the timeline follows.
    if (m_timeline.Hwnd())
        m_timeline.Invalidate(false);
    if (m_undo.Hwnd())
        EnableWindow(m_undo.Hwnd(), m_model.CanUndo() && !m_recording ? TRUE : FALSE);
    ShowRecordState();
    ShowUnsavedMark();
}
