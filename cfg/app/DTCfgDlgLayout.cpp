// The main window's layout from its four skin files, driven by the item
// tables of MainSkinItems.h.
#include "app/DTCfgDlg.h"

#include <iterator>
#include <memory>
#include <vector>

#include "winbase/BesideWork.h"
#include "model/DataFolder.h"
#include "app/MainLogic.h"
#include "app/pages/PageItems.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"
#include "skin/SkinLoad.h"

namespace {

// The skinned button a row stands for, or null for the controls made
// otherwise.
CBitmapBtn* ButtonOf(tagMAINCONTROLS& c, MainItem item, int i)
{
    // clang-format off
    switch (item) {
    case MainItem::Ok: return &c.Ok;
    case MainItem::Cancel: return &c.Cancel;
    case MainItem::Apply: return &c.Apply;
    case MainItem::GroupButton: return &c.GroupButtons[i];
    case MainItem::Import: return &c.Import;
    case MainItem::Export: return &c.Export;
    case MainItem::Versions: return &c.Versions;
    case MainItem::ExportAll: return &c.ExportAll;
    case MainItem::ImportAll: return &c.ImportAll;
    case MainItem::RestoreDefaults: return &c.RestoreDefaults;
    case MainItem::Tab: return &c.Tabs[i];
    case MainItem::Help: return &c.Help;
    case MainItem::Minimise: return &c.Minimise;
    case MainItem::Close: return &c.Close;
    case MainItem::Undo: return &c.Undo;
    case MainItem::Redo: return &c.Redo;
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

// Where the skin puts the buttons that close the window.
std::vector<tagPIXELRECT> CloserRects(const std::wstring& mainIni)
{
    std::vector<tagPIXELRECT> rects;
    for (const tagMAINSKINITEM& row : kMainSkinItems) {
        if (row.Item != MainItem::Ok && row.Item != MainItem::Cancel && row.Item != MainItem::Close)
            continue;
        const RECT r = ReadRowItem(row, 0, mainIni).rcItem;
        rects.push_back({r.left, r.top, r.right, r.bottom});
    }
    return rects;
}

} // namespace

void CDTCfgDlg::UseProgramFolder() const
{
    if (m_folders.ProgramFolder.empty()) {
        wchar_t module[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, module, MAX_PATH);
        std::wstring path(module);
        SetProgramFolder(path.substr(0, path.find_last_of(L'\\') + 1));
    } else {
        SetProgramFolder(m_folders.ProgramFolder);
    }
}

void CDTCfgDlg::StartMainSkinLoad()
{
    UseProgramFolder();
    // The skin file is read here, on the window's thread; only decoding and
    // tracing, which touch nothing the window's creation does, run beside
    // it.
    m_mainSkin = std::make_unique<tagMAINSKINLOAD>();
    tagMAINSKINLOAD& load = *m_mainSkin;
    load.Ini = GetSkinIniPath(SKIN_MAIN);
    const tagSKINSCREEN screen = ReadSkinScreen(load.Ini, SKIN_KEY_DISABLED);
    const std::wstring maskPath = GetSkinImagePath(screen.Mask);
    load.Shape = std::make_unique<CBesideWork>(
        [&load, maskPath] { load.Region = CreateRegionFromMask(LoadPictureFile(maskPath).Get()); });
    load.Decode = std::make_unique<CBesideWork>([&load, screen] { load.Sheets.Load(screen); });
}

UniqueRegion CDTCfgDlg::BuildMainWindow()
{
    // Another window made meanwhile may have pointed the skins elsewhere;
    // the pages built later read this window's.
    UseProgramFolder();
    if (!m_mainSkin)
        StartMainSkinLoad();
    tagMAINSKINLOAD& load = *m_mainSkin;
    const std::wstring& mainIni = load.Ini;
    // The frame's controls come first in the main skin's table, then the
    // key page's, the page shown at start. The other pages are built when
    // they are first shown: their hundred-odd controls cost a user who never
    // opens them nothing. The frame's buttons' windows need no sheet and are
    // made while the sheets decode.
    struct tagMADE {
        CBitmapBtn* Button;
        tagSKINITEM Item;
        const tagBUTTONLOOK* Look;
    };
    std::vector<tagMADE> made;
    ForEachRowItem(kMainSkinItems, std::size(kMainSkinItems), mainIni,
                   [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) {
                       if (CBitmapBtn* button = ButtonOf(m_controls, row.Item, i)) {
                           CreateRowButton(*button, Hwnd(), item);
                           made.push_back({button, item, row.Look});
                       }
                   });
    load.Decode->Join();
    SkinSheets& sheets = load.Sheets;
    const SIZE size = sheets.MainSize();
    if (!IsUsableMainWindow(size.cx, size.cy, CloserRects(mainIni))) {
        m_skinUnusable = true;
        load.Shape->Join();
        m_mainSkin.reset();
        return {};
    }
    MoveWindow(Hwnd(), 0, 0, size.cx, size.cy, TRUE);
    for (const tagMADE& m : made)
        DressRowButton(*m.Button, m.Item, sheets, m.Look);
    m_pages.BuildKeyPage(sheets, mainIni);
    load.Shape->Join();
    UniqueRegion region = std::move(load.Region);
    m_mainSkin.reset();
    return region;
}
