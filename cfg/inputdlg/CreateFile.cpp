// The new-macro dialog and the command that runs it.
#include "inputdlg/CreateFile.h"

#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"

CCreateFile::CCreateFile(HWND parent) : CSkinDialog(IDD_CREATE_FILE), m_parent(parent) {}

int CCreateFile::OnCreate()
{
    m_skin.Load(Hwnd(), SKIN_CREATE_MACRO, SKIN_KEY_DISABLED);
    const SkinSheets& sheets = m_skin.Sheets();
    CreateSkinButton(m_ok, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONINFO, CREATEFILE_ITEM_OK), sheets);
    CreateSkinButton(m_cancel, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONINFO, CREATEFILE_ITEM_CANCEL), sheets);
    m_font = CreateFieldFont();
    CreateValueField(m_field, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONINFO, CREATEFILE_ITEM_FIELD), ID_NAME_FIELD,
                     NAME_FIELD_MAX_CHARS, false, m_font.Get());
    CreateInertButton(m_caption, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONINFO, CREATEFILE_ITEM_CAPTION), sheets);
    if (!m_prompt.empty())
        m_caption.SetText(m_prompt, 0, ALIGN_CENTER);
    if (!m_name.empty()) {
        SetWindowTextW(m_field.Hwnd(), m_name.c_str());
        SendMessageW(m_field.Hwnd(), EM_SETSEL, 0, -1);
    }
    SetTimer(Hwnd(), TIMER_FOCUS, TIMER_FOCUS_MS, nullptr);
    m_skin.Finish(Hwnd());
    return 0;
}

// Also reached by Enter, through the dialog's default command.
void CCreateFile::OnOK()
{
    m_name = WindowTextOf(m_field.Hwnd());
    EndDialog(MODAL_OK);
}

bool CCreateFile::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return RouteOkCancel(lParam, m_ok, m_cancel) || CSkinDialog::OnCommand(wParam, lParam);
}

LRESULT CCreateFile::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_TIMER && wParam == TIMER_FOCUS) {
        KillTimer(Hwnd(), TIMER_FOCUS);
        SetFocus(m_field.Hwnd());
        return 0;
    }
    return CSkinDialog::WindowProc(msg, wParam, lParam);
}

bool NewMacroWarning(NewMacroResult result, const std::wstring& name, int* key, std::wstring* text)
{
    switch (result) {
    case NewMacroResult::Exists:
        *key = WARN_TEXT_MACRO_EXISTS;
        *text = MacroNameTakenText();
        return true;
    case NewMacroResult::NameRefused: {
        const MacroNameCheck check = CheckMacroName(name);
        *key = WARN_TEXT_NAME_RULE_BASE + static_cast<int>(check);
        *text = MacroNameRefusal(check);
        return true;
    }
    case NewMacroResult::Failed:
        *key = WARN_TEXT_MACRO_WRITE_FAILED;
        *text = WARN_DEFAULT_MACRO_WRITE_FAILED;
        return true;
    default:
        return false;
    }
}

NewMacroResult AskForNewMacro(HWND owner, tagMACROBUFFER& buffer, IMacroListSink& list, std::wstring* name,
                              bool keepTypedName)
{
    std::wstring typed;
    for (;;) {
        CCreateFile dialog(owner);
        dialog.SetName(typed);
        if (dialog.DoModal() != MODAL_OK || dialog.Name().empty())
            return NewMacroResult::Cancelled;
        typed = dialog.Name();
        if (name)
            *name = typed;
        const NewMacroResult result = CreateNewMacro(typed, buffer, list);
        int key = 0;
        std::wstring text;
        if (NewMacroWarning(result, typed, &key, &text))
            ShowSkinWarning(owner, key, text);
        if (!keepTypedName || (result != NewMacroResult::Exists && result != NewMacroResult::NameRefused))
            return result;
    }
}

std::wstring AskForMacroRename(HWND owner, const std::wstring& oldName, const std::wstring& prompt)
{
    std::wstring typed = oldName;
    for (;;) {
        CCreateFile dialog(owner);
        dialog.SetName(typed);
        dialog.SetPrompt(prompt);
        if (dialog.DoModal() != MODAL_OK || dialog.Name().empty() || dialog.Name() == oldName)
            return std::wstring();
        typed = dialog.Name();
        NewMacroResult check = NewMacroResult::Created;
        if (CheckMacroName(typed) != MacroNameCheck::Ok)
            check = NewMacroResult::NameRefused;
        else if (MacroFileExists(typed) &&
                 CompareStringOrdinal(typed.c_str(), -1, oldName.c_str(), -1, TRUE) != CSTR_EQUAL)
            check = NewMacroResult::Exists;
        int key = 0;
        std::wstring text;
        if (!NewMacroWarning(check, typed, &key, &text))
            return typed;
        ShowSkinWarning(owner, key, text);
    }
}
