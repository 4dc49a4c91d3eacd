// The key page's commands: the key buttons with the single-key dialog, the
// Enter key, the profile keys with the profile dialog, and the function
// labels with the key-function menu.
#include "DTCfgDlg.h"

#include <commdlg.h>

#include "ConfigRecord.h"
#include "DataFolder.h"
#include "HookBinding.h"
#include "InstantDlg.h"
#include "KeyCodes.h"
#include "LoadMacroDlg.h"
#include "MacroEditing.h"
#include "SingleKeyDlg.h"
#include "SkinConstants.h"

namespace {

constexpr int kFunctionLabelOffset = 3;

std::wstring SkinImage(const wchar_t* file)
{
    return GetProgramFolder() + L"skins\\" + file;
}

} // namespace

void CDTCfgDlg::OnKeyButton(int position)
{
    m_hoverEnabled = false;
    CDlgWithOneButton dialog(Hwnd(), SingleKeyPrompt(SKIN_SINGLEKEY), SINGLEKEY_MODE_KEY);
    dialog.SetValue(Group().Key[position]);
    if (dialog.DoModal() == MODAL_OK) {
        // The driver host may have switched the group while the dialog ran:
        // the value goes to the group the page shows now.
        int32_t& entry = Group().Key[position];
        entry = dialog.Value();
        m_controls.Keys[position].SetCheck(entry != 0);
        m_controls.Keys[position].SetTooltipText(KeyTooltip(position, entry, m_profileWord).c_str());
    }
    // The dialog removes the hook itself as well; removing it here keeps
    // the keyboard free whatever way the dialog ended.
    RemoveHook();
    m_hoverEnabled = true;
}

void CDTCfgDlg::OnEnterKey()
{
    CDlgWithOneButton dialog(Hwnd(), SingleKeyPrompt(SKIN_SINGLEKEY), SINGLEKEY_MODE_KEY);
    dialog.SetValue(Group().Key[kEnterKeyPosition]);
    if (dialog.DoModal() != MODAL_OK)
        return;
    int32_t& entry = Group().Key[kEnterKeyPosition];
    entry = dialog.Value();
    m_controls.EnterKey.SetCheck(entry != 0);
    m_controls.EnterKey.SetTooltipText(KeyTooltip(kEnterKeyPosition, entry, m_profileWord).c_str());
}

void CDTCfgDlg::OnProfileKey(int position)
{
    m_hoverEnabled = false;
    CInstantDlg dialog(Hwnd());
    dialog.SetMode(ProfileKeyMode(position));
    dialog.SetProfile(Group().Key[position]);
    if (dialog.DoModal() == MODAL_OK) {
        int32_t& entry = Group().Key[position];
        entry = dialog.Profile();
        m_controls.Keys[position].SetCheck(entry != 0);
        m_controls.Keys[position].SetTooltipText(
            KeyTooltip(position, entry, GetMainSkinText(kProfileWordText)).c_str());
    }
    m_hoverEnabled = true;
}

void CDTCfgDlg::CloseKeyFunctionMenu()
{
    m_keyMenu.reset();
    if (m_menuKey != -1) {
        m_menuKey = -1;
        m_hoverEnabled = true;
    }
}

void CDTCfgDlg::OpenKeyFunctionMenu(const CBitmapBtn& label, int k)
{
    RECT rc;
    GetClientRect(label.Hwnd(), &rc);
    MapWindowPoints(label.Hwnd(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
    m_keyMenu.reset();
    m_menuKey = k;

    auto menu = std::make_unique<CBmpMenu>();
    menu->SetItemImages(SkinImage(L"menu_n.png"), SkinImage(L"menu_o.png"), SkinImage(L"menu_d.png"),
                        SkinImage(L"menu_n.png"));
    menu->m_x = rc.left;
    menu->m_y = rc.bottom;
    menu->SetSubItemImages(SkinImage(L"menu_normal.png"), SkinImage(L"menu_over.png"), SkinImage(L"menu_down.png"),
                           SkinImage(L"menu_normal.png"));
    // A menu that went without being chosen from may have left its items.
    BmpMenuItems().Clear();
    int index = 0;
    for (const tagKEYMENUITEM& item : kKeyFunctionMenu) {
        menu->AppendItem(GetMainSkinText(item.Id).c_str(), item.Id);
        for (int id = item.FirstSub; id <= item.LastSub; ++id)
            menu->AppendSubItem(index, GetMainSkinText(id).c_str(), id);
        ++index;
    }
    if (!menu->Create(Hwnd())) {
        m_menuKey = -1;
        return;
    }
    m_keyMenu = std::move(menu);
    m_hoverEnabled = false;
}

void CDTCfgDlg::OnKeyFunctionChosen(LPARAM lParam)
{
    m_keyMenu.reset();
    const int k = m_menuKey;
    if (k < 0 || k >= kMacroKeyCount)
        return;
    // Looked up again after each dialog: the group may change under it.
    auto key = [this, k]() -> tagMACROKEY& { return Group().MacroKey[k]; };
    CBitmapBtn& label = m_controls.FunctionLabels[k];
    const tagKEYFUNCTIONACTION action = KeyFunctionForMenuParam(static_cast<uint32_t>(lParam));
    switch (action.Kind) {
    case KeyFunctionKind::BuiltIn:
        label.SetText(GetMainSkinText(action.Code), kFunctionLabelOffset, ALIGN_LEFT);
        key().ButtonFunc = static_cast<uint8_t>(action.Code);
        break;
    case KeyFunctionKind::Macro: {
        CLoadMacro dialog(Hwnd());
        if (dialog.DoModal() == MODAL_OK &&
            AssignMacroToKey(key(), dialog.MacroName(), dialog.RepeatCount(), dialog.CountlessMode()))
            label.SetText(dialog.MacroName(), kFunctionLabelOffset, ALIGN_LEFT);
        break;
    }
    case KeyFunctionKind::Program: {
        const std::wstring path = ChooseProgramFile();
        if (!path.empty()) {
            label.SetText(ProgramLabel(path), kFunctionLabelOffset, ALIGN_LEFT);
            key().ButtonFunc = static_cast<uint8_t>(action.Code);
            SetStringField(key().Path, path);
        }
        break;
    }
    }
    m_menuKey = -1;
    m_hoverEnabled = true;
}

std::wstring CDTCfgDlg::ChooseProgramFile()
{
    wchar_t folder[MAX_PATH] = {};
    ExpandEnvironmentStringsW(L"%ProgramFiles%", folder, MAX_PATH);
    wchar_t file[MAX_PATH] = L"*.exe";
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    // Owned by the main window, so that the key page cannot change under it.
    ofn.hwndOwner = Hwnd();
    ofn.lpstrFilter = L"(*.exe)\0*.exe\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrDefExt = L"exe";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    if (!GetOpenFileNameW(&ofn))
        return std::wstring();
    return file;
}
