#include "PageItems.h"

#include "MainLogic.h"
#include "RectConvert.h"
#include "SkinConstants.h"
#include "SkinFiles.h"

namespace {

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
