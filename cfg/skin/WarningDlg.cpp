// The skinned message box.
#include "skin/WarningDlg.h"

#include <utility>

#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"

CWarningDlg::CWarningDlg(HWND parent, const std::wstring& message, BOOL twoButtons)
    : CSkinDialog(IDD_WARNING), m_parent(parent), m_message(message), m_twoButtons(twoButtons)
{
    // It stays where it opens, at its owner's corner.
    m_dragBySurface = false;
}

CWarningDlg::CWarningDlg(HWND parent, const std::wstring& message, const tagWARNANSWERS& answers)
    : CWarningDlg(parent, message, TRUE)
{
    m_threeAnswers = true;
    m_answers = answers;
}

int CWarningDlg::OnCreate()
{
    m_skin.Load(Hwnd(), SKIN_WARN, SKIN_KEY_DISABLE);
    const SkinSheets& sheets = m_skin.Sheets();
    // The one-button layout never reads the two-button items.
    if (m_twoButtons) {
        CreateSkinButton(m_ok, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_OK_OF_TWO), sheets);
        CreateSkinButton(m_cancel, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_CANCEL), sheets);
    } else {
        CreateSkinButton(m_ok, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_OK_ALONE), sheets);
    }
    if (m_threeAnswers)
        CreateAnswerButtons();
    tagSKINITEM title = m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_TITLE);
    CreateLabel(m_title, WARN_ITEM_TITLE, m_threeAnswers ? m_answers.Title : std::wstring(title.szCaption),
                WARN_TITLE_FONT_HEIGHT);
    CreateLabel(m_messageLabel, WARN_ITEM_MESSAGE, m_message, WARN_MESSAGE_FONT_HEIGHT);
    m_skin.Finish(Hwnd());
    return 0;
}

void CWarningDlg::CreateLabel(CBitmapBtn& label, int key, const std::wstring& text, int fontHeight)
{
    tagSKINITEM item = m_skin.Item(SKIN_SECTION_BUTTONPOS, key);
    const SkinSheets& sheets = m_skin.Sheets();
    const RECT& r = item.rcItem;
    if (!label.Create(Hwnd(), r))
        return;
    label.SetImages(sheets.Main.get(), sheets.Over.get(), sheets.Down.get(), sheets.Disabled.get(), r.left, r.top,
                    r.right - r.left, r.bottom - r.top);
    label.m_normalTextColor = WARN_LABEL_TEXT;
    label.m_litTextColor = WARN_LABEL_TEXT;
    label.m_pressedTextColor = WARN_LABEL_TEXT;
    label.m_fontHeight = fontHeight;
    label.SetText(text, 0, ALIGN_LEFT);
}

void CWarningDlg::CreateAnswerButtons()
{
    // A question with two answers of its own names them on OK and Cancel.
    if (!m_answers.Third.empty())
        CreateThirdButton();
    for (auto [button, caption] : {std::make_pair(&m_ok, &m_answers.Ok), std::make_pair(&m_third, &m_answers.Third),
                                   std::make_pair(&m_cancel, &m_answers.Cancel)})
        if (button->Hwnd() && !caption->empty())
            button->SetText(*caption, 0, ALIGN_CENTER);
}

void CWarningDlg::CreateThirdButton()
{
    tagSKINITEM third = m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_THIRD);
    if (IsRectEmpty(&third.rcItem)) {
        // A skin without the item: the row of buttons goes on to the left.
        third = m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_CANCEL);
        const RECT ok = m_skin.Item(SKIN_SECTION_BUTTONPOS, WARN_ITEM_OK_OF_TWO).rcItem;
        OffsetRect(&third.rcItem, third.rcItem.left - ok.left, 0);
    }
    CreateSkinButton(m_third, Hwnd(), third, m_skin.Sheets());
}

bool CWarningDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_third.Hwnd() && reinterpret_cast<HWND>(lParam) == m_third.Hwnd()) {
        EndDialog(MODAL_THIRD);
        return true;
    }
    return RouteOkCancel(lParam, m_ok, m_cancel) || CSkinDialog::OnCommand(wParam, lParam);
}
