#include "CreateFileDlg.h"

#include "InputDlgConstants.h"
#include "ResourceIds.h"
#include "SkinConstants.h"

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

NewMacroResult AskForNewMacro(HWND owner, tagMACROBUFFER& buffer, IMacroListSink& list, std::wstring* name)
{
    CCreateFile dialog(owner);
    if (dialog.DoModal() != MODAL_OK || dialog.Name().empty())
        return NewMacroResult::Cancelled;
    if (name)
        *name = dialog.Name();
    const NewMacroResult result = CreateNewMacro(dialog.Name(), buffer, list);
    switch (result) {
    case NewMacroResult::Exists:
        ShowSkinWarning(owner, WARN_TEXT_MACRO_EXISTS);
        break;
    case NewMacroResult::NameRefused:
        ShowSkinWarning(owner, WARN_TEXT_MACRO_NAME_REFUSED, WARN_DEFAULT_MACRO_NAME_REFUSED);
        break;
    case NewMacroResult::Failed:
        ShowSkinWarning(owner, WARN_TEXT_MACRO_WRITE_FAILED, WARN_DEFAULT_MACRO_WRITE_FAILED);
        break;
    default:
        break;
    }
    return result;
}
