// The overlays: text, level bar, picture and slider, drawn into their pictures.
#include "osd/WTOSD.h"

#include "osd/OsdConstants.h"
#include "osd/OsdTextMeasure.h"
#include "winbase/TextConvert.h"

#include <vector>

namespace {

constexpr size_t kMaxFieldChars = 255;

// Fields of the command record hold at most 255 characters; keep the same
// bound however the renderer is called.
std::wstring Bounded(const std::wstring& s)
{
    return s.substr(0, kMaxFieldChars);
}

HBITMAP LoadBitmapResource(HINSTANCE instance, int id)
{
    return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

void BlitBitmap(HDC dc, HBITMAP bitmap, const osd::OsdRect& to, int srcWidth, int srcHeight)
{
    if (!bitmap)
        return;
    UniqueMemoryDC mem(CreateCompatibleDC(dc));
    ScopedSelect sel(mem.Get(), bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, to.x, to.y, to.width, to.height, mem.Get(), 0, 0, srcWidth, srcHeight, SRCCOPY);
}

// Makes the pixels of a polygon (filled alternately) opaque, as drawn.
void KeepPolygon(const osd::OsdPixels& pixels, const std::vector<osd::OsdPoint>& outline)
{
    std::vector<POINT> points;
    for (const auto& p : outline)
        points.push_back({p.x, p.y});
    UniqueRegion region(CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE));
    const DWORD bytes = region ? GetRegionData(region.Get(), 0, nullptr) : 0;
    if (bytes < sizeof(RGNDATAHEADER))
        return;
    std::vector<unsigned char> data(bytes);
    auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(region.Get(), bytes, rgn) != bytes)
        return;
    const auto* rects = reinterpret_cast<const RECT*>(rgn->Buffer);
    for (DWORD i = 0; i < rgn->rdh.nCount; ++i)
        osd::MakeOpaque(pixels,
                        {rects[i].left, rects[i].top, rects[i].right - rects[i].left, rects[i].bottom - rects[i].top});
}

} // namespace

int ReadOsdFontWeight()
{
    HKEY key = nullptr;
    BYTE bytes[sizeof(uint32_t)] = {};
    bool ok = false;
    DWORD type = 0;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, osd::kWeightKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD size = sizeof bytes;
        ok = RegQueryValueExW(key, osd::kWeightValue, nullptr, &type, bytes, &size) == ERROR_SUCCESS &&
             size == sizeof bytes;
        RegCloseKey(key);
    }
    // Any four bytes are the number, whatever type the value was stored as;
    // only a value that says it is big-endian is read that way.
    uint32_t value = 0;
    for (int b = 0; b < 4; ++b)
        value |= static_cast<uint32_t>(bytes[type == REG_DWORD_BIG_ENDIAN ? 3 - b : b]) << (8 * b);
    return osd::FontWeightFromSetting(ok, value);
}

CWTOSD::CWTOSD(HINSTANCE instance, HWND owner)
    : m_instance(instance), m_owner(owner), m_measure(std::make_unique<COsdTextMeasure>())
{
    RefreshScreenSize();
    m_gammaCurve.Reset(LoadBitmapResource(instance, osd::kGammaCurveBitmapId));
    m_colorTemperature.Reset(LoadBitmapResource(instance, osd::kColorTemperatureBitmapId));
    m_slider.Reset(LoadBitmapResource(instance, osd::kSliderBitmapId));
}

CWTOSD::~CWTOSD()
{
    HideBar();
    m_textWnd.DestroyWindow();
    HidePicture();
}

void CWTOSD::RefreshScreenSize()
{
    m_screenWidth = GetSystemMetrics(SM_CXSCREEN);
    m_screenHeight = GetSystemMetrics(SM_CYSCREEN);
}

bool CWTOSD::CreateOverlay(COsdOverlay& overlay, const wchar_t* className)
{
    RefreshScreenSize();
    return overlay.Create(className, m_owner);
}

void CWTOSD::SetOpacity(BYTE opacity)
{
    for (COsdOverlay* o : {&m_textWnd, &m_barWnd, &m_pictureWnd, &m_sliderWnd})
        o->SetOpacity(opacity);
}

bool CWTOSD::AnythingShown() const
{
    return m_textWnd.Shown() || m_barWnd.Shown() || m_pictureWnd.Shown() || m_sliderWnd.Shown();
}

const COsdOverlay* CWTOSD::Overlay(HWND wnd) const
{
    for (const COsdOverlay* o : {&m_textWnd, &m_barWnd, &m_pictureWnd, &m_sliderWnd})
        if (wnd && o->Hwnd() == wnd)
            return o;
    return nullptr;
}

void CWTOSD::ShowText(const std::wstring& text, COLORREF color, const std::wstring& face, int fontHeight)
{
    m_fontHeight = fontHeight;
    m_color = color;
    m_fontFace = Bounded(face);
    m_text = Bounded(text);
    // One text window serves every command: making and destroying a window
    // costs more than drawing the text.
    if (!m_textWnd.Hwnd() && !CreateOverlay(m_textWnd, osd::kTextClassName))
        return;
    LayOutText();
}

void CWTOSD::HideText()
{
    m_textWnd.Hide();
}

void CWTOSD::LayOutText()
{
    // A single space is how a sender asks for the bar alone.
    if (m_text == L" ") {
        HideText();
        return;
    }
    const std::wstring face = ToWide(osd::EffectiveFace(ToU16(m_fontFace)));
    RefreshScreenSize();
    // The text is made to fit the screen before anything is drawn, and only
    // the glyphs that land on the screen are drawn.
    COsdTextMeasure& measure = *m_measure;
    measure.Use(face, ReadOsdFontWeight());
    const osd::OsdTextFit fit = osd::FitText(ToU16(m_text), m_fontHeight, m_screenWidth, m_screenHeight,
                                             [&](char16_t ch, int height) { return measure.Width(ch, height); });
    m_drawnFontHeight = fit.fontHeight;
    const osd::OsdTextLayout layout = osd::LayOutText(fit.text, fit.fontHeight, m_screenWidth,
                                                      [&](char16_t ch) { return measure.Width(ch, fit.fontHeight); });
    const osd::OsdRect at = osd::TextPlacement(layout, fit.fontHeight, m_screenWidth, m_screenHeight);
    // Only this height was measured last, so the font is the one to draw.
    const bool drawn = PaintText(osd::VisibleGlyphs(layout, at, fit.fontHeight, m_screenWidth, m_screenHeight),
                                 measure.Font(fit.fontHeight), at);
    // A character that cannot be drawn leaves no text at all (the bar still
    // shows); so does a height that leaves the window no room.
    if (!drawn) {
        HideText();
        return;
    }
    m_lineCount = layout.lineCount;
}

// Draws the glyphs white on black into the text window's picture, turns
// that grey into the text's colour over its dark edge and shows it. False
// when a glyph cannot be drawn or the picture cannot be had.
bool CWTOSD::PaintText(const std::vector<osd::OsdGlyph>& glyphs, HFONT font, const osd::OsdRect& at)
{
    COsdSurface& surface = m_textWnd.Surface();
    if (!surface.Reset(at.width, at.height))
        return false;
    HDC dc = surface.DC();
    ScopedSelect sel(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetTextColor(dc, RGB(255, 255, 255));
    for (const auto& g : glyphs) {
        wchar_t c = g.ch;
        if (!TextOutW(dc, g.x, g.y, &c, 1))
            return false;
    }
    GdiFlush();
    osd::OutlineText(surface.Pixels(), m_color);
    // A new text changes the whole picture anyway.
    return m_textWnd.Present(at.x, at.y, true);
}

void CWTOSD::ShowBar(int level)
{
    m_level = level;
    if (level == osd::kLevelNoBar) {
        HideBar();
        return;
    }
    // Level 0 starts from a fresh window.
    if (level == 0)
        m_barWnd.DestroyWindow();
    if (!m_barWnd.Hwnd() && !CreateOverlay(m_barWnd, osd::kBarClassName))
        return;
    // Drawn anew each time: the colour may have changed with a new text, and
    // the screen its size since the bar was placed.
    DrawBar();
}

void CWTOSD::HideBar()
{
    m_barWnd.DestroyWindow();
}

// The window's width cuts the row of segments, so the picture holds only
// the segments of the level.
void CWTOSD::DrawBar()
{
    RefreshScreenSize();
    const osd::OsdRect at = osd::BarPlacement(m_level, m_screenWidth, m_screenHeight);
    COsdSurface& surface = m_barWnd.Surface();
    if (!surface.Reset(at.width, at.height))
        return;
    for (int i = 0; i < osd::kSegmentCount; ++i) {
        const std::vector<osd::OsdPoint> corners = osd::SegmentPolygon(i, m_screenWidth, m_screenHeight);
        osd::FillOpaque(surface.Pixels(),
                        {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y},
                        m_color);
    }
    m_barWnd.Present(at.x, at.y);
}

void CWTOSD::ShowPicture(const std::wstring& name, int position)
{
    m_text = Bounded(name);
    m_level = static_cast<int>(osd::ClampToSegments(position));
    if (m_pictureWnd.Hwnd()) {
        PlaceSlider();
        return;
    }
    if (!CreateOverlay(m_pictureWnd, osd::kPictureClassName) || !CreateOverlay(m_sliderWnd, osd::kSliderClassName)) {
        HidePicture();
        return;
    }
    DrawPicture();
    DrawSlider();
}

void CWTOSD::HidePicture()
{
    m_pictureWnd.DestroyWindow();
    m_sliderWnd.DestroyWindow();
}

void CWTOSD::PlaceSlider()
{
    RefreshScreenSize();
    const osd::OsdRect at = osd::SliderPlacement(m_level, m_screenWidth, m_screenHeight);
    m_sliderWnd.Move(at.x, at.y);
}

void CWTOSD::DrawPicture()
{
    RefreshScreenSize();
    const osd::OsdRect at = osd::PicturePlacement(m_screenWidth, m_screenHeight);
    COsdSurface& surface = m_pictureWnd.Surface();
    if (!surface.Reset(at.width, at.height))
        return;
    // Other names have no picture: the window stays clear.
    HBITMAP bitmap = nullptr;
    if (m_text == ToWide(osd::kColorTemperatureName))
        bitmap = m_colorTemperature.Get();
    else if (m_text == ToWide(osd::kGammaCurveName))
        bitmap = m_gammaCurve.Get();
    if (bitmap) {
        BlitBitmap(surface.DC(), bitmap, osd::PictureStretch(m_screenWidth, m_screenHeight), osd::kPictureBitmapWidth,
                   osd::kPictureBitmapHeight);
        GdiFlush();
        osd::MakeOpaque(surface.Pixels(), {0, 0, at.width, at.height});
    }
    m_pictureWnd.Present(at.x, at.y);
}

// The marker's bitmap, kept only inside the marker's outline.
void CWTOSD::DrawSlider()
{
    RefreshScreenSize();
    const osd::OsdRect at = osd::SliderPlacement(m_level, m_screenWidth, m_screenHeight);
    COsdSurface& surface = m_sliderWnd.Surface();
    if (!surface.Reset(at.width, at.height))
        return;
    BlitBitmap(surface.DC(), m_slider.Get(), {0, 0, osd::kSliderBitmapWidth, osd::kSliderBitmapHeight},
               osd::kSliderBitmapWidth, osd::kSliderBitmapHeight);
    GdiFlush();
    // GDI leaves the alpha of what it drew at 0: outside the outline, the
    // colour is cleared too, as the blend expects premultiplied pixels.
    const osd::OsdPixels pixels = surface.Pixels();
    KeepPolygon(pixels, osd::SliderPolygon());
    for (int i = 0; i < pixels.width * pixels.height; ++i)
        if (!(pixels.bits[i] >> 24))
            pixels.bits[i] = 0;
    m_sliderWnd.Present(at.x, at.y);
}
