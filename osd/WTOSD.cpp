#include "WTOSD.h"

#include "OsdConstants.h"
#include "OsdLayout.h"

#include <vector>

namespace {

constexpr size_t kMaxFieldChars = 255;

std::u16string ToU16(const std::wstring& s)
{
    return std::u16string(s.begin(), s.end());
}
std::wstring ToWide(const std::u16string& s)
{
    return std::wstring(s.begin(), s.end());
}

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
    osd::CMemoryDc mem(CreateCompatibleDC(dc));
    osd::CSelectGuard sel(mem.Get(), bitmap);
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

} // namespace

int ReadOsdFontWeight()
{
    HKEY key = nullptr;
    DWORD value = 0;
    bool ok = false;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, osd::kWeightKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD type = 0;
        DWORD size = sizeof value;
        ok = RegQueryValueExW(key, osd::kWeightValue, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
                 ERROR_SUCCESS &&
             type == REG_DWORD && size == sizeof value;
        RegCloseKey(key);
    }
    return osd::FontWeightFromSetting(ok, value);
}

CWTOSD::CWTOSD(HINSTANCE instance, HWND owner) : m_instance(instance), m_owner(owner)
{
    RefreshScreenSize();
    m_gammaCurve.Reset(LoadBitmapResource(instance, osd::kGammaCurveBitmapId));
    m_colorTemperature.Reset(LoadBitmapResource(instance, osd::kColorTemperatureBitmapId));
    m_slider.Reset(LoadBitmapResource(instance, osd::kSliderBitmapId));
}

CWTOSD::~CWTOSD()
{
    HideBar();
    HideText();
    HidePicture();
}

void CWTOSD::RefreshScreenSize()
{
    m_screenWidth = GetSystemMetrics(SM_CXSCREEN);
    m_screenHeight = GetSystemMetrics(SM_CYSCREEN);
}

HWND CWTOSD::CreateOverlay(const wchar_t* className)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = OverlayProc;
    wc.hInstance = m_instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = className;
    RegisterClassW(&wc); // fails harmlessly once registered: the first registration stays
    RefreshScreenSize();
    // Made empty and sized by its first placement, which always follows: a
    // popup created screen-sized is taken for a full-screen window by the X11
    // desktop under Wine, and destroying it then stalls for two seconds
    // waiting on a window manager.
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, className, osd::kOverlayTitle,
                           WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 0, 0, m_owner, nullptr, m_instance, this);
}

void CWTOSD::Place(HWND wnd, int x, int y, int width, int height)
{
    SetWindowPos(wnd, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CWTOSD::DestroyOverlay(HWND& wnd)
{
    if (wnd) {
        DestroyWindow(wnd);
        wnd = nullptr;
    }
}

LRESULT CALLBACK CWTOSD::OverlayProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* self = reinterpret_cast<CWTOSD*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
    switch (msg) {
    case WM_PAINT:
        if (self) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(wnd, &ps);
            self->Paint(wnd, dc);
            EndPaint(wnd, &ps);
            return 0;
        }
        break;
    // An overlay is part of the picture on screen, not a window to use: it
    // cannot be closed, and the mouse goes through it to what lies below.
    case WM_CLOSE:
    case WM_NCHITTEST:
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCDESTROY:
        SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(wnd, msg, wp, lp);
}

void CWTOSD::Paint(HWND wnd, HDC dc)
{
    if (wnd == m_textWnd) {
        FillClient(wnd, dc);
    } else if (wnd == m_barWnd) {
        // The screen may have changed size since the bar was placed.
        PlaceBar();
        FillClient(wnd, dc);
    } else if (wnd == m_pictureWnd) {
        DrawPicture(dc);
    } else if (wnd == m_sliderWnd) {
        DrawSlider(dc);
    }
}

void CWTOSD::FillClient(HWND wnd, HDC dc) const
{
    RECT rc;
    GetClientRect(wnd, &rc);
    osd::CBrush brush(CreateSolidBrush(m_color));
    FillRect(dc, &rc, brush.Get());
}

void CWTOSD::ShowText(const std::wstring& text, COLORREF color, const std::wstring& face, int fontHeight)
{
    HideText();
    m_fontHeight = fontHeight;
    m_color = color;
    m_fontFace = Bounded(face);
    m_text = Bounded(text);
    m_textWnd = CreateOverlay(osd::kTextClassName);
    if (!m_textWnd)
        return;
    LayOutText();
    if (m_textWnd)
        UpdateWindow(m_textWnd);
}

void CWTOSD::HideText()
{
    DestroyOverlay(m_textWnd);
}

void CWTOSD::LayOutText()
{
    SetWindowRgn(m_textWnd, nullptr, FALSE);
    const std::wstring face = ToWide(osd::EffectiveFace(ToU16(m_fontFace)));
    osd::CFont font(CreateFontW(m_fontHeight, 0, 0, 0, ReadOsdFontWeight(), FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
    // A single space is how a sender asks for the bar alone.
    if (m_text == L" ") {
        HideText();
        return;
    }
    RefreshScreenSize();
    osd::OsdTextLayout layout;
    bool drawn = true;
    {
        osd::CWindowDc dc(m_textWnd);
        osd::CSelectGuard sel(dc.Get(), font.Get());
        SetBkMode(dc.Get(), TRANSPARENT);
        SetTextAlign(dc.Get(), TA_LEFT | TA_TOP);
        layout = osd::LayOutText(ToU16(m_text), m_fontHeight, m_screenWidth, [&](char16_t ch) {
            wchar_t c = ch;
            SIZE size = {};
            GetTextExtentPoint32W(dc.Get(), &c, 1, &size);
            return static_cast<int>(size.cx);
        });
        BeginPath(dc.Get());
        for (const auto& g : layout.glyphs) {
            wchar_t c = g.ch;
            if (!TextOutW(dc.Get(), g.x, g.y, &c, 1)) {
                drawn = false;
                break;
            }
        }
        if (!drawn) {
            AbortPath(dc.Get());
        } else {
            EndPath(dc.Get());
            // Only the letter shapes show. A text without any ink (spaces only)
            // gives no path region; it must show nothing rather than a filled
            // screen-wide rectangle.
            osd::CRegion region(PathToRegion(dc.Get()));
            if (!region)
                region.Reset(CreateRectRgn(0, 0, 0, 0));
            if (SetWindowRgn(m_textWnd, region.Get(), TRUE))
                region.Detach(); // the window owns it now
        }
    }
    // A character that cannot be drawn leaves no text at all (the bar still
    // shows); the window goes once its DC has been given back.
    if (!drawn) {
        HideText();
        return;
    }
    m_lineCount = layout.lineCount;
    osd::OsdRect at = osd::TextPlacement(layout, m_fontHeight, m_screenWidth, m_screenHeight);
    Place(m_textWnd, at.x, at.y, at.width, at.height);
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
        DestroyOverlay(m_barWnd);
    if (m_barWnd) {
        PlaceBar();
        // The colour may have changed with a new text.
        InvalidateRect(m_barWnd, nullptr, FALSE);
        UpdateWindow(m_barWnd);
        return;
    }
    m_barWnd = CreateOverlay(osd::kBarClassName);
    if (!m_barWnd)
        return;
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (int i = 0; i < osd::kSegmentCount; ++i) {
        for (const auto& p : ToPoints(osd::SegmentPolygon(i, m_screenWidth, m_screenHeight)))
            points.push_back(p);
        counts.push_back(4);
    }
    osd::CRegion region(CreatePolyPolygonRgn(points.data(), counts.data(), osd::kSegmentCount, WINDING));
    if (region && SetWindowRgn(m_barWnd, region.Get(), FALSE))
        region.Detach();
    PlaceBar();
    UpdateWindow(m_barWnd);
}

void CWTOSD::HideBar()
{
    DestroyOverlay(m_barWnd);
}

void CWTOSD::PlaceBar()
{
    RefreshScreenSize();
    osd::OsdRect at = osd::BarPlacement(m_level, m_screenWidth, m_screenHeight);
    Place(m_barWnd, at.x, at.y, at.width, at.height);
}

void CWTOSD::ShowPicture(const std::wstring& name, int position)
{
    m_text = Bounded(name);
    m_level = static_cast<int>(osd::ClampToSegments(position));
    if (m_pictureWnd) {
        PlaceSlider();
        return;
    }
    m_pictureWnd = CreateOverlay(osd::kPictureClassName);
    m_sliderWnd = CreateOverlay(osd::kSliderClassName);
    if (!m_pictureWnd || !m_sliderWnd) {
        HidePicture();
        return;
    }
    RefreshScreenSize();
    osd::OsdRect at = osd::PicturePlacement(m_screenWidth, m_screenHeight);
    Place(m_pictureWnd, at.x, at.y, at.width, at.height);
    UpdateWindow(m_pictureWnd);
    std::vector<POINT> marker = ToPoints(osd::SliderPolygon());
    osd::CRegion region(CreatePolygonRgn(marker.data(), static_cast<int>(marker.size()), ALTERNATE));
    if (region && SetWindowRgn(m_sliderWnd, region.Get(), FALSE))
        region.Detach();
    PlaceSlider();
    UpdateWindow(m_sliderWnd);
}

void CWTOSD::HidePicture()
{
    DestroyOverlay(m_pictureWnd);
    DestroyOverlay(m_sliderWnd);
}

void CWTOSD::PlaceSlider()
{
    RefreshScreenSize();
    osd::OsdRect at = osd::SliderPlacement(m_level, m_screenWidth, m_screenHeight);
    Place(m_sliderWnd, at.x, at.y, at.width, at.height);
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
