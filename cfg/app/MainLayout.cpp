// The main window's layout from its four skin files, driven by the item
// tables of MainSkinItems.h.
#include "DTCfgDlg.h"

#include <iterator>

#include "PageItems.h"
#include "SkinConstants.h"
#include "SkinFiles.h"
#include "SkinImages.h"
#include "SkinLoad.h"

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
    case MainItem::Record:
    case MainItem::DelayCheck:
    case MainItem::MouseChoice:
    case MainItem::InsertClick:
    case MainItem::SaveMacro:
    case MainItem::DeleteMacro:
    case MainItem::MacroName:
    case MainItem::MacroLabel:
    case MainItem::EnterKey:
    case MainItem::EventList:
    default:
        break;
    }
    // clang-format on
    return nullptr;
}

void CDTCfgDlg::BuildItems(const tagMAINSKINITEM* rows, size_t count, const SkinSheets& sheets, const std::wstring& ini)
{
    ForEachRowItem(rows, count, ini, [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) {
        if (CBitmapBtn* button = ButtonOf(row.Item, i))
            MakeRowButton(*button, Hwnd(), item, sheets, row.Look);
    });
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
    // The frame's controls come first in the main skin's table, then the
    // key page's, the page shown at start. The other pages are built when
    // they are first shown: their hundred-odd controls cost a user who never
    // opens them nothing.
    BuildItems(kMainSkinItems, std::size(kMainSkinItems), sheets, mainIni);
    m_keyPage.Build(sheets, mainIni);
    m_backgrounds[PageIndex(PAGE_MAIN)] = std::move(sheets.Main);
    sheets.ReleaseStateSheets();
}

void CDTCfgDlg::BuildPage(unsigned page)
{
    const wchar_t* skin = page == PAGE_MACRO     ? SKIN_MACRO
                          : page == PAGE_ADVANCE ? SKIN_ADVANCE
                          : page == PAGE_COLOR   ? SKIN_COLOR
                                                 : nullptr;
    CPage* object = PageObject(page);
    if (!skin || !object || object->Built())
        return;
    const std::wstring ini = GetSkinIniPath(skin);
    // Only the main skin's mask shapes the window; the others are read with
    // the rest of their screen section and left.
    SkinSheets sheets;
    sheets.Load(ReadSkinScreen(ini, SKIN_KEY_DISABLED));
    object->Build(sheets, ini);
    m_backgrounds[PageIndex(page)] = std::move(sheets.Main);
    sheets.ReleaseStateSheets();
    // What changed while the page was not built shows now.
    object->Refresh();
    object->Show(page == m_currentPage);
}
