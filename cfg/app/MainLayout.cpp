// The main window's layout from its four skin files.
#include "DTCfgDlg.h"

#include "SkinConstants.h"
#include "SkinFiles.h"
#include "SkinImages.h"
#include "SkinLoad.h"

namespace {

// Settings the main window gives its buttons after the generic load step.
struct tagBUTTONLOOK {
    int Offset;
    int Alignment;
    bool TextRect;
    bool Toggle;
    bool Colours;
    COLORREF Normal, Lit, Pressed;
    int FontHeight; // 0 keeps the button's default
};

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0xC8C8C8;
constexpr COLORREF kDim = 0xA1A1A1;
constexpr COLORREF kRed = 0x0000FF;

constexpr tagBUTTONLOOK kCommandLook = {0, ALIGN_CENTER, true, false, true, kWhite, kGrey, kRed, 14};
constexpr tagBUTTONLOOK kGroupLook = {16, ALIGN_LEFT, false, false, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kProfileFileLook = {0, ALIGN_CENTER, true, false, true, kDim, kWhite, kRed, 13};
constexpr tagBUTTONLOOK kTabLook = {0, ALIGN_CENTER, true, true, true, kDim, kWhite, kRed, 16};
constexpr tagBUTTONLOOK kFrameLook = {0, ALIGN_CENTER, true, false, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kLabelLook = {5, ALIGN_LEFT, false, false, true, kWhite, kWhite, kWhite, 14};
constexpr tagBUTTONLOOK kFunctionLook = {3, ALIGN_LEFT, false, false, true, kWhite, kGrey, kRed, 0};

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

// A button with its caption and the window's own settings.
void MakeButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets,
                const tagBUTTONLOOK& look)
{
    CreateSkinButton(button, parent, item, sheets);
    ApplyLook(button, item, look);
}

// A button that shows only its images.
void MakePicture(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets,
                 bool applyChecked = true)
{
    CreateSkinButton(button, parent, item, sheets);
    button.SetText(L"", 0, ALIGN_CENTER);
    if (!applyChecked)
        button.SetCheck(FALSE);
}

RECT ToRect(const tagPIXELRECT& rc)
{
    return {rc.left, rc.top, rc.right, rc.bottom};
}

} // namespace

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
    BuildMainItems(sheets, mainIni);
    m_backgrounds[PageIndex(PAGE_MAIN)] = std::move(sheets.Main);

    struct Page {
        const wchar_t* Skin;
        unsigned Id;
        void (CDTCfgDlg::*Build)(const SkinSheets&, const std::wstring&);
    } const pages[] = {
        {SKIN_MACRO, PAGE_MACRO, &CDTCfgDlg::BuildMacroItems},
        {SKIN_ADVANCE, PAGE_ADVANCE, &CDTCfgDlg::BuildAdvanceItems},
        {SKIN_COLOR, PAGE_COLOR, &CDTCfgDlg::BuildColorItems},
    };
    for (const Page& page : pages) {
        sheets.ReleaseStateSheets();
        const std::wstring ini = GetSkinIniPath(page.Skin);
        // Only the main skin's mask shapes the window; the others are read
        // with the rest of their screen section and left.
        sheets.Load(ReadSkinScreen(ini, SKIN_KEY_DISABLED));
        (this->*page.Build)(sheets, ini);
        m_backgrounds[PageIndex(page.Id)] = std::move(sheets.Main);
    }
    sheets.ReleaseStateSheets();
}

void CDTCfgDlg::BuildMainItems(const SkinSheets& sheets, const std::wstring& ini)
{
    HWND self = Hwnd();
    tagMAINCONTROLS& c = m_controls;
    auto button = [&](int key) { return ReadSkinItem(ini, SKIN_SECTION_BUTTONPOS, key); };
    MakeButton(c.Ok, self, button(1), sheets, kCommandLook);
    MakeButton(c.Cancel, self, button(2), sheets, kCommandLook);
    MakeButton(c.Apply, self, button(3), sheets, kCommandLook);
    for (int i = 0; i < kGroupCount; ++i)
        MakeButton(c.GroupButtons[i], self, button(4 + i), sheets, kGroupLook);
    MakeButton(c.Import, self, button(14), sheets, kProfileFileLook);
    MakeButton(c.Export, self, button(15), sheets, kProfileFileLook);
    MakeButton(c.RestoreDefaults, self, button(16), sheets, kCommandLook);
    for (int i = 0; i < kPageCount; ++i)
        MakeButton(c.Tabs[i], self, button(9 + i), sheets, kTabLook);
    MakeButton(c.Help, self, button(17), sheets, kFrameLook);
    MakeButton(c.Minimise, self, button(18), sheets, kFrameLook);
    MakeButton(c.Close, self, button(19), sheets, kFrameLook);
    MakeButton(c.TextLabel, self, ReadSkinItem(ini, SKIN_SECTION_TEXTPOS, 1), sheets, kLabelLook);

    // The Enter key is shaped by its own pictures and placed at the corner of
    // its item; its size is the picture's.
    const std::wstring enterNormal = GetSkinImagePath(L"enter_n.bmp");
    c.EnterKey.SetBitmaps(enterNormal.c_str(), GetSkinImagePath(L"enter_o.bmp").c_str(),
                          GetSkinImagePath(L"enter_d.bmp").c_str(), enterNormal.c_str());
    c.EnterKey.Create(self);
    const tagSKINITEM enter = ReadSkinItem(ini, SKIN_SECTION_KEYPOS, 90);
    SetWindowPos(c.EnterKey.Hwnd(), nullptr, enter.rcItem.left, enter.rcItem.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    for (int i = 0; i < kKeyCount; ++i) {
        tagSKINITEM item = ReadSkinItem(ini, SKIN_SECTION_KEYPOS, 20 + i);
        if (i == kEnterKeyPosition) {
            // Only the Enter key can be clicked there.
            item.rcItem.right = item.rcItem.left;
            item.rcItem.bottom = item.rcItem.top;
        }
        CreateSkinButton(c.Keys[i], self, item, sheets);
        c.Keys[i].SetText(L"", 0, ALIGN_CENTER);
    }
    for (int k = 0; k < kMacroKeyCount; ++k) {
        MakeButton(c.FunctionLabels[k], self, button(20 + k), sheets, kFunctionLook);
        MakePicture(c.KeyPictures[k], self, button(30 + k), sheets, false);
    }
}

void CDTCfgDlg::BuildMacroItems(const SkinSheets& sheets, const std::wstring& ini)
{
    HWND self = Hwnd();
    tagMAINCONTROLS& c = m_controls;
    auto button = [&](int key) { return ReadSkinItem(ini, SKIN_SECTION_BUTTONPOS, key); };
    const tagSKINITEM record = button(1);
    MakeButton(c.Record, self, record, sheets, {28, ALIGN_LEFT, false, false, false, 0, 0, 0, 0});
    m_recordIdleCaption = record.szCaption;
    m_recordingCaption = ReadSkinText(ini, SKIN_SECTION_BUTTONSTRING, 1);
    const tagBUTTONLOOK toggle = {18, ALIGN_LEFT, false, true, false, 0, 0, 0, 0};
    MakeButton(c.DelayCheck, self, button(2), sheets, toggle);
    for (int i = 0; i < 3; ++i)
        MakeButton(c.MouseChoice[i], self, button(3 + i), sheets, toggle);
    MakeButton(c.InsertClick, self, button(6), sheets, {0, ALIGN_LEFT, true, false, false, 0, 0, 0, 0});
    MakeButton(c.SaveMacro, self, button(7), sheets, kFrameLook);
    MakeButton(c.DeleteMacro, self, button(8), sheets, kFrameLook);
    MakeButton(c.MacroName, self, button(9), sheets, {0, ALIGN_CENTER, false, false, false, 0, 0, 0, 14});
    for (int i = 0; i < 5; ++i)
        MakeButton(c.MacroLabels[i], self, ReadSkinItem(ini, SKIN_SECTION_TEXTPOS, 1 + i), sheets, kLabelLook);

    // The macro recorder and editor fill this list; it is hidden until its
    // page is shown.
    const tagSKINITEM list = ReadSkinItem(ini, SKIN_SECTION_MACRODISPLAY, 2);
    c.EventList.Create(list.rcItem, self, kEventListId, LISTBOX_EX_STYLE);
    ShowWindow(c.EventList.Hwnd(), SW_HIDE);
    c.EventList.m_notifyWnd = self;
    c.EventList.m_rclickOff = FALSE;
}

void CDTCfgDlg::BuildAdvanceItems(const SkinSheets& sheets, const std::wstring& ini)
{
    HWND self = Hwnd();
    tagMAINCONTROLS& c = m_controls;
    auto button = [&](int key) { return ReadSkinItem(ini, SKIN_SECTION_BUTTONPOS, key); };
    MakeButton(c.Osd, self, button(1), sheets, {20, ALIGN_LEFT, false, false, true, kWhite, kWhite, kWhite, 14});
    for (int i = 0; i < kGroupCount; ++i)
        MakeButton(c.WinKeys[i], self, button(2 + i), sheets,
                   {30, ALIGN_LEFT, false, false, true, kWhite, kGrey, kRed, 0});
    for (int i = 0; i < 3; ++i)
        MakeButton(c.AdvanceLabels[i], self, ReadSkinItem(ini, SKIN_SECTION_TEXTPOS, 1 + i), sheets, kLabelLook);
}

void CDTCfgDlg::BuildColorItems(const SkinSheets& sheets, const std::wstring& ini)
{
    HWND self = Hwnd();
    tagMAINCONTROLS& c = m_controls;
    auto button = [&](int key) { return ReadSkinItem(ini, SKIN_SECTION_BUTTONPOS, key); };
    // Items 1..4 stand for intensity 4..1.
    for (int i = 0; i < 4; ++i)
        MakePicture(c.Intensity[3 - i], self, button(1 + i), sheets);
    for (int i = 0; i < 4; ++i)
        MakePicture(c.Pulsation[i], self, button(5 + i), sheets);
    for (int i = 0; i < 3; ++i) {
        const tagSKINITEM item = button(10 + i);
        c.ColorEdits[i].Create(0, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER, item.rcItem, self,
                               SKIN_BUTTON_ID);
        SendMessageW(c.ColorEdits[i].Hwnd(), EM_LIMITTEXT, kColorEditMaxChars, 0);
    }
    c.Preview = button(13).rcItem;
    c.Picker = button(14).rcItem;
    for (int j = 0; j < kSwatchCount; ++j) {
        tagSKINITEM item = {};
        item.rcItem = ToRect(SwatchRect(j));
        MakePicture(c.Swatches[j], self, item, sheets);
    }
    for (int i = 0; i < 16; ++i) {
        const tagBUTTONLOOK look = {0, i < 3 ? ALIGN_CENTER : ALIGN_LEFT, false, false, true, kWhite, kWhite, kWhite,
                                    0};
        MakeButton(c.ColorLabels[i], self, ReadSkinItem(ini, SKIN_SECTION_TEXTPOS, 1 + i), sheets, look);
    }
}
