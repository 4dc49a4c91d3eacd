// The main window's layout from its four skin files, driven by the item
// tables of MainSkinItems.h.
#include "DTCfgDlg.h"

#include <iterator>

#include "SkinConstants.h"
#include "SkinFiles.h"
#include "SkinImages.h"
#include "SkinLoad.h"

namespace {

const wchar_t* SectionName(SkinSection section)
{
    switch (section) {
    case SkinSection::ButtonPos:
        return SKIN_SECTION_BUTTONPOS;
    case SkinSection::TextPos:
        return SKIN_SECTION_TEXTPOS;
    case SkinSection::KeyPos:
        return SKIN_SECTION_KEYPOS;
    case SkinSection::MacroDisplay:
        return SKIN_SECTION_MACRODISPLAY;
    case SkinSection::None:
        break;
    }
    return nullptr;
}

void ApplyLook(CBitmapBtn& button, const tagSKINITEM& item, const tagBUTTONLOOK& look)
{
    if (look.TextRect) {
        button.m_textRectMode = TRUE;
        button.m_textRect = {0, 0, item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top};
    }
    button.m_toggleMode = look.Toggle ? TRUE : FALSE;
    if (look.Colours) {
        button.m_normalTextColor = look.Normal;
        button.m_litTextColor = look.Lit;
        button.m_pressedTextColor = look.Pressed;
    }
    if (look.FontHeight)
        button.m_fontHeight = look.FontHeight;
    button.SetText(item.szCaption, look.Offset, look.Alignment);
}

// A button with its caption and the window's own settings, or one that
// shows only its images.
void MakeButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets,
                const tagBUTTONLOOK* look)
{
    CreateSkinButton(button, parent, item, sheets);
    if (look)
        ApplyLook(button, item, *look);
    else
        button.SetText(L"", 0, ALIGN_CENTER);
}

RECT ToRect(const tagPIXELRECT& rc)
{
    return {rc.left, rc.top, rc.right, rc.bottom};
}

} // namespace

// The skinned button a row stands for, or null for the controls made
// otherwise.
CBitmapBtn* CDTCfgDlg::ButtonOf(MainItem item, int i)
{
    tagMAINCONTROLS& c = m_controls;
    // clang-format off
    switch (item) {
    case MainItem::Ok: return &c.Ok;
    case MainItem::Cancel: return &c.Cancel;
    case MainItem::Apply: return &c.Apply;
    case MainItem::GroupButton: return &c.GroupButtons[i];
    case MainItem::Import: return &c.Import;
    case MainItem::Export: return &c.Export;
    case MainItem::RestoreDefaults: return &c.RestoreDefaults;
    case MainItem::Tab: return &c.Tabs[i];
    case MainItem::Help: return &c.Help;
    case MainItem::Minimise: return &c.Minimise;
    case MainItem::Close: return &c.Close;
    case MainItem::TextLabel: return &c.TextLabel;
    case MainItem::StatusLine: return &c.StatusLine;
    case MainItem::KeyButton: return &c.Keys[i];
    case MainItem::FunctionLabel: return &c.FunctionLabels[i];
    case MainItem::KeyPicture: return &c.KeyPictures[i];
    case MainItem::Record: return &c.Record;
    case MainItem::DelayCheck: return &c.DelayCheck;
    case MainItem::MouseChoice: return &c.MouseChoice[i];
    case MainItem::InsertClick: return &c.InsertClick;
    case MainItem::SaveMacro: return &c.SaveMacro;
    case MainItem::DeleteMacro: return &c.DeleteMacro;
    case MainItem::MacroName: return &c.MacroName;
    case MainItem::MacroLabel: return &c.MacroLabels[i];
    case MainItem::Osd: return &c.Osd;
    case MainItem::WinKey: return &c.WinKeys[i];
    case MainItem::AdvanceLabel: return &c.AdvanceLabels[i];
    case MainItem::Intensity: return &c.Intensity[i];
    case MainItem::Pulsation: return &c.Pulsation[i];
    case MainItem::Swatch: return &c.Swatches[i];
    case MainItem::ColorLabel: return &c.ColorLabels[i];
    case MainItem::EnterKey:
    case MainItem::EventList:
    case MainItem::ColorEdit:
    case MainItem::Preview:
    case MainItem::Picker:
        break;
    }
    // clang-format on
    return nullptr;
}

void CDTCfgDlg::MakeItem(const tagMAINSKINITEM& row, int n, const SkinSheets& sheets, const std::wstring& ini)
{
    const int i = row.Index + n;
    tagSKINITEM item = {};
    if (row.Item == MainItem::Swatch)
        item.rcItem = ToRect(SwatchRect(i));
    else if (row.Item != MainItem::EnterKey)
        item = ReadSkinItem(ini, SectionName(row.Section), row.Key + n);
    if (CBitmapBtn* button = ButtonOf(row.Item, i)) {
        if (row.Item == MainItem::KeyButton && i == kEnterKeyPosition) {
            // Only the Enter key can be clicked there.
            item.rcItem.right = item.rcItem.left;
            item.rcItem.bottom = item.rcItem.top;
        }
        MakeButton(*button, Hwnd(), item, sheets, row.Look);
        if (row.Item == MainItem::KeyPicture)
            button->SetCheck(FALSE);
        if (row.Item == MainItem::Record) {
            m_recordIdleCaption = item.szCaption;
            m_recordingCaption = ReadSkinText(ini, SKIN_SECTION_BUTTONSTRING, 1);
        }
        return;
    }
    MakeOtherItem(row, i, item, ini);
}

void CDTCfgDlg::MakeOtherItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, const std::wstring& ini)
{
    HWND self = Hwnd();
    tagMAINCONTROLS& c = m_controls;
    switch (row.Item) {
    case MainItem::EnterKey: {
        // The Enter key is shaped by its own pictures and placed at the
        // corner of its item; its size is the picture's.
        const std::wstring enterNormal = GetSkinImagePath(L"enter_n.bmp");
        c.EnterKey.SetBitmaps(enterNormal.c_str(), GetSkinImagePath(L"enter_o.bmp").c_str(),
                              GetSkinImagePath(L"enter_d.bmp").c_str(), enterNormal.c_str());
        c.EnterKey.Create(self);
        const tagSKINITEM enter = ReadSkinItem(ini, SectionName(row.Section), row.Key);
        SetWindowPos(c.EnterKey.Hwnd(), nullptr, enter.rcItem.left, enter.rcItem.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case MainItem::EventList:
        // The macro recorder and editor fill this list; it is hidden until
        // its page is shown.
        c.EventList.Create(item.rcItem, self, kEventListId, LISTBOX_EX_STYLE);
        ShowWindow(c.EventList.Hwnd(), SW_HIDE);
        c.EventList.m_notifyWnd = self;
        c.EventList.m_rclickOff = FALSE;
        break;
    case MainItem::ColorEdit:
        c.ColorEdits[i].Create(0, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER, item.rcItem, self,
                               SKIN_BUTTON_ID);
        SendMessageW(c.ColorEdits[i].Hwnd(), EM_LIMITTEXT, kColorEditMaxChars, 0);
        break;
    case MainItem::Preview:
        c.Preview = item.rcItem;
        break;
    case MainItem::Picker:
        c.Picker = item.rcItem;
        break;
    default:
        break;
    }
}

void CDTCfgDlg::BuildItems(const tagMAINSKINITEM* rows, size_t count, const SkinSheets& sheets, const std::wstring& ini)
{
    for (size_t r = 0; r < count; ++r)
        for (int n = 0; n < rows[r].Count; ++n)
            MakeItem(rows[r], n, sheets, ini);
}

void CDTCfgDlg::BuildMainWindow()
{
    const std::wstring mainIni = GetSkinIniPath(SKIN_MAIN);
    const tagSKINSCREEN mainScreen = ReadSkinScreen(mainIni, SKIN_KEY_DISABLED);
    LoadPictureFile(GetSkinImagePath(mainScreen.Mask), &m_mask, nullptr, nullptr);
    SkinSheets sheets;
    sheets.Load(mainScreen);
    const SIZE size = sheets.MainSize();
    MoveWindow(Hwnd(), 0, 0, size.cx, size.cy, TRUE);
    m_profileWord = GetMainSkinText(kProfileWordText);
    BuildItems(kMainSkinItems, std::size(kMainSkinItems), sheets, mainIni);
    m_backgrounds[PageIndex(PAGE_MAIN)] = std::move(sheets.Main);

    struct Page {
        const wchar_t* Skin;
        unsigned Id;
        const tagMAINSKINITEM* Items;
        size_t Count;
    } const pages[] = {
        {SKIN_MACRO, PAGE_MACRO, kMacroSkinItems, std::size(kMacroSkinItems)},
        {SKIN_ADVANCE, PAGE_ADVANCE, kAdvanceSkinItems, std::size(kAdvanceSkinItems)},
        {SKIN_COLOR, PAGE_COLOR, kColorSkinItems, std::size(kColorSkinItems)},
    };
    for (const Page& page : pages) {
        sheets.ReleaseStateSheets();
        const std::wstring ini = GetSkinIniPath(page.Skin);
        // Only the main skin's mask shapes the window; the others are read
        // with the rest of their screen section and left.
        sheets.Load(ReadSkinScreen(ini, SKIN_KEY_DISABLED));
        BuildItems(page.Items, page.Count, sheets, ini);
        m_backgrounds[PageIndex(page.Id)] = std::move(sheets.Main);
    }
    sheets.ReleaseStateSheets();
}
