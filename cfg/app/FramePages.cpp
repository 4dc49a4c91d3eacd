// The pages behind the tabs: building, showing, painting, the mouse on the
// background, the timers and the pages' private messages.
#include "app/FramePages.h"

#include <algorithm>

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

void CFramePages::BuildKeyPage(SkinSheets& sheets, const std::wstring& ini)
{
    m_keyPage.Build(sheets, ini);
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
    const HWND frame = m_frame.Hwnd();
    const unsigned previous = m_currentPage;
    m_currentPage = page;
    m_hoverEnabled = page == PAGE_MAIN;
    // Each control shown or hidden would otherwise erase and repaint the
    // window at once, a few hundred times per switch; with drawing off the
    // whole window paints once afterwards. A window not shown yet is left
    // alone: turning drawing back on would show it.
    const bool drawing = IsWindowVisible(frame) != FALSE;
    // The frame's own controls look the same on every page, and repainting
    // them was most of a switch; a page built now may change how anything
    // looks, so then everything repaints.
    const bool building = IsPageId(page) && !Page(page)->Built();
    // A window not shown yet takes its list of children at its first paint.
    if (drawing && !building && m_children.Empty())
        TakeChildren();
    const std::vector<HWND> shown = drawing && !building ? m_children.Shown() : std::vector<HWND>();
    if (drawing)
        SendMessageW(frame, WM_SETREDRAW, FALSE, 0);
    PassBackground(previous, page, building);
    if (IsPageId(page))
        Build(page);
    // Taken after the build, so that the next switch knows the new page's
    // controls too.
    if (building)
        TakeChildren();
    for (unsigned id : kPageIds)
        if (Page(id)->Built())
            Page(id)->Show(id == page);
    if (drawing) {
        SendMessageW(frame, WM_SETREDRAW, TRUE, 0);
        RepaintExceptUnchanged(frame, shown);
        if (!building)
            LeaveNewButtonsToFrame(shown);
    } else {
        InvalidateRect(frame, nullptr, TRUE);
        // Shown for the first time, the window's paint draws every skin
        // button with it: a paint of each of their own was most of what the
        // start took after the window's.
        m_buttonsToFirstPaint = true;
    }
}

void CFramePages::TakeChildren()
{
    m_children.Take(m_frame.Hwnd());
    m_buttons.clear();
    for (HWND child : m_children.All())
        if (auto* button = dynamic_cast<CBitmapBtn*>(CWindow::FromHandle(child)))
            m_buttons[child] = button;
}

void CFramePages::LeaveNewButtonsToFrame(const std::vector<HWND>& before)
{
    m_leftToFrame.clear();
    // The focused button draws its focus mark, which is its own to draw.
    const HWND focus = GetFocus();
    for (HWND child : m_children.Shown()) {
        const auto found = m_buttons.find(child);
        if (child == focus || found == m_buttons.end() ||
            std::find(before.begin(), before.end(), child) != before.end())
            continue;
        m_leftToFrame.push_back(found->second);
        // A change of its look after this invalidates it again, and it
        // paints itself over what the frame drew.
        ValidateRect(child, nullptr);
    }
    std::reverse(m_leftToFrame.begin(), m_leftToFrame.end());
}

void CFramePages::PaintButtonsLeftToFrame(HDC dc)
{
    const HWND frame = m_frame.Hwnd();
    if (m_buttonsToFirstPaint && IsWindowVisible(frame)) {
        m_buttonsToFirstPaint = false;
        if (m_children.Empty())
            TakeChildren();
        LeaveNewButtonsToFrame({});
    }
    for (CBitmapBtn* button : m_leftToFrame) {
        const HWND hwnd = button->Hwnd();
        RECT place = {};
        if (!hwnd || !(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) || !GetWindowRect(hwnd, &place))
            continue;
        MapWindowPoints(HWND_DESKTOP, frame, reinterpret_cast<POINT*>(&place), 2);
        button->PaintOnParent(dc, place);
    }
    m_leftToFrame.clear();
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
    const RECT rows = ToRect(GroupRowsArea());
    InvalidateRect(m_frame.Hwnd(), &rows, TRUE);
}

void CFramePages::RefreshLighting()
{
    if (m_lightingPage.Built())
        m_lightingPage.Refresh();
}

void CFramePages::Paint(HDC dc, const RECT& client)
{
    DrawSkinBackground(dc, m_backgrounds[PageIndex(m_currentPage)].get(), client);
    if (CPage* page = Page(m_currentPage))
        page->Paint(dc);
    PaintButtonsLeftToFrame(dc);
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
    m_leftToFrame.clear();
    m_buttons.clear();
}
