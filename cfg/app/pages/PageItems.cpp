// A page's controls made from its rows of the item table.
#include "app/pages/PageItems.h"

#include "app/MainLogic.h"
#include "winbase/RectConvert.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"

namespace {

void ApplyLook(CBitmapBtn& button, const tagSKINITEM& item, const tagBUTTONLOOK& look)
{
    const tagCAPTIONLOOK caption = CaptionLook(item, look);
    button.m_textRectMode = caption.TextRectMode ? TRUE : FALSE;
    button.m_textRect = caption.TextRect;
    button.m_toggleMode = look.Toggle ? TRUE : FALSE;
    button.m_normalTextColor = caption.Normal;
    button.m_litTextColor = caption.Lit;
    button.m_pressedTextColor = caption.Pressed;
    button.m_disabledTextColor = looks::kFaint;
    button.m_fontHeight = caption.FontHeight;
    button.SetText(item.szCaption, caption.Offset, caption.Alignment);
}

} // namespace

const wchar_t* RowSectionName(SkinSection section)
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

tagSKINITEM ReadRowItem(const tagMAINSKINITEM& row, int n, const std::wstring& ini)
{
    tagSKINITEM item = {};
    if (row.Item == MainItem::Swatch)
        item.rcItem = ToRect(SwatchRect(row.Index + n));
    else if (row.Item != MainItem::EnterKey)
        item = ReadSkinItem(ini, RowSectionName(row.Section), row.Key + n);
    return item;
}

void MakeRowButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets,
                   const tagBUTTONLOOK* look)
{
    CreateRowButton(button, parent, item);
    DressRowButton(button, item, sheets, look);
}

void CreateRowButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item)
{
    // An item the skin gives no area to (left out, or damaged) would be a
    // window no one can see or click that assistive tools still list.
    if (IsRectEmpty(&item.rcItem))
        return;
    button.Create(parent, item.rcItem, SKIN_BUTTON_ID);
}

void DressRowButton(CBitmapBtn& button, const tagSKINITEM& item, const SkinSheets& sheets, const tagBUTTONLOOK* look)
{
    // A button whose window could not be made still keeps its caption and
    // look, as its owner reads them.
    if (button.Hwnd())
        DressSkinButton(button, item, sheets);
    if (look)
        ApplyLook(button, item, *look);
    else
        button.SetText(L"", 0, ALIGN_CENTER);
}

void ForEachRowItem(const tagMAINSKINITEM* rows, size_t count, const std::wstring& ini,
                    const std::function<void(const tagMAINSKINITEM&, int, const tagSKINITEM&)>& make)
{
    for (size_t r = 0; r < count; ++r)
        for (int n = 0; n < rows[r].Count; ++n)
            make(rows[r], rows[r].Index + n, ReadRowItem(rows[r], n, ini));
}

void FillSolid(HDC dc, const RECT& rc, COLORREF color)
{
    const COLORREF old = SetDCBrushColor(dc, color);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, old);
}

tagCAPTIONLOOK CaptionLook(const tagSKINITEM& item, const tagBUTTONLOOK& look)
{
    tagCAPTIONLOOK caption;
    if (look.TextRect) {
        caption.TextRectMode = true;
        caption.TextRect = {0, 0, item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top};
    }
    if (look.Colours) {
        caption.Normal = look.Normal;
        caption.Lit = look.Lit;
        caption.Pressed = look.Pressed;
    }
    if (look.FontHeight)
        caption.FontHeight = look.FontHeight;
    caption.Offset = look.Offset;
    caption.Alignment = look.Alignment;
    return caption;
}

std::unique_ptr<CBmpMenu> NewPageMenu(POINT at, const wchar_t* sheets)
{
    // A skin made before a menu had pictures of its own lends it the
    // key-function menu's.
    std::wstring name = sheets;
    if (GetFileAttributesW(GetSkinImagePath(name + L"_n.png").c_str()) == INVALID_FILE_ATTRIBUTES)
        name = L"menu";
    const std::wstring normal = GetSkinImagePath(name + L"_n.png");
    auto menu = std::make_unique<CBmpMenu>();
    menu->SetItemImages(normal, GetSkinImagePath(name + L"_o.png"), GetSkinImagePath(name + L"_d.png"), normal);
    menu->m_x = at.x;
    menu->m_y = at.y;
    menu->SetSubItemImages(GetSkinImagePath(L"menu_normal.png"), GetSkinImagePath(L"menu_over.png"),
                           GetSkinImagePath(L"menu_down.png"), GetSkinImagePath(L"menu_normal.png"));
    // A menu that went without being chosen from may have left its items.
    BmpMenuItems().Clear();
    return menu;
}
