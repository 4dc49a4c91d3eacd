// How a skin button's caption is measured: the same font and room its
// painting uses, so that an owner can fit a text before it is shown.
#include "skin/BitmapBtn.h"

UniqueFont CreateCaptionFont(const tagCAPTIONLOOK& look, int escapement)
{
    return UniqueFont(CreateFontW(look.FontHeight, 0, escapement, 0, look.FontWeight, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, SKIN_FONT_QUALITY,
                                  SKIN_FONT_PITCH_FAMILY, SKIN_FONT_FACE));
}

int CaptionWidth(HDC dc, const std::wstring& caption, const tagCAPTIONLOOK& look)
{
    UniqueFont font = CreateCaptionFont(look);
    ScopedSelect selectFont(dc, font.Get());
    SIZE extent = {};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    return extent.cx;
}

tagCAPTIONLOOK CBitmapBtn::CurrentCaptionLook() const
{
    tagCAPTIONLOOK look;
    look.FontHeight = m_fontHeight;
    look.FontWeight = m_fontWeight;
    look.Offset = m_textOffset;
    look.Alignment = m_alignment;
    look.TextRectMode = m_textRectMode != FALSE;
    look.TextRect = m_textRect;
    return look;
}

bool CBitmapBtn::CaptionFits(const std::wstring& caption) const
{
    if (!Hwnd())
        return true;
    const tagCAPTIONLOOK look = CurrentCaptionLook();
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    int room = client.right;
    if (look.TextRectMode)
        room = look.TextRect.right - look.TextRect.left;
    else if (look.Alignment == ALIGN_LEFT)
        room -= look.Offset;
    ScopedWindowDC dc(Hwnd());
    return CaptionWidth(dc.DC(), caption, look) <= room;
}
