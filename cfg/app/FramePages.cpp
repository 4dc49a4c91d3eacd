// The pages behind the tabs: building, showing, painting, the mouse on the
// background, the timers and the pages' private messages.
#include "app/FramePages.h"

#include "winbase/BesideWork.h"
#include "app/MainLogic.h"
#include "winbase/RectConvert.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"
#include "skin/SkinLoad.h"
#include "winbase/Window.h"

namespace {

constexpr unsigned kPageIds[kPageCount] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};
// What assistive tools read for each page as a whole, in the order of the
// tabs.
constexpr const wchar_t* kPageNames[kPageCount] = {L"Key page", L"Macro page", L"Profiles page", L"Lighting page"};

} // namespace

CPage* CFramePages::Page(unsigned page)
{
    switch (page) {
    case PAGE_MAIN:
        return &m_keyPage;
    case PAGE_MACRO:
        return &m_macroPage;
    case PAGE_ADVANCE:
        return &m_groupPage;
    case PAGE_COLOR:
        return &m_lightingPage;
    default:
        return nullptr;
    }
}

HWND CFramePages::PageWindow(const CPage& page)
{
    for (unsigned id : kPageIds) {
        if (Page(id) != &page)
            continue;
        CPageLayer& layer = m_layers[PageIndex(id)];
        if (!layer.Hwnd())
            layer.Create(m_frame.Hwnd(), kPageNames[PageIndex(id)],
                         [this, id](HDC dc, const RECT& client) { PaintPage(id, dc, client); });
        // Without a window of its own a page gets no controls: nothing could
        // hide them with their page, and they would lie over the others.
        return layer.Hwnd();
    }
    return nullptr;
}

void CFramePages::BuildKeyPage(SkinSheets& sheets, const std::wstring& ini)
{
    m_keyPage.Build(sheets, ini);
    m_layers[PageIndex(PAGE_MAIN)].TakeControls();
    m_backgrounds[PageIndex(PAGE_MAIN)] = std::move(sheets.Main);
}

void CFramePages::Build(unsigned page)
{
    const wchar_t* skin = page == PAGE_MACRO     ? SKIN_MACRO
                          : page == PAGE_ADVANCE ? SKIN_ADVANCE
                          : page == PAGE_COLOR   ? SKIN_COLOR
                                                 : nullptr;
    CPage* object = Page(page);
    if (!skin || !object || object->Built())
        return;
    const std::wstring ini = GetSkinIniPath(skin);
    // Only the main skin's mask shapes the window; the others are read with
    // the rest of their screen section and left.
    const tagSKINSCREEN screen = ReadSkinScreen(ini, SKIN_KEY_DISABLED);
    SkinSheets sheets;
    {
        CBesideWork decode([&] { sheets.LoadMain(screen); });
        object->MakeWindows(ini);
    }
    // The other three sheets come one at a time, each cut for the page's
    // controls and dropped before the next: all four and their decoders at
    // once were the peak of the program's memory. The first decodes while
    // the controls take their normal look, which it does not touch.
    UniqueGpBitmap over;
    {
        const std::wstring overPath = GetSkinImagePath(screen.Over);
        CBesideWork decode([&] { over = LoadStateSheet(overPath); });
        object->Build(sheets, ini);
    }
    sheets.LoadStatesInTurn(screen, std::move(over));
    m_layers[PageIndex(page)].TakeControls();
    m_backgrounds[PageIndex(page)] = std::move(sheets.Main);
    // What changed while the page was not built shows now; showing it is
    // the caller's.
    object->Refresh();
}

void CFramePages::PassBackground(unsigned from, unsigned to, bool building)
{
    if (from == to || !IsPageId(from) || !IsPageId(to))
        return;
    UniqueGpBitmap spare;
    UniqueGpBitmap& leaving = m_backgrounds[PageIndex(from)];
    PackedSheet& packed = m_packedBackgrounds[PageIndex(from)];
    // A picture is packed once: it never changes. One that cannot be
    // packed stays whole.
    if (leaving && (!packed.Pixels.Empty() || PackSheet(leaving.get(), &packed)))
        spare = std::move(leaving);
    UniqueGpBitmap& shown = m_backgrounds[PageIndex(to)];
    if (!building && !shown && UnpackSheet(m_packedBackgrounds[PageIndex(to)], &spare))
        shown = std::move(spare);
}

void CFramePages::Show(unsigned page)
{
    const unsigned previous = m_currentPage;
    m_currentPage = page;
    m_hoverEnabled = page == PAGE_MAIN;
    const bool building = IsPageId(page) && !Page(page)->Built();
    PassBackground(previous, page, building);
    if (IsPageId(page))
        Build(page);
    for (unsigned id : kPageIds)
        if (Page(id)->Built())
            Page(id)->Show(id == page);
    // Each page's controls are in a window of the page's: a switch hides one
    // window and shows another, and the shown one repaints in one paint.
    CPageLayer* from = IsPageId(previous) ? &m_layers[PageIndex(previous)] : nullptr;
    if (IsPageId(page))
        m_layers[PageIndex(page)].ShowInPlaceOf(from);
}

void CFramePages::Refresh()
{
    // A page not built yet shows the working copy when it is built.
    for (CPage* page : {static_cast<CPage*>(&m_groupPage), static_cast<CPage*>(&m_lightingPage),
                        static_cast<CPage*>(&m_macroPage), static_cast<CPage*>(&m_keyPage)})
        if (page->Built())
            page->Refresh();
}

void CFramePages::RepaintGroupRows()
{
    if (m_currentPage != PAGE_ADVANCE)
        return;
    // The frame does not clip its children: what it invalidates of itself
    // reaches the page's window beneath.
    const RECT rows = ToRect(GroupRowsArea());
    InvalidateRect(m_frame.Hwnd(), &rows, TRUE);
}

void CFramePages::RefreshLighting()
{
    if (m_lightingPage.Built())
        m_lightingPage.Refresh();
}

bool CFramePages::Covered() const
{
    return IsPageId(m_currentPage) && m_layers[PageIndex(m_currentPage)].Shown();
}

void CFramePages::PaintOverPages(HDC dc)
{
    const HWND frame = m_frame.Hwnd();
    if (m_painted || !IsWindowVisible(frame))
        return;
    m_painted = true;
    // The buttons have not painted yet: a child paints after its parent. The
    // page's window beneath leaves their places to them.
    PaintTakenOver(dc, frame, TakeOverPaints(ParentPaintedOf(frame)));
}

void CFramePages::Paint(HDC dc, const RECT& client)
{
    PaintPage(m_currentPage, dc, client);
}

void CFramePages::PaintPage(unsigned page, HDC dc, const RECT& client)
{
    DrawSkinBackground(dc, m_backgrounds[PageIndex(page)].get(), client);
    if (CPage* object = Page(page))
        object->Paint(dc);
}

COLORREF CFramePages::BackgroundPixel(POINT pt)
{
    RECT client;
    GetClientRect(m_frame.Hwnd(), &client);
    return SkinBackgroundPixel(m_backgrounds[PageIndex(m_currentPage)].get(), client, pt);
}

void CFramePages::OnBackgroundDown(POINT pt)
{
    m_keyPage.ClosePopups();
    m_groupPage.ClosePopups();
    m_macroPage.CloseNameList();
    if (CPage* page = Page(m_currentPage))
        page->OnBackgroundDown(pt);
}

void CFramePages::OnBackgroundDblClk(POINT pt)
{
    if (CPage* page = Page(m_currentPage))
        page->OnBackgroundDblClk(pt);
}

void CFramePages::OnTimer(UINT_PTR id)
{
    if (id == TIMER_HOVER) {
        if (m_currentPage == PAGE_MAIN && m_hoverEnabled)
            m_keyPage.OnTimer(id);
        return;
    }
    // A page's timers run only while it is the current page.
    if (CPage* page = Page(m_currentPage))
        page->OnTimer(id);
}

bool CFramePages::Route(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A page's private messages reach it whichever page is shown: the
    // recorder's hook keeps sending while another page is up. A page not
    // built yet has nothing that could have sent one.
    for (unsigned id : kPageIds)
        if (Page(id)->Built() && Page(id)->OnMessage(msg, wParam, lParam, result))
            return true;
    return false;
}

void CFramePages::ClosePopups()
{
    m_keyPage.ClosePopups();
    m_groupPage.ClosePopups();
    m_macroPage.ClosePopups();
}

void CFramePages::Release()
{
    m_keyPage.OnDestroy();
    m_macroPage.OnDestroy();
    m_groupPage.OnDestroy();
    m_lightingPage.OnDestroy();
    for (UniqueGpBitmap& background : m_backgrounds)
        background.reset();
    for (PackedSheet& packed : m_packedBackgrounds)
        packed.Pixels.Clear();
}
