// The profile dialog of the three profile keys.
#include "inputdlg/InstantDlg.h"

#include "inputdlg/InputDlgConstants.h"
#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"

std::wstring ProfileCaption(const std::wstring& word, int profile)
{
    if (profile < 1 || profile > INSTANT_PROFILE_COUNT)
        return std::wstring();
    return word + L" " + std::to_wstring(profile);
}

CInstantDlg::CInstantDlg(HWND parent) : CSkinDialog(IDD_INSTANT), m_parent(parent)
{
    m_dragBySurface = false;
}

int CInstantDlg::OnCreate()
{
    m_skin.Load(Hwnd(), SKIN_INSTANT, SKIN_KEY_DISABLE);
    m_profileWord =
        ReadSkinText(m_skin.IniPath(), SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_PROMPT, INSTANT_DEFAULT_PROFILE_WORD);
    const SkinSheets& sheets = m_skin.Sheets();
    auto item = [this](int key) { return m_skin.Item(SKIN_SECTION_BUTTONPOS, key); };
    CreateSkinButton(m_ok, Hwnd(), item(INSTANT_ITEM_OK), sheets);
    CreateSkinButton(m_cancel, Hwnd(), item(INSTANT_ITEM_CANCEL), sheets);
    CreateSkinButton(m_profileButton, Hwnd(), item(INSTANT_ITEM_PROFILE), sheets);
    CreateSkinButton(m_inert[0], Hwnd(), item(INSTANT_ITEM_INERT_1), sheets);
    CreateSkinButton(m_inert[1], Hwnd(), item(INSTANT_ITEM_INERT_2), sheets);
    const int modeKeys[3] = {INSTANT_ITEM_MODE_1, INSTANT_ITEM_MODE_2, INSTANT_ITEM_MODE_3};
    for (int i = 0; i < 3; ++i)
        CreateSkinButton(m_modes[i], Hwnd(), item(modeKeys[i]), sheets);
    CreateSkinButton(m_clear, Hwnd(), item(INSTANT_ITEM_CLEAR), sheets);
    m_skin.Finish(Hwnd());

    for (int i = 0; i < 3; ++i)
        m_modes[i].SetCheck(m_mode == i + 1 ? TRUE : FALSE);
    ShowProfile();
    return 0;
}

void CInstantDlg::ShowProfile()
{
    m_profileButton.SetText(ProfileCaption(m_profileWord, m_profile), 0, ALIGN_CENTER);
}

void CInstantDlg::OpenMenu()
{
    CloseMenu();
    RECT button;
    GetWindowRect(m_profileButton.Hwnd(), &button);
    m_menu = std::make_unique<CBmpMenu>();
    const std::wstring normal = GetSkinImagePath(INSTANT_MENU_NORMAL);
    m_menu->SetItemImages(normal, GetSkinImagePath(INSTANT_MENU_OVER), GetSkinImagePath(INSTANT_MENU_DOWN), normal);
    m_menu->m_x = button.left;
    m_menu->m_y = button.bottom;
    // The item list is the one of the menu being built; start it afresh.
    BmpMenuItems().Clear();
    for (int id = 1; id <= INSTANT_PROFILE_COUNT; ++id)
        m_menu->AppendItem((m_profileWord + L" " + std::to_wstring(id)).c_str(), id);
    if (!m_menu->Create(Hwnd())) {
        m_menu.reset();
        return;
    }
    m_menu->MarkCurrent(m_profile - 1);
}

void CInstantDlg::CloseMenu()
{
    m_menu.reset();
}

bool CInstantDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (RouteOkCancel(lParam, m_ok, m_cancel))
        return true;
    if (IsFrom(m_profileButton, lParam)) {
        OpenMenu();
    } else if (IsFrom(m_clear, lParam)) {
        m_profile = 0;
        ShowProfile();
    } else {
        // The mode buttons and the inert buttons only show.
        return CSkinDialog::OnCommand(wParam, lParam);
    }
    return true;
}

// Enter never gets this far: only the OK button confirms.
void CInstantDlg::OnOK()
{
    CloseMenu();
    EndDialog(MODAL_OK);
}

// The Cancel button, or the window being closed; Escape never gets this far.
void CInstantDlg::OnCancel()
{
    CloseMenu();
    EndDialog(MODAL_CANCEL);
}

bool CInstantDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE || msg->wParam == VK_SPACE))
        return true;
    return CSkinDialog::PreTranslateMessage(msg);
}

LRESULT CInstantDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_BMPMENU_SELECT: {
        const int id = HIWORD(lParam);
        CloseMenu();
        if (id >= 1 && id <= INSTANT_PROFILE_COUNT) {
            m_profile = id;
            ShowProfile();
        }
        return 0;
    }
    case WM_BMPMENU_CANCEL:
        // Escape in the menu closes the menu, not the dialog.
        CloseMenu();
        return 0;
    case WM_DESTROY:
        CloseMenu();
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    default:
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    }
}
