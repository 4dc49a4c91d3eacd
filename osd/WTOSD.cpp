#include "WTOSD.h"

#include "OsdConstants.h"
#include "OsdTextMeasure.h"
#include "RectConvert.h"
#include "TextConvert.h"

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

std::vector<POINT> ToPoints(const std::vector<osd::OsdPoint>& pts)
{
    std::vector<POINT> out;
    for (const auto& p : pts)
        out.push_back({p.x, p.y});
    return out;
}

// The outline of a text as a region no more complex than the display server
// handles at once: past the limit, its bounding box.
UniqueRegion BoundedRegion(UniqueRegion region)
{
    if (!region)
        return UniqueRegion(CreateRectRgn(0, 0, 0, 0));
    const DWORD bytes = GetRegionData(region.Get(), 0, nullptr);
    const unsigned long rects = bytes > sizeof(RGNDATAHEADER) ? (bytes - sizeof(RGNDATAHEADER)) / sizeof(RECT) : 0;
    if (rects <= osd::kMaxRegionRects)
        return region;
    RECT box = {};
    GetRgnBox(region.Get(), &box);
    return UniqueRegion(CreateRectRgnIndirect(&box));
}

} // namespace

bool COsdOverlay::Create(const wchar_t* className, HWND owner, PaintFn paint)
{
    m_paint = std::move(paint);
    if (!RegisterWindowClass(className, 0, LoadCursorW(nullptr, IDC_ARROW),
                             static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))))
        return false;
    // Made empty and sized by its first placement, which always follows: a
    // popup created screen-sized is taken for a full-screen window by the X11
    // desktop under Wine, and destroying it then stalls for two seconds
    // waiting on a window manager.
    return CWindow::Create(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, className, osd::kOverlayTitle,
                           WS_POPUP | WS_CLIPSIBLINGS, RectFromOrigin(0, 0, 0, 0), owner, 0);
}

void COsdOverlay::Place(int x, int y, int width, int height) const
{
    if (Hwnd())
        SetWindowPos(Hwnd(), HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

LRESULT COsdOverlay::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        {
            ScopedPaint paint(Hwnd());
            if (m_paint)
                m_paint(paint.DC());
        }
        return 0;
    }
    // An overlay is part of the picture on screen, not a window to use: it
    // cannot be closed, and the mouse goes through it to what lies below.
    case WM_CLOSE:
    case WM_NCHITTEST:
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return CWindow::WindowProc(msg, wParam, lParam);
}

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

bool CWTOSD::CreateOverlay(COsdOverlay& overlay, const wchar_t* className, COsdOverlay::PaintFn paint)
{
    RefreshScreenSize();
    return overlay.Create(className, m_owner, std::move(paint));
}

void CWTOSD::FillClient(HWND wnd, HDC dc) const
{
    RECT rc;
    GetClientRect(wnd, &rc);
    // The DC's own brush takes the colour: nothing to make for each paint.
    SetDCBrushColor(dc, m_color);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void CWTOSD::ShowText(const std::wstring& text, COLORREF color, const std::wstring& face, int fontHeight)
{
    m_fontHeight = fontHeight;
    m_color = color;
    m_fontFace = Bounded(face);
    m_text = Bounded(text);
    // One text window serves every command: making and destroying a window
    // costs more than drawing the text.
    if (!m_textWnd.Hwnd() &&
        !CreateOverlay(m_textWnd, osd::kTextClassName, [this](HDC dc) { FillClient(m_textWnd.Hwnd(), dc); }))
        return;
    LayOutText();
    if (m_textShown) {
        InvalidateRect(m_textWnd.Hwnd(), nullptr, FALSE);
        UpdateWindow(m_textWnd.Hwnd());
    }
}

void CWTOSD::HideText()
{
    m_textShown = false;
    if (m_textWnd.Hwnd())
        ShowWindow(m_textWnd.Hwnd(), SW_HIDE);
}

void CWTOSD::LayOutText()
{
    SetWindowRgn(m_textWnd.Hwnd(), nullptr, FALSE);
    // A single space is how a sender asks for the bar alone.
    if (m_text == L" ") {
        HideText();
        return;
    }
    const std::wstring face = ToWide(osd::EffectiveFace(ToU16(m_fontFace)));
    const int weight = ReadOsdFontWeight();
    RefreshScreenSize();
    osd::OsdTextLayout layout;
    osd::OsdRect at;
    bool drawn = true;
    {
        ScopedWindowDC dc(m_textWnd.Hwnd());
        SetBkMode(dc.DC(), TRANSPARENT);
        SetTextAlign(dc.DC(), TA_LEFT | TA_TOP);
        // The text is made to fit the screen before anything is drawn, and
        // only the glyphs that land on the screen go into the outline.
        COsdTextMeasure& measure = *m_measure;
        measure.Use(face, weight);
        const osd::OsdTextFit fit = osd::FitText(ToU16(m_text), m_fontHeight, m_screenWidth, m_screenHeight,
                                                 [&](char16_t ch, int height) { return measure.Width(ch, height); });
        m_drawnFontHeight = fit.fontHeight;
        // Only this height is measured from here on, so the font stays.
        ScopedSelect sel(dc.DC(), measure.Font(fit.fontHeight));
        layout = osd::LayOutText(fit.text, fit.fontHeight, m_screenWidth,
                                 [&](char16_t ch) { return measure.Width(ch, fit.fontHeight); });
        at = osd::TextPlacement(layout, fit.fontHeight, m_screenWidth, m_screenHeight);
        drawn = OutlineText(dc.DC(), osd::VisibleGlyphs(layout, at, fit.fontHeight, m_screenWidth, m_screenHeight));
    }
    // A character that cannot be drawn leaves no text at all (the bar still
    // shows); the window goes once its DC has been given back.
    if (!drawn) {
        HideText();
        return;
    }
    m_lineCount = layout.lineCount;
    m_textWnd.Place(at.x, at.y, at.width, at.height);
    m_textShown = true;
}

// Draws the glyphs into a path and makes its region the text window's, so
// that only the letter shapes show. False when a glyph cannot be drawn.
bool CWTOSD::OutlineText(HDC dc, const std::vector<osd::OsdGlyph>& glyphs)
{
    BeginPath(dc);
    for (const auto& g : glyphs) {
        wchar_t c = g.ch;
        if (!TextOutW(dc, g.x, g.y, &c, 1)) {
            AbortPath(dc);
            return false;
        }
    }
    EndPath(dc);
    // A text without any ink (spaces only) gives no path region; it must
    // show nothing rather than a filled screen-wide rectangle.
    UniqueRegion region = BoundedRegion(UniqueRegion(PathToRegion(dc)));
    if (SetWindowRgn(m_textWnd.Hwnd(), region.Get(), TRUE))
        region.Release(); // the window owns it now
    return true;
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
    if (m_barWnd.Hwnd()) {
        PlaceBar();
        // The colour may have changed with a new text.
        InvalidateRect(m_barWnd.Hwnd(), nullptr, FALSE);
        UpdateWindow(m_barWnd.Hwnd());
        return;
    }
    // The screen may have changed size since the bar was placed.
    if (!CreateOverlay(m_barWnd, osd::kBarClassName, [this](HDC dc) {
            PlaceBar();
            FillClient(m_barWnd.Hwnd(), dc);
        }))
        return;
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (int i = 0; i < osd::kSegmentCount; ++i) {
        for (const auto& p : ToPoints(osd::SegmentPolygon(i, m_screenWidth, m_screenHeight)))
            points.push_back(p);
        counts.push_back(4);
    }
    UniqueRegion region(CreatePolyPolygonRgn(points.data(), counts.data(), osd::kSegmentCount, WINDING));
    if (region && SetWindowRgn(m_barWnd.Hwnd(), region.Get(), FALSE))
        region.Release();
    PlaceBar();
    UpdateWindow(m_barWnd.Hwnd());
}

void CWTOSD::HideBar()
{
    m_barWnd.DestroyWindow();
}

void CWTOSD::PlaceBar()
{
    RefreshScreenSize();
    osd::OsdRect at = osd::BarPlacement(m_level, m_screenWidth, m_screenHeight);
    m_barWnd.Place(at.x, at.y, at.width, at.height);
}

void CWTOSD::ShowPicture(const std::wstring& name, int position)
{
    m_text = Bounded(name);
    m_level = static_cast<int>(osd::ClampToSegments(position));
    if (m_pictureWnd.Hwnd()) {
        PlaceSlider();
        return;
    }
    if (!CreateOverlay(m_pictureWnd, osd::kPictureClassName, [this](HDC dc) { DrawPicture(dc); }) ||
        !CreateOverlay(m_sliderWnd, osd::kSliderClassName, [this](HDC dc) { DrawSlider(dc); })) {
        HidePicture();
        return;
    }
    RefreshScreenSize();
    osd::OsdRect at = osd::PicturePlacement(m_screenWidth, m_screenHeight);
    m_pictureWnd.Place(at.x, at.y, at.width, at.height);
    UpdateWindow(m_pictureWnd.Hwnd());
    std::vector<POINT> marker = ToPoints(osd::SliderPolygon());
    UniqueRegion region(CreatePolygonRgn(marker.data(), static_cast<int>(marker.size()), ALTERNATE));
    if (region && SetWindowRgn(m_sliderWnd.Hwnd(), region.Get(), FALSE))
        region.Release();
    PlaceSlider();
    UpdateWindow(m_sliderWnd.Hwnd());
}

void CWTOSD::HidePicture()
{
    m_pictureWnd.DestroyWindow();
    m_sliderWnd.DestroyWindow();
}

void CWTOSD::PlaceSlider()
{
    RefreshScreenSize();
    osd::OsdRect at = osd::SliderPlacement(m_level, m_screenWidth, m_screenHeight);
    m_sliderWnd.Place(at.x, at.y, at.width, at.height);
}

void CWTOSD::DrawPicture(HDC dc) const
{
    // Other names have no picture: the window stays undrawn.
    HBITMAP bitmap = nullptr;
    if (m_text == ToWide(osd::kColorTemperatureName))
        bitmap = m_colorTemperature.Get();
    else if (m_text == ToWide(osd::kGammaCurveName))
        bitmap = m_gammaCurve.Get();
    BlitBitmap(dc, bitmap, osd::PictureStretch(m_screenWidth, m_screenHeight), osd::kPictureBitmapWidth,
               osd::kPictureBitmapHeight);
}

void CWTOSD::DrawSlider(HDC dc) const
{
    BlitBitmap(dc, m_slider.Get(), {0, 0, osd::kSliderBitmapWidth, osd::kSliderBitmapHeight}, osd::kSliderBitmapWidth,
               osd::kSliderBitmapHeight);
}
