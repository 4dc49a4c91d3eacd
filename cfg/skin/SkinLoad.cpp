// The skin load sequence of every skinned window.
#include "skin/SkinLoad.h"

#include "winbase/DoubleBuffer.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"

bool CreateSkinButton(CBitmapBtn& button, HWND parent, const tagSKINITEM& item, const SkinSheets& sheets)
{
    if (!button.Create(parent, item.rcItem, SKIN_BUTTON_ID))
        return false;
    DressSkinButton(button, item, sheets);
    return true;
}

void DressSkinButton(CBitmapBtn& button, const tagSKINITEM& item, const SkinSheets& sheets)
{
    const RECT r = item.rcItem;
    button.SetImages(sheets.Main.get(), sheets.Over.get(), sheets.Down.get(), sheets.Disabled.get(), r.left, r.top,
                     r.right - r.left, r.bottom - r.top);
    if (sheets.StatesToCome())
        sheets.Later([&button, r](SheetLook look, Gdiplus::Bitmap* sheet) {
            button.SetImage(look, sheet, r.left, r.top, r.right - r.left, r.bottom - r.top);
        });
    button.SetCheck(item.bChecked);
    button.SetText(item.szCaption, 0, ALIGN_CENTER);
}

void DrawSkinBackground(HDC dc, Gdiplus::Image* image, const RECT& client)
{
    if (!HasImage(image))
        return;
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(image, Gdiplus::RectF(0.0f, 0.0f, static_cast<Gdiplus::REAL>(client.right - client.left),
                                             static_cast<Gdiplus::REAL>(client.bottom - client.top)));
}

COLORREF SkinBackgroundPixel(Gdiplus::Image* image, const RECT& client, POINT pt)
{
    if (!PtInRect(&client, pt))
        return CLR_INVALID;
    ScopedWindowDC screen(nullptr);
    UniqueMemoryDC memory(CreateCompatibleDC(screen.DC()));
    UniqueBitmap pixel(CreateCompatibleBitmap(screen.DC(), 1, 1));
    if (!memory || !pixel)
        return CLR_INVALID;
    ScopedSelect select(memory.Get(), pixel.Get());
    if (!HasImage(image))
        return GetPixel(memory.Get(), 0, 0);
    {
        // The whole background moved so that pt lands on the bitmap's only
        // pixel: a whole-pixel shift samples the same source pixels.
        Gdiplus::Graphics graphics(memory.Get());
        graphics.TranslateTransform(static_cast<Gdiplus::REAL>(client.left - pt.x),
                                    static_cast<Gdiplus::REAL>(client.top - pt.y));
        graphics.DrawImage(image, Gdiplus::RectF(0.0f, 0.0f, static_cast<Gdiplus::REAL>(client.right - client.left),
                                                 static_cast<Gdiplus::REAL>(client.bottom - client.top)));
    }
    return GetPixel(memory.Get(), 0, 0);
}

void PaintSkinBackground(HWND window, Gdiplus::Image* image)
{
    ScopedPaint paint(window);
    RECT client = {};
    GetClientRect(window, &client);
    DoubleBuffer buffer(paint.DC(), client);
    DrawSkinBackground(buffer.DC(), image, client);
}

POINT SkinWindowPosition(const RECT* owner, SIZE size, const RECT& screen)
{
    if (!owner)
        return POINT{0, 0};
    auto place = [](LONG at, LONG extent, LONG low, LONG high) {
        // Far enough in to show all of it, but never past the screen's
        // first edge when it is larger than the screen.
        if (at + extent > high)
            at = high - extent;
        return at < low ? low : at;
    };
    return POINT{place(owner->left, size.cx, screen.left, screen.right),
                 place(owner->top, size.cy, screen.top, screen.bottom)};
}
