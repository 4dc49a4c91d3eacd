// The key page: the keyboard picture's keys, the programmable keys and their functions.
#include "app/pages/KeyPage.h"

#include <iterator>

#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"
#include "app/pages/FileDialog.h"
#include "input/HookBinding.h"
#include "input/InputConstants.h"
#include "inputdlg/InstantDlg.h"
#include "input/KeyCodes.h"
#include "inputdlg/LoadMacro.h"
#include "input/MacroEditing.h"
#include "app/pages/MacroKeyLabel.h"
#include "app/MainLogic.h"
#include "app/pages/PageItems.h"
#include "inputdlg/DlgWithOneButton.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"

namespace {

constexpr int kFunctionLabelOffset = 3;

bool IsKeyPageItem(MainItem item)
{
    return item == MainItem::EnterKey || item == MainItem::KeyButton || item == MainItem::FunctionLabel ||
           item == MainItem::KeyPicture || item == MainItem::TestKeys;
}

constexpr int kDefaultFunctionText = 0;

// The single-key dialog says which key it changes.
std::wstring NewKeyPrompt(int position)
{
    return L"New key for " + KeyPositionName(position);
}

RECT ScreenRectOf(HWND window, RECT rc)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

} // namespace

RECT CKeyPage::KeyScreenRect(int position) const
{
    RECT rc = {};
    if (!m_grid.KeyRect(position, &rc)) {
        // No place of its own: the dialog goes beside the whole keyboard.
        GetClientRect(m_grid.Hwnd(), &rc);
    }
    return ScreenRectOf(m_grid.Hwnd(), rc);
}

void CKeyPage::Build(const SkinSheets& sheets, const std::wstring& ini)
{
    m_profileWord = m_host.MainSkinText(kProfileWordText);
    const std::wstring unmapped = m_host.MainSkinText(kDefaultFunctionText);
    m_unmappedText = unmapped.empty() ? std::wstring(L"Default") : unmapped;
    CCellGrid::tagLAYOUT keys;
    keys.Name = L"Keys";
    keys.Keys.assign(kKeyCount, RECT{});
    // The main skin's table also lists the frame's controls, made before.
    for (const tagMAINSKINITEM& row : kMainSkinItems)
        if (IsKeyPageItem(row.Item))
            for (int n = 0; n < row.Count; ++n)
                MakeItem(row, row.Index + n, ReadRowItem(row, n, ini), sheets, ini, &keys);
    m_grid.Create(m_host.PageWindow(*this), keys, sheets);
    BindCommands();
}

void CKeyPage::MakeItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, const SkinSheets& sheets,
                        const std::wstring& ini, CCellGrid::tagLAYOUT* keys)
{
    HWND frame = m_host.PageWindow(*this);
    switch (row.Item) {
    case MainItem::EnterKey: {
        // The Enter key is shaped by its own pictures and placed at the
        // corner of its item; its size is the picture's. It stands for the
        // key at its position, which has no place of its own.
        const tagSKINITEM enter = ReadSkinItem(ini, RowSectionName(row.Section), row.Key);
        keys->ShapedPosition = kEnterKeyPosition;
        keys->ShapedCorner = {enter.rcItem.left, enter.rcItem.top};
        keys->ShapedNormal = GetSkinImagePath(L"enter_n.bmp");
        keys->ShapedOver = GetSkinImagePath(L"enter_o.bmp");
        keys->ShapedDown = GetSkinImagePath(L"enter_d.bmp");
        break;
    }
    case MainItem::KeyButton:
        if (i >= 0 && i < kKeyCount && i != kEnterKeyPosition)
            keys->Keys[static_cast<size_t>(i)] = {item.rcItem.left, item.rcItem.top, item.rcItem.right,
                                                  item.rcItem.bottom};
        break;
    case MainItem::FunctionLabel:
        MakeRowButton(m_labels[i], frame, item, sheets, row.Look);
        break;
    case MainItem::TestKeys:
        MakeRowButton(m_testKeys, frame, item, sheets, row.Look);
        break;
    case MainItem::KeyPicture:
        MakeRowButton(m_pictures[i], frame, item, sheets, row.Look);
        m_pictures[i].SetCheck(FALSE);
        NamePicture(i);
        break;
    default:
        break;
    }
}

void CKeyPage::BindCommands()
{
    m_host.Bind(m_grid, [this] { OnKey(m_grid.ClickedKey()); });
    for (int k = 0; k < kMacroKeyCount; ++k)
        m_host.Bind(m_labels[k], [this, k] { OpenMenu(k); });
    if (m_testKeys.Hwnd())
        m_host.Bind(m_testKeys, [this] { ToggleTester(); });
}

void CKeyPage::OnKey(int position)
{
    if (position < 0 || position >= kKeyCount)
        return;
    // The key dialogs take the hook for themselves.
    StopTester();
    if (position == kEnterKeyPosition)
        OnEnterKey();
    else if (IsProfileKeyPosition(position))
        OnProfileKey(position);
    else
        OnKeyButton(position);
}

void CKeyPage::Show(bool visible)
{
    m_shown = visible;
    if (!visible)
        StopTester();
}

void CKeyPage::Refresh()
{
    // A Profile outside 0..2 shows group 0, never a group past the end.
    const tagGROUPCONFIG& g = m_host.Model().Group();
    IPageHost& host = m_host;
    const SkinTextFn skinText = [&host](int n) { return host.MainSkinText(n); };
    for (int k = 0; k < kMacroKeyCount; ++k)
        m_labels[k].SetText(MarkMissingMacro(g.MacroKey[k], FunctionLabelText(g.MacroKey[k], skinText)),
                            kFunctionLabelOffset, ALIGN_LEFT);
    for (int i = 0; i < kKeyCount; ++i)
        ShowKey(i);
    for (int k = 0; k < kMacroKeyCount; ++k)
        NameLabel(k);
}

void CKeyPage::ShowKey(int position)
{
    if (position < 0 || position >= kKeyCount)
        return;
    const int32_t value = m_host.Model().Group().Key[position];
    const std::wstring hint = KeyTooltip(position, value, m_profileWord);
    m_grid.SetCheck(position, value != 0);
    // The cap's own picture names the key it is; what it sends instead is
    // written over it, with its own name kept small above.
    std::wstring legend;
    if (value != 0)
        legend = IsProfileKeyPosition(position) ? L"P" + std::to_wstring(value)
                 : hint.empty()                 ? L"#" + std::to_wstring(value)
                                                : hint;
    m_grid.SetLegend(position, legend, KeyPositionName(position));
    m_grid.SetTooltipText(position, hint);
    m_grid.SetAccessibleName(position, KeyName(position, value, hint));
}

std::wstring CKeyPage::KeyName(int position, int32_t value, const std::wstring& hint) const
{
    std::wstring mapping = hint;
    if (value == 0) {
        mapping = m_unmappedText;
    } else if (mapping.empty()) {
        mapping = L"key code " + std::to_wstring(value);
    }
    return KeyPositionName(position) + L": " + mapping;
}

void CKeyPage::NameLabel(int k)
{
    if (k < 0 || k >= kMacroKeyCount)
        return;
    // The caption alone does not say whether it names a macro or a program.
    const uint8_t function = m_host.Model().Group().MacroKey[k].ButtonFunc;
    const wchar_t* kind = function == kButtonFuncMacro ? L"Macro " : function == kButtonFuncProgram ? L"Program " : L"";
    m_labels[k].SetAccessibleName(L"G" + std::to_wstring(k + 1) + L": " + kind + m_labels[k].GetText());
}

bool CKeyPage::OnTimer(UINT_PTR id)
{
    if (id != TIMER_HOVER)
        return false;
    OnHoverTimer();
    return true;
}

void CKeyPage::OnHoverTimer()
{
    POINT cursor;
    GetCursorPos(&cursor);
    int lit = -1;
    for (int k = 0; k < kMacroKeyCount && lit < 0; ++k) {
        RECT rc;
        if (GetWindowRect(m_labels[k].Hwnd(), &rc) && PtInRect(&rc, cursor))
            lit = k;
    }
    for (int k = 0; k < kMacroKeyCount; ++k) {
        m_pictures[k].SetCheck(k == lit);
        NamePicture(k);
    }
}

void CKeyPage::NamePicture(int k)
{
    if (k < 0 || k >= kMacroKeyCount)
        return;
    // The picture lights to show which key a label belongs to; a reader
    // that cannot see it hears the same.
    const std::wstring key = L"G" + std::to_wstring(k + 1);
    m_pictures[k].SetAccessibleName(m_pictures[k].GetCheck() ? key + L" (lit)" : key);
}

bool CKeyPage::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The recorder and the key dialogs install the hook for windows of
    // their own, or leave the message to the macro page.
    if (msg == WM_HOOK_KEY && m_testing) {
        OnTesterKey(wParam, lParam);
        *result = 0;
        return true;
    }
    if (msg == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == m_grid.Hwnd() && m_grid.Hwnd()) {
        OpenKeyMenu(lParam);
        *result = 0;
        return true;
    }
    if (OnKeyMenuMessage(msg, lParam)) {
        *result = 0;
        return true;
    }
    if (msg == WM_BMPMENU_CANCEL && m_menu) {
        // Escape in the menu: it closes, and the focus goes back to the
        // label it was opened from.
        const int k = m_menuKey;
        ClosePopups();
        if (k >= 0 && k < kMacroKeyCount && m_shown)
            SetFocus(m_labels[k].Hwnd());
        *result = 0;
        return true;
    }
    // A choice is the shown key page's only; elsewhere it is left to the
    // default handling.
    if (msg != WM_BMPMENU_SELECT || !m_shown)
        return false;
    OnMenuChoice(lParam);
    *result = 0;
    return true;
}

void CKeyPage::OnKeyButton(int position)
{
    m_host.SetHoverEnabled(false);
    CDlgWithOneButton dialog(m_host.FrameWindow(), NewKeyPrompt(position), SINGLEKEY_MODE_KEY);
    dialog.OpenBeside(KeyScreenRect(position));
    dialog.SetValue(m_host.Model().Group().Key[position]);
    if (dialog.DoModal() == MODAL_OK) {
        // The driver host may have switched the group while the dialog ran:
        // the value goes to the group the page shows now.
        m_host.Model().SetKey(position, dialog.Value());
        ShowKey(position);
        m_host.OnEdited();
    }
    // The dialog removes the hook itself as well; removing it here keeps
    // the keyboard free whatever way the dialog ended.
    RemoveHook();
    m_host.SetHoverEnabled(true);
}

void CKeyPage::OnEnterKey()
{
    CDlgWithOneButton dialog(m_host.FrameWindow(), NewKeyPrompt(kEnterKeyPosition), SINGLEKEY_MODE_KEY);
    dialog.OpenBeside(KeyScreenRect(kEnterKeyPosition));
    dialog.SetValue(m_host.Model().Group().Key[kEnterKeyPosition]);
    if (dialog.DoModal() != MODAL_OK)
        return;
    m_host.Model().SetKey(kEnterKeyPosition, dialog.Value());
    ShowKey(kEnterKeyPosition);
    m_host.OnEdited();
}

void CKeyPage::OnProfileKey(int position)
{
    m_host.SetHoverEnabled(false);
    CInstantDlg dialog(m_host.FrameWindow());
    dialog.OpenBeside(KeyScreenRect(position));
    dialog.SetMode(ProfileKeyMode(position));
    dialog.SetProfile(m_host.Model().Group().Key[position]);
    if (dialog.DoModal() == MODAL_OK) {
        m_host.Model().SetKey(position, dialog.Profile());
        ShowKey(position);
        m_host.OnEdited();
    }
    m_host.SetHoverEnabled(true);
}

void CKeyPage::ClosePopups()
{
    m_menu.reset();
    if (m_menuKey != -1 || m_keyMenuPosition != -1) {
        m_menuKey = -1;
        m_keyMenuPosition = -1;
        m_host.SetHoverEnabled(true);
    }
}

void CKeyPage::OpenMenu(int k)
{
    const CBitmapBtn& label = m_labels[k];
    RECT rc;
    GetClientRect(label.Hwnd(), &rc);
    rc = ScreenRectOf(label.Hwnd(), rc);
    ClosePopups();
    m_menuKey = k;

    std::unique_ptr<CBmpMenu> menu = NewPageMenu(POINT{rc.left, rc.bottom}, L"menu");
    menu->OpenBeside(rc);
    int index = 0;
    for (const tagKEYMENUITEM& item : kKeyFunctionMenu) {
        menu->AppendItem(m_host.MainSkinText(item.Id).c_str(), item.Id);
        for (int id = item.FirstSub; id <= item.LastSub; ++id)
            menu->AppendSubItem(index, m_host.MainSkinText(id).c_str(), id);
        ++index;
    }
    if (!menu->Create(m_host.FrameWindow())) {
        m_menuKey = -1;
        return;
    }
    m_menu = std::move(menu);
    m_host.SetHoverEnabled(false);
}

void CKeyPage::OnMenuChoice(LPARAM lParam)
{
    m_menu.reset();
    const int k = m_menuKey;
    if (k < 0 || k >= kMacroKeyCount)
        return;
    // Looked up again after each dialog: the group may change under it.
    EditModel& model = m_host.Model();
    auto key = [&model, k]() -> const tagMACROKEY& { return model.Group().MacroKey[k]; };
    CBitmapBtn& label = m_labels[k];
    const tagKEYFUNCTIONACTION action = KeyFunctionForMenuParam(static_cast<uint32_t>(lParam));
    switch (action.Kind) {
    case KeyFunctionKind::BuiltIn:
        label.SetText(m_host.MainSkinText(action.Code), kFunctionLabelOffset, ALIGN_LEFT);
        model.SetMacroKey(k, WithFunction(key(), action.Code));
        break;
    case KeyFunctionKind::Macro: {
        CLoadMacro dialog(m_host.FrameWindow());
        // A key that already plays a macro opens the dialog on it.
        const tagMACROKEY& current = key();
        if (current.ButtonFunc == kButtonFuncMacro)
            dialog.Preset(GetStringField(current.MacroName), current.AdvFunc, current.AdvFunc == 0);
        if (dialog.DoModal() != MODAL_OK)
            break;
        tagMACROKEY chosen = key();
        if (AssignMacroToKey(chosen, dialog.MacroName(), dialog.RepeatCount(), dialog.CountlessMode())) {
            model.SetMacroKey(k, chosen);
            label.SetText(dialog.MacroName(), kFunctionLabelOffset, ALIGN_LEFT);
        }
        break;
    }
    case KeyFunctionKind::Program: {
        const std::wstring path = ChooseProgramFile(m_host.FrameWindow());
        if (!path.empty()) {
            label.SetText(ProgramLabel(path), kFunctionLabelOffset, ALIGN_LEFT);
            tagMACROKEY program = WithFunction(key(), action.Code);
            SetStringField(program.Path, path);
            model.SetMacroKey(k, program);
        }
        break;
    }
    }
    NameLabel(k);
    m_host.OnEdited();
    m_menuKey = -1;
    m_host.SetHoverEnabled(true);
}
