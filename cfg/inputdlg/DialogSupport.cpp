// What the key and macro dialogs share beyond the skinned dialog base.
#include "inputdlg/DialogSupport.h"

#include <algorithm>
#include <cwchar>

#include "inputdlg/InputDlgConstants.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/WarningDlg.h"

UniqueFont CreateFieldFont()
{
    return UniqueFont(CreateFontW(FIELD_FONT_HEIGHT, 0, 0, 0, FIELD_FONT_WEIGHT, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, SKIN_FONT_QUALITY, SKIN_FONT_PITCH_FAMILY,
                                  SKIN_FONT_FACE));
}

bool CreateValueField(CClrEdit& field, HWND parent, const tagSKINITEM& item, UINT id, int maxChars, bool digitsOnly,
                      HFONT font)
{
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (digitsOnly ? ES_NUMBER : 0);
    if (!field.Create(style, item.rcItem, parent, id))
        return false;
    if (font)
        SendMessageW(field.Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(field.Hwnd(), EM_LIMITTEXT, maxChars, 0);
    return true;
}

std::wstring WindowTextOf(HWND window)
{
    int length = GetWindowTextLengthW(window);
    std::wstring text(length + 1, L'\0');
    length = GetWindowTextW(window, text.data(), length + 1);
    text.resize(std::max(length, 0));
    return text;
}

int ReadFieldNumber(HWND field)
{
    // Five digits at most, so the number fits an int; a pasted longer text
    // still reads no further than the cap needs.
    long value = std::wcstol(WindowTextOf(field).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, 0, 999999));
}

int CapNumberField(HWND field)
{
    int value = ReadFieldNumber(field);
    if (value > NUMBER_FIELD_MAX) {
        value = NUMBER_FIELD_MAX;
        SetWindowTextW(field, std::to_wstring(NUMBER_FIELD_MAX).c_str());
    }
    return value;
}

bool CreateInertButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets)
{
    if (!CreateSkinButton(button, parent, item, sheets))
        return false;
    button.m_normalTextColor = INERT_BUTTON_TEXT;
    button.m_litTextColor = INERT_BUTTON_TEXT;
    button.m_pressedTextColor = INERT_BUTTON_TEXT;
    button.Invalidate();
    return true;
}

INT_PTR ShowSkinWarning(HWND owner, int key, const std::wstring& def, BOOL twoButtons)
{
    const std::wstring text = ReadSkinText(GetSkinIniPath(SKIN_WARN), SKIN_SECTION_WARNSTRING, key, def);
    CWarningDlg warning(owner, text, twoButtons);
    return warning.DoModal();
}
