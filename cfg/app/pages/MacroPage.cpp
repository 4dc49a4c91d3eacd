// The macro page: the macro's name, its recording and the page's controls.
#include "app/pages/MacroPage.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/model/AppConstants.h"
#include "inputdlg/CreateFile.h"
#include "app/model/EditModel.h"
#include "app/model/FeedbackText.h"
#include "input/HookBinding.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroEditing.h"
#include "input/MacroFiles.h"
#include "inputdlg/MacroPrompts.h"
#include "app/pages/PageItems.h"
#include "skin/KeepClear.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/WarningDlg.h"

void CMacroPage::MakeWindows(const std::wstring& ini)
{
    if (m_windowsMade)
        return;
    m_windowsMade = true;
    HWND frame = m_host.PageWindow(*this);
    ForEachRowItem(kMacroSkinItems, std::size(kMacroSkinItems), ini,
                   [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) {
                       if (row.Item == MainItem::EventList) {
                           // The recorder and editor fill this list.
                           m_eventList.Create(item.rcItem, frame, kEventListId, LISTBOX_EX_STYLE);
                       } else if (row.Item == MainItem::Timeline) {
                           // A skin without it shows the list alone.
                           if (!IsRectEmpty(&item.rcItem))
                               m_timeline.Create(item.rcItem, frame, m_macro, m_eventList.Hwnd());
                       } else if (CBitmapBtn* button = ButtonOf(row.Item, i, item, ini)) {
                           CreateRowButton(*button, frame, item);
                           m_undressed.push_back({button, item, row.Look});
                       }
                   });
}

void CMacroPage::Build(const SkinSheets& sheets, const std::wstring& ini)
{
    MakeWindows(ini);
    for (const tagUNDRESSED& b : m_undressed)
        DressRowButton(*b.Button, b.Item, sheets, b.Look);
    m_undressed = std::vector<tagUNDRESSED>();
    StyleEventList();
    BindCommands();
}

// The button a row stands for; the captions that change at run time are
// kept as the skin gives them.
CBitmapBtn* CMacroPage::ButtonOf(MainItem kind, int i, const tagSKINITEM& item, const std::wstring& ini)
{
    // clang-format off
    switch (kind) {
    case MainItem::Record:
        m_idleCaption = item.szCaption;
        m_recordingCaption = ReadSkinText(ini, SKIN_SECTION_BUTTONSTRING, 1);
        return &m_record;
    case MainItem::DelayCheck: return &m_delayCheck;
    case MainItem::MouseChoice: return &m_mouseChoice[i];
    case MainItem::InsertClick: return &m_insertClick;
    case MainItem::SaveMacro: return &m_saveMacro;
    case MainItem::DeleteMacro: return &m_deleteMacro;
    case MainItem::MacroName:
        // A skin may name the macro shown at start.
        m_shownName = item.szCaption;
        return &m_macroName;
    case MainItem::MacroLabel: return &m_labels[i];
    case MainItem::InsertKey: return &m_insertKey;
    case MainItem::SetAllDelays: return &m_setAllDelays;
    case MainItem::RemoveAllDelays: return &m_removeAllDelays;
    case MainItem::UndoEdit: return &m_undo;
    case MainItem::FixedDelay: return &m_fixedDelay;
    case MainItem::ScaleDelays: return &m_scaleDelays;
    case MainItem::RecordMouse: return &m_recordMouse;
    case MainItem::RenameMacro: return &m_renameMacro;
    case MainItem::DuplicateMacro: return &m_duplicateMacro;
    case MainItem::ExportMacro: return &m_exportMacro;
    case MainItem::ImportMacro: return &m_importMacro;
    case MainItem::MacroLength:
        m_lengthCaption = item.szCaption;
        return &m_lengthLabel;
    case MainItem::MacroKeyCount:
        m_countCaption = item.szCaption;
        return &m_countLabel;
    default: return nullptr;
    }
    // clang-format on
}

void CMacroPage::StyleEventList()
{
    m_eventList.m_notifyWnd = Frame();
    m_eventList.m_rclickOff = FALSE;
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
    m_eventList.OnSelectionChanged = [this] {
        if (m_timeline.Hwnd())
            m_timeline.Invalidate(false);
    };
    m_timeline.OnSelectLine = [this](int line) {
        if (line < m_model.Count())
            Editor().Lines.Select(line);
    };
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
    m_host.Bind(m_renameMacro, [this] { OnRenameMacro(); });
    m_host.Bind(m_duplicateMacro, [this] { OnDuplicateMacro(); });
    m_renameMacro.SetTooltipText(L"Give the macro another name; the keys that play it follow");
    m_duplicateMacro.SetTooltipText(L"Make a copy of the macro under a new name");
    m_host.Bind(m_macroName, [this] { OnChooseMacro(); });
    m_host.Bind(m_insertKey, [this] { OnInsertKey(); });
    m_host.Bind(m_setAllDelays, [this] { OnSetAllDelays(); });
    m_host.Bind(m_removeAllDelays, [this] { OnRemoveAllDelays(); });
    m_host.Bind(m_undo, [this] { OnUndo(); });
    m_host.Bind(m_fixedDelay, [this] { OnFixedDelay(); });
    m_host.Bind(m_scaleDelays, [this] { OnScaleDelays(); });
    m_host.Bind(m_exportMacro, [this] { OnExportMacro(); });
    m_host.Bind(m_importMacro, [this] { OnImportMacro(); });
    m_fixedDelay.SetTooltipText(L"A fixed delay for every delay of the next recordings");
    m_scaleDelays.SetTooltipText(L"Make every delay longer or shorter by one factor");
    ShowFixedDelay();
    m_insertClick.SetTooltipText(L"Insert a click of the chosen mouse button after the selected line "
                                 L"(after the last line when none is selected)");
    m_insertKey.SetTooltipText(L"Insert a key press and release after the selected line "
                               L"(after the last line when none is selected)");
}

void CMacroPage::Show(bool visible)
{
    KeepTopRowInSight(visible);
}

void CMacroPage::KeepTopRowInSight(bool visible)
{
    // A dialog opening at the window's corner would cover the list's first
    // lines, and with them the start of the macro the dialog asks about: it
    // opens clear of the whole list where the screen has room, else at
    // least of its first line.
    RECT list = {};
    RECT row = {};
    if (visible && m_eventList.Hwnd() && GetWindowRect(m_eventList.Hwnd(), &list)) {
        MapWindowPoints(nullptr, Frame(), reinterpret_cast<POINT*>(&list), 2);
        RECT client = {};
        GetClientRect(m_eventList.Hwnd(), &client);
        const LRESULT height = SendMessageW(m_eventList.Hwnd(), LB_GETITEMHEIGHT, 0, 0);
        const int border = ((list.bottom - list.top) - client.bottom) / 2;
        row = list;
        row.bottom = std::min<LONG>(list.bottom, list.top + border + (height > 0 ? static_cast<LONG>(height) : 0));
    }
    SetOwnedWindowsKeepClear(Frame(), list, row);
}

void CMacroPage::Refresh()
{
    OnMouseChoice(0);
    ShowFigures();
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
    case WM_HOOK_MOUSE:
        *result = OnHookMouse(wParam, lParam);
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
    KeepTopRowInSight(false);
    KillTimer(Frame(), TIMER_RECORD_BLINK);
    if (m_recording) {
        RemoveHook();
        RemoveMouseHook();
    }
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

tagPAGESAVE CMacroPage::BeforeApply()
{
    const std::wstring name = m_shownName;
    if (!PlanApply(PAGE_MACRO, name).WriteMacro)
        return {};
    // A macro that ends with a key down would leave that key held on the
    // keyboard: the releases are added before it is written, and shown.
    if (m_model.HasUnmatchedPress()) {
        m_model.AddMissingReleases();
        AfterEdit(MacroEditResult::Ok, m_model.Count() - 1);
        ShowSkinWarning(Frame(), WARN_TEXT_RELEASES_ADDED, WARN_DEFAULT_RELEASES_ADDED);
    }
    if (WriteMacroFile(name, m_macro) != MacroFileResult::Ok)
        return {std::wstring(), L"the macro file \"" + name + L"\" could not be written"};
    m_fileMacro = m_macro;
    m_fileMacroName = name;
    ShowUnsavedMark();
    return {L"the macro \"" + name + L"\"", std::wstring()};
}

bool CMacroPage::HasUnsaved()
{
    const std::wstring name = m_shownName;
    if (name != m_fileMacroName) {
        m_fileMacroName = name;
        m_fileMacro = m_macro;
    }
    if (m_recording || m_stopping || name.empty())
        return false;
    return std::memcmp(&m_macro, &m_fileMacro, sizeof m_macro) != 0;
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

void CMacroPage::SetMacroNameText(const std::wstring& name)
{
    m_shownName = name;
    ShowUnsavedMark();
    RedrawWindow(m_macroName.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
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
    if (static_cast<size_t>(index) < MacroList().size() && !SettleUnsaved())
        return;
    // An index the list no longer holds (negative or past its end) only
    // closes the popup.
    OpenListed(static_cast<int>(index));
}

bool CMacroPage::OpenListed(int index)
{
    if (!OpenMacroForEditing(index, m_macro, Editor().Lines))
        return false;
    SetMacroNameText(CurrentMacroName());
    m_model.Reload();
    // Marks the lines of a hand-edited file whose pairing is broken.
    AfterEdit(MacroEditResult::Ok, m_model.Count() - 1);
    return true;
}
