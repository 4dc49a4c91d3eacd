// The macro selection dialog of a programmable key.
#include "inputdlg/LoadMacro.h"

#include <algorithm>

#include "inputdlg/InputDlgConstants.h"
#include "input/MacroEditing.h"
#include "input/MacroFiles.h"
#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"

CLoadMacro::CLoadMacro(HWND parent) : CSkinDialog(IDD_LOAD_MACRO), m_parent(parent) {}

int CLoadMacro::OnCreate()
{
    m_skin.Load(Hwnd(), SKIN_SELECT_MACRO, SKIN_KEY_DISABLED);
    const SkinSheets& sheets = m_skin.Sheets();
    auto item = [this](int key) { return m_skin.Item(SKIN_SECTION_BUTTONINFO, key); };
    CreateSkinButton(m_ok, Hwnd(), item(LOADMACRO_ITEM_OK), sheets);
    CreateSkinButton(m_cancel, Hwnd(), item(LOADMACRO_ITEM_CANCEL), sheets);
    if (CreateSkinButton(m_dropDown, Hwnd(), item(LOADMACRO_ITEM_DROPDOWN), sheets))
        m_dropDown.SetText(L"", 0, ALIGN_CENTER);
    CreateInertButton(m_caption, Hwnd(), item(LOADMACRO_ITEM_CAPTION), sheets);
    CreateSkinButton(m_count, Hwnd(), item(LOADMACRO_ITEM_COUNT), sheets);
    CreateSkinButton(m_countlessButton, Hwnd(), item(LOADMACRO_ITEM_COUNTLESS), sheets);
    m_font = CreateFieldFont();
    if (CreateValueField(m_field, Hwnd(), item(LOADMACRO_ITEM_FIELD), ID_VALUE_FIELD, NUMBER_FIELD_MAX_CHARS, true,
                         m_font.Get()))
        SetWindowTextW(m_field.Hwnd(), std::to_wstring(m_repeatCount).c_str());
    SetCountless(m_countless != 0);
    // A preset macro that has gone since is not shown: choosing is up to
    // the user again.
    const std::vector<std::wstring>& list = MacroList();
    for (size_t i = 0; !m_presetName.empty() && i < list.size(); ++i) {
        if (list[i] == m_presetName) {
            m_chosenIndex = static_cast<int>(i);
            m_macroName = m_presetName;
            m_dropDown.SetText(m_macroName, 0, ALIGN_CENTER);
            break;
        }
    }
    SetTimer(Hwnd(), TIMER_FOCUS, TIMER_FOCUS_MS, nullptr);
    SetTimer(Hwnd(), TIMER_LOADMACRO_CAP, TIMER_CAP_MS, nullptr);
    m_skin.Finish(Hwnd());
    return 0;
}

void CLoadMacro::Preset(const std::wstring& macroName, int repeatCount, bool countless)
{
    m_presetName = macroName;
    m_repeatCount = std::clamp(repeatCount, kMacroRepeatMin, kMacroRepeatMax);
    m_countless = countless ? 1 : 0;
}

void CLoadMacro::ToggleDropDown()
{
    if (MacroList().empty())
        return;
    if (m_menu && m_menu->IsOpen()) {
        CloseDropDown();
        return;
    }
    // The field's delayed focus would activate this dialog once more and,
    // where no window manager keeps owned pop-ups above their owner, stack
    // it over the list: the focus moves now, before the list opens.
    KillTimer(Hwnd(), TIMER_FOCUS);
    SetFocus(m_field.Hwnd());
    RECT button;
    GetWindowRect(m_dropDown.Hwnd(), &button);
    if (!m_menu)
        m_menu = std::make_unique<CMacroNameMenu>();
    m_menu->Open(Hwnd(), POINT{button.left, button.bottom}, true);
}

void CLoadMacro::CloseDropDown()
{
    if (m_menu)
        m_menu->Close();
}

void CLoadMacro::OnMacroChosen(int index)
{
    CloseDropDown();
    // The list may have changed since the drop-down was filled: an index
    // beyond its end is ignored, a negative one only closes the drop-down.
    if (IsMacroListIndex(index) && SetCurrentMacro(index)) {
        m_chosenIndex = index;
        m_macroName = CurrentMacroName();
        m_dropDown.SetText(m_macroName, 0, ALIGN_CENTER);
        UpdateWindow(m_dropDown.Hwnd());
    }
    SetFocus(m_field.Hwnd());
}

void CLoadMacro::SetCountless(bool countless)
{
    m_count.SetCheck(countless ? FALSE : TRUE);
    m_countlessButton.SetCheck(countless ? TRUE : FALSE);
    if (!countless)
        SetFocus(m_field.Hwnd());
    m_countless = countless ? 1 : 0;
}

// Reached by the OK button and by Enter alike: both assign only a macro
// chosen here, with the count the field shows.
void CLoadMacro::OnOK()
{
    if (MacroList().empty()) {
        OnCancel();
        return;
    }
    if (m_dropDown.GetText().empty() || m_macroName.empty()) {
        CloseDropDown();
        ShowSkinWarning(Hwnd(), WARN_TEXT_CHOOSE_MACRO, WARN_DEFAULT_CHOOSE_MACRO);
        return;
    }
    CloseDropDown();
    m_repeatCount = CapNumberField(m_field.Hwnd());
    EndDialog(MODAL_OK);
}

void CLoadMacro::OnCancel()
{
    CloseDropDown();
    EndDialog(MODAL_CANCEL);
}

bool CLoadMacro::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (RouteOkCancel(lParam, m_ok, m_cancel))
        return true;
    if (IsFrom(m_dropDown, lParam))
        ToggleDropDown();
    else if (IsFrom(m_count, lParam))
        SetCountless(false);
    else if (IsFrom(m_countlessButton, lParam))
        SetCountless(true);
    else
        return CSkinDialog::OnCommand(wParam, lParam);
    return true;
}

bool CLoadMacro::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        OnOK();
        return true;
    }
    return CSkinDialog::PreTranslateMessage(msg);
}

LRESULT CLoadMacro::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_MACRONAME_SELECT:
        OnMacroChosen(static_cast<int>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == TIMER_FOCUS) {
            KillTimer(Hwnd(), TIMER_FOCUS);
            SetFocus(m_field.Hwnd());
        } else if (wParam == TIMER_LOADMACRO_CAP) {
            CapNumberField(m_field.Hwnd());
        }
        return 0;
    case WM_DESTROY:
        KillTimer(Hwnd(), TIMER_LOADMACRO_CAP);
        CloseDropDown();
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    default:
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    }
}
