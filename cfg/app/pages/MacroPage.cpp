#include "MacroPage.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "AppConstants.h"
#include "CreateFileDlg.h"
#include "EditModel.h"
#include "HookBinding.h"
#include "InputDlgConstants.h"
#include "MacroEditing.h"
#include "MacroFiles.h"
#include "MacroPrompts.h"
#include "PageItems.h"
#include "SkinConstants.h"
#include "SkinFiles.h"
#include "SingleKeyDlg.h"

namespace {

// Offset and alignment of the record button's caption, as it was built.
constexpr int kRecordCaptionOffset = 28;
// Where the figures' captions start, as the labels were built.
constexpr int kLabelCaptionOffset = 5;
// A delay entry stores its length in steps of this many milliseconds.
constexpr int kDelayStepMs = 50;

void ShowOne(const CWindow& c, bool visible)
{
    ShowWindow(c.Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
}

} // namespace

void CMacroPage::Build(const SkinSheets& sheets, const std::wstring& ini)
{
    HWND frame = Frame();
    ForEachRowItem(kMacroSkinItems, std::size(kMacroSkinItems), ini,
                   [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) {
                       CBitmapBtn* button = nullptr;
                       switch (row.Item) {
                       case MainItem::Record:
                           button = &m_record;
                           m_idleCaption = item.szCaption;
                           m_recordingCaption = ReadSkinText(ini, SKIN_SECTION_BUTTONSTRING, 1);
                           break;
                       case MainItem::DelayCheck:
                           button = &m_delayCheck;
                           break;
                       case MainItem::MouseChoice:
                           button = &m_mouseChoice[i];
                           break;
                       case MainItem::InsertClick:
                           button = &m_insertClick;
                           break;
                       case MainItem::SaveMacro:
                           button = &m_saveMacro;
                           break;
                       case MainItem::DeleteMacro:
                           button = &m_deleteMacro;
                           break;
                       case MainItem::MacroName:
                           button = &m_macroName;
                           break;
                       case MainItem::MacroLabel:
                           button = &m_labels[i];
                           break;
                       case MainItem::InsertKey:
                           button = &m_insertKey;
                           break;
                       case MainItem::SetAllDelays:
                           button = &m_setAllDelays;
                           break;
                       case MainItem::RemoveAllDelays:
                           button = &m_removeAllDelays;
                           break;
                       case MainItem::UndoEdit:
                           button = &m_undo;
                           break;
                       case MainItem::MacroLength:
                           button = &m_lengthLabel;
                           m_lengthCaption = item.szCaption;
                           break;
                       case MainItem::MacroKeyCount:
                           button = &m_countLabel;
                           m_countCaption = item.szCaption;
                           break;
                       case MainItem::EventList:
                           // The recorder and editor fill this list; it is
                           // hidden until the page is shown.
                           m_eventList.Create(item.rcItem, frame, kEventListId, LISTBOX_EX_STYLE);
                           ShowWindow(m_eventList.Hwnd(), SW_HIDE);
                           m_eventList.m_notifyWnd = frame;
                           m_eventList.m_rclickOff = FALSE;
                           break;
                       default:
                           break;
                       }
                       if (button)
                           MakeRowButton(*button, frame, item, sheets, row.Look);
                   });
    m_eventList.m_highlightColor = kEventListHighlight;
    m_eventList.m_backgroundBrush.Reset(CreateSolidBrush(RGB(0, 0, 0)));
    m_eventList.m_textColor = kEventListText;
    m_eventList.m_selectedTextColor = kEventListSelectedText;
    m_eventList.Invalidate();
    m_eventList.m_selectMode = TRUE;
    // A line's arrow is drawn, not written: a screen reader hears it.
    m_eventList.SetItemDataName(kListItemPressed, L"pressed");
    m_eventList.SetItemDataName(kListItemReleased, L"released");
    m_eventList.OnEditKey = [this](MacroListKey key) { OnEditKey(key); };
    BindCommands();
    ShowFigures();
}

void CMacroPage::BindCommands()
{
    m_host.Bind(m_record, [this] { OnRecord(); });
    m_host.Bind(m_delayCheck, [this] { OnDelayCheck(); });
    for (int i = 0; i < 3; ++i)
        m_host.Bind(m_mouseChoice[i], [this, i] { OnMouseChoice(i); });
    m_host.Bind(m_insertClick, [this] { OnInsertClick(); });
    m_host.Bind(m_saveMacro, [this] { OnNewMacro(); });
    m_host.Bind(m_deleteMacro, [this] { OnDeleteMacro(); });
    m_host.Bind(m_macroName, [this] { OnChooseMacro(); });
    m_host.Bind(m_insertKey, [this] { OnInsertKey(); });
    m_host.Bind(m_setAllDelays, [this] { OnSetAllDelays(); });
    m_host.Bind(m_removeAllDelays, [this] { OnRemoveAllDelays(); });
    m_host.Bind(m_undo, [this] { OnUndo(); });
}

void CMacroPage::Show(bool visible)
{
    for (const CWindow* b : {&m_record, &m_delayCheck, &m_mouseChoice[0], &m_mouseChoice[1], &m_mouseChoice[2],
                             &m_insertClick, &m_saveMacro, &m_deleteMacro, &m_macroName, &m_insertKey, &m_setAllDelays,
                             &m_removeAllDelays, &m_undo, &m_lengthLabel, &m_countLabel})
        ShowOne(*b, visible);
    for (const CBitmapBtn& label : m_labels)
        ShowOne(label, visible);
    ShowOne(m_eventList, visible);
}

void CMacroPage::Refresh()
{
    OnMouseChoice(0);
    ShowFigures();
}

std::vector<HWND> CMacroPage::FocusOrder() const
{
    return {m_record.Hwnd(),         m_delayCheck.Hwnd(),  m_mouseChoice[0].Hwnd(), m_mouseChoice[1].Hwnd(),
            m_mouseChoice[2].Hwnd(), m_insertClick.Hwnd(), m_saveMacro.Hwnd(),      m_deleteMacro.Hwnd(),
            m_macroName.Hwnd(),      m_insertKey.Hwnd(),   m_setAllDelays.Hwnd(),   m_removeAllDelays.Hwnd(),
            m_undo.Hwnd(),           m_eventList.Hwnd()};
}

bool CMacroPage::OnTimer(UINT_PTR id)
{
    if (id != TIMER_RECORD_BLINK)
        return false;
    m_record.m_blinkMode = TRUE;
    m_record.m_blinkLit = m_blinkLit ? TRUE : FALSE;
    m_blinkLit = !m_blinkLit;
    m_record.Invalidate(false);
    return true;
}

bool CMacroPage::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_HOOK_KEY:
        *result = OnHookKey(wParam, lParam);
        return true;
    case WM_MACRONAME_SELECT:
        OnMacroNameSelect(wParam);
        return true;
    case WM_MACROEDIT_SELECT:
        OnMacroEditSelect(wParam, lParam);
        return true;
    case WM_LISTBOX_RCLICK:
        OnListBoxRClick(wParam);
        return true;
    default:
        return false;
    }
}

void CMacroPage::OnDestroy()
{
    KillTimer(Frame(), TIMER_RECORD_BLINK);
    if (m_recording)
        RemoveHook();
    ClosePopups();
}

tagMACROEDITOR& CMacroPage::Editor()
{
    if (!m_editor)
        m_editor = std::make_unique<tagMACROEDITOR>(m_macro, m_eventList.Hwnd());
    return *m_editor;
}

void CMacroPage::ClosePopups()
{
    m_nameMenu.reset();
    m_editMenu.reset();
}

std::wstring CMacroPage::BeforeApply()
{
    const std::wstring name = m_macroName.GetText();
    if (!PlanApply(PAGE_MACRO, name).WriteMacro)
        return std::wstring();
    // A macro that ends with a key down would leave that key held on the
    // keyboard: the releases are added before it is written, and shown.
    if (m_model.HasUnmatchedPress()) {
        m_model.AddMissingReleases();
        AfterEdit(MacroEditResult::Ok, m_model.Count() - 1);
        ShowSkinWarning(Frame(), WARN_TEXT_RELEASES_ADDED, WARN_DEFAULT_RELEASES_ADDED);
    }
    if (WriteMacroFile(name, m_macro) != MacroFileResult::Ok)
        return L"the macro file \"" + name + L"\" could not be written";
    m_fileMacro = m_macro;
    m_fileMacroName = name;
    return std::wstring();
}

bool CMacroPage::HasUnsaved()
{
    const std::wstring name = m_macroName.GetText();
    if (name != m_fileMacroName || (m_wasRecording && !m_recording)) {
        m_fileMacroName = name;
        m_fileMacro = m_macro;
    }
    m_wasRecording = m_recording;
    if (m_recording || name.empty())
        return false;
    return std::memcmp(&m_macro, &m_fileMacro, sizeof m_macro) != 0;
}

void CMacroPage::OnRecord()
{
    if (m_recording)
        StopRecording();
    else
        StartRecording();
}

void CMacroPage::OnDelayCheck()
{
    // The button latched itself on the click; the option follows it.
    Editor().Recorder.SetRecordDelays(m_delayCheck.GetCheck() != FALSE);
}

void CMacroPage::OnMouseChoice(int choice)
{
    m_choice = choice;
    for (int j = 0; j < 3; ++j)
        m_mouseChoice[j].SetCheck(j == choice);
}

void CMacroPage::EnableRecordingLockedControls(bool enable)
{
    for (CBitmapBtn* b : {&m_saveMacro, &m_deleteMacro, &m_macroName, &m_insertClick, &m_insertKey, &m_setAllDelays,
                          &m_removeAllDelays, &m_undo})
        EnableWindow(b->Hwnd(), enable ? TRUE : FALSE);
    m_host.EnableFrameCommands(enable);
}

void CMacroPage::StartRecording()
{
    const std::wstring name = m_macroName.GetText();
    if (name.empty()) {
        ShowSkinWarning(Frame(), WARN_TEXT_CHOOSE_MACRO, WARN_DEFAULT_CHOOSE_MACRO);
        return;
    }
    // A name no macro file can carry could never be saved: nothing starts.
    if (!Editor().Recorder.Start(name, m_delayCheck.GetCheck() != FALSE))
        return;
    m_recording = true;
    AfterReload();
    InstallHook(Frame());
    RedrawWindow(m_eventList.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SetFocus(m_eventList.Hwnd());
    m_record.SetText(m_recordingCaption, kRecordCaptionOffset, ALIGN_LEFT);
    m_blinkLit = false;
    SetTimer(Frame(), TIMER_RECORD_BLINK, TIMER_RECORD_BLINK_MS, nullptr);
    EnableRecordingLockedControls(false);
}

void CMacroPage::ShowIdleRecordButton()
{
    KillTimer(Frame(), TIMER_RECORD_BLINK);
    m_record.m_blinkMode = FALSE;
    m_recording = false;
    m_record.SetText(m_idleCaption, kRecordCaptionOffset, ALIGN_LEFT);
}

void CMacroPage::StopRecording()
{
    EnableRecordingLockedControls(true);
    ShowIdleRecordButton();
    m_record.Invalidate(false);
    RemoveHook();
    MacroRecorder& recorder = Editor().Recorder;
    switch (recorder.Stop()) {
    case RecordStopResult::Saved:
        break;
    case RecordStopResult::KeysHeld:
        // Either way the list and the buffer change together, so what is
        // shown is what a later save or apply would write.
        AskAfterStopWithKeysHeld(Frame(), recorder);
        break;
    case RecordStopResult::SaveFailed:
        // The recording is still in the editor; the user must know it is
        // not on disk.
        ShowSkinWarning(Frame(), WARN_TEXT_MACRO_WRITE_FAILED, WARN_DEFAULT_MACRO_WRITE_FAILED);
        break;
    }
    WarnKeysDropped(Frame(), recorder);
    AfterReload();
    m_model.FillList(Editor().Lines);
}

LRESULT CMacroPage::OnHookKey(WPARAM wParam, LPARAM lParam)
{
    if (!m_recording)
        return 0;
    const LRESULT recorded = Editor().Recorder.OnHookKey(wParam, lParam);
    if (recorded)
        ShowFigures();
    return recorded;
}

void CMacroPage::SetMacroNameText(const std::wstring& name)
{
    m_macroName.SetText(name, 0, ALIGN_CENTER);
    RedrawWindow(m_macroName.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CMacroPage::OnNewMacro()
{
    const std::wstring current = m_macroName.GetText();
    if (!current.empty())
        WriteMacroFile(current, m_macro);
    RemoveHook();
    RemoveMouseHook();
    // Whatever was recorded stays in the buffer unsaved, and the new macro's
    // timing starts afresh.
    Editor().Recorder.EndWithoutSaving();
    ClearLastEventTime();
    if (m_recording) {
        // The controls a recording locked come back with the new macro.
        ShowIdleRecordButton();
        EnableRecordingLockedControls(true);
    }
    std::wstring name;
    if (AskForNewMacro(Frame(), m_macro, Editor().Lines, &name) == NewMacroResult::Created)
        SetMacroNameText(name);
    AfterReload();
}

void CMacroPage::OnChooseMacro()
{
    RemoveHook();
    RemoveMouseHook();
    ScanMacroList();
    if (MacroList().empty())
        return;
    // The keyboard stays with this window. It is taken before the list opens:
    // without a window manager, activating the window afterwards would
    // restack it over its own list.
    SetFocus(Frame());
    RECT rc;
    GetWindowRect(m_macroName.Hwnd(), &rc);
    auto menu = std::make_unique<CMacroNameMenu>();
    if (!menu->Open(Frame(), POINT{rc.left, rc.bottom}, false))
        return;
    m_nameMenu = std::move(menu);
}

void CMacroPage::OnMacroNameSelect(WPARAM index)
{
    m_nameMenu.reset();
    // An index the list no longer holds (negative or past its end) only
    // closes the popup.
    if (OpenMacroForEditing(static_cast<int>(index), m_macro, Editor().Lines)) {
        SetMacroNameText(CurrentMacroName());
        m_model.Reload();
        // Marks the lines of a hand-edited file whose pairing is broken.
        AfterEdit(MacroEditResult::Ok, m_model.Count() - 1);
    }
}

void CMacroPage::OnListBoxRClick(WPARAM index)
{
    // An open pop-up belongs to the line clicked before; the new line gets
    // its own.
    m_editMenu.reset();
    const int line = static_cast<int>(index);
    if (line < 0 || line >= m_model.Count())
        return;
    Editor().Lines.Select(line);
    POINT cursor;
    GetCursorPos(&cursor);
    auto menu = std::make_unique<CMacroEditMenu>();
    if (menu->OpenForLine(Frame(), cursor, line, m_model.Mark(line) == MacroLineMark::Delay))
        m_editMenu = std::move(menu);
}

void CMacroPage::OnMacroEditSelect(WPARAM command, LPARAM index)
{
    m_editMenu.reset();
    const int line = static_cast<int>(index);
    // The list may have changed since the pop-up opened.
    if (line < 0 || line >= m_model.Count())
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
    if (m_macroName.GetText().empty())
        return;
    const int after = SelectedLine();
    AfterEdit(m_model.InsertMouseClick(after, MouseButtonCode(static_cast<MouseButtonChoice>(m_choice))), after + 1);
}

void CMacroPage::OnInsertKey()
{
    if (m_macroName.GetText().empty()) {
        ShowSkinWarning(Frame(), WARN_TEXT_CHOOSE_MACRO, WARN_DEFAULT_CHOOSE_MACRO);
        return;
    }
    const int after = SelectedLine();
    const int code = AskForKey(0);
    if (code != 0)
        AfterEdit(m_model.InsertKeyPair(after, code), after + 2);
}

void CMacroPage::OnSetAllDelays()
{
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

void CMacroPage::OnRemoveAllDelays()
{
    const int selected = SelectedLine();
    const MacroEditResult result = m_model.RemoveAllDelays();
    AfterEdit(result, std::min(selected, m_model.Count() - 1));
}

void CMacroPage::OnUndo()
{
    const int selected = SelectedLine();
    const MacroEditResult result = m_model.Undo();
    AfterEdit(result, std::min(selected, m_model.Count() - 1));
}

void CMacroPage::OnEditKey(MacroListKey key)
{
    // The editor keys wait while a recording runs: the recording owns the
    // keyboard.
    if (m_recording)
        return;
    if (key == MacroListKey::Undo) {
        OnUndo();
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
    if (m_undo.Hwnd())
        EnableWindow(m_undo.Hwnd(), m_model.CanUndo() && !m_recording ? TRUE : FALSE);
}

void CMacroPage::OnDeleteMacro()
{
    // The macro whose name the page shows, never the program-wide current
    // one that the macro selection may have moved elsewhere; asked first,
    // since the file cannot be brought back.
    const std::wstring name = m_macroName.GetText();
    if (name.empty() || !ConfirmDeleteMacro(Frame(), name))
        return;
    if (DeleteMacroFromEditor(name, Editor().Recorder) != DeleteMacroResult::Deleted)
        return;
    RemoveHook();
    if (m_recording)
        EnableRecordingLockedControls(true);
    ShowIdleRecordButton();
    m_record.Invalidate(false);
    SetMacroNameText(std::wstring());
    AfterReload();
    m_model.FillList(Editor().Lines);
    // A key that played the macro shows at once on the key page that its
    // macro is gone; the group stays the one the working copy names.
    m_host.SelectGroup(m_host.Model().Working().Profile);
}
