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

// Top-level ids of the key-function menu that open a cascade of built-in
// functions; the chosen function is the cascade item's own id.
constexpr int kMenuCascadeFirst = 14;
constexpr int kMenuCascadeLast = 16;
constexpr int kMenuMacro = 17;
constexpr int kMenuProgram = 18;
constexpr int kFunctionLabelOffset = 3;

// The profile dialog's fixed mode for each profile key.
int ProfileModeOf(int position)
{
    switch (position) {
    case 74:
        return 3;
    case 91:
        return 2;
    default:
        return 1;
    }
}

std::wstring SkinImage(const wchar_t* file)
{
    return GetProgramFolder() + L"skins\\" + file;
}

} // namespace

bool CDTCfgDlg::OnKeyPageCommand(HWND control)
{
    tagMAINCONTROLS& c = m_controls;
    if (control == c.EnterKey.Hwnd()) {
        OnEnterKey();
        return true;
    }
    for (int i = 0; i < kKeyCount; ++i) {
        if (control != c.Keys[i].Hwnd())
            continue;
        if (IsProfileKeyPosition(i))
            OnProfileKey(i);
        else if (i != kEnterKeyPosition)
            OnKeyButton(i);
        return true;
    }
    for (int k = 0; k < kMacroKeyCount; ++k) {
        if (control == c.FunctionLabels[k].Hwnd()) {
            OpenKeyFunctionMenu(c.FunctionLabels[k], k);
            return true;
        }
    }
    return false;
}

void CDTCfgDlg::OnKeyButton(int position)
{
    m_hoverEnabled = false;
    CDlgWithOneButton dialog(Hwnd(), SingleKeyPrompt(SKIN_SINGLEKEY), SINGLEKEY_MODE_KEY);
    int32_t& entry = Group().Key[position];
    dialog.SetValue(entry);
    if (dialog.DoModal() == MODAL_OK) {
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
    int32_t& entry = Group().Key[kEnterKeyPosition];
    dialog.SetValue(entry);
    if (dialog.DoModal() != MODAL_OK)
        return;
    entry = dialog.Value();
    m_controls.EnterKey.SetCheck(entry != 0);
    m_controls.EnterKey.SetTooltipText(KeyTooltip(kEnterKeyPosition, entry, m_profileWord).c_str());
}

void CDTCfgDlg::OnProfileKey(int position)
{
    m_hoverEnabled = false;
    CInstantDlg dialog(Hwnd());
    int32_t& entry = Group().Key[position];
    dialog.SetMode(ProfileModeOf(position));
    dialog.SetProfile(entry);
    if (dialog.DoModal() == MODAL_OK) {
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
    auto item = [&](int id) { menu->AppendItem(GetMainSkinText(id).c_str(), id); };
    auto sub = [&](int index, int first, int last) {
        for (int id = first; id <= last; ++id)
            menu->AppendSubItem(index, GetMainSkinText(id).c_str(), id);
    };
    item(15);
    sub(0, 1, 2);
    item(14);
    sub(1, 3, 8);
    item(16);
    sub(2, 9, 13);
    item(kMenuMacro);
    item(kMenuProgram);
    item(0);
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
    const int top = static_cast<int>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
    const int sub = static_cast<int>(lParam & 0xFFFF);
    if (k < 0 || k >= kMacroKeyCount)
        return;
    tagMACROKEY& key = Group().MacroKey[k];
    CBitmapBtn& label = m_controls.FunctionLabels[k];
    if (top >= kMenuCascadeFirst && top <= kMenuCascadeLast) {
        label.SetText(GetMainSkinText(sub), kFunctionLabelOffset, ALIGN_LEFT);
        key.ButtonFunc = sub;
    } else if (top == kMenuMacro) {
        CLoadMacro dialog(Hwnd());
        if (dialog.DoModal() == MODAL_OK &&
            AssignMacroToKey(key, dialog.MacroName(), dialog.RepeatCount(), dialog.CountlessMode()))
            label.SetText(dialog.MacroName(), kFunctionLabelOffset, ALIGN_LEFT);
    } else if (top == kMenuProgram) {
        const std::wstring path = ChooseProgramFile();
        if (!path.empty()) {
            label.SetText(ProgramLabel(path), kFunctionLabelOffset, ALIGN_LEFT);
            key.ButtonFunc = kMenuProgram;
            SetStringField(key.Path, path);
        }
    } else {
        label.SetText(GetMainSkinText(top), kFunctionLabelOffset, ALIGN_LEFT);
        key.ButtonFunc = top;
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
    ofn.lpstrFilter = L"Execute File(*.exe)\0*.exe\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrDefExt = L"exe";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    if (!GetOpenFileNameW(&ofn))
        return std::wstring();
    return file;
}
