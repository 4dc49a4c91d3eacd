#pragma once
// The main window's four pages and their backgrounds: which page is current,
// building a page when it is first shown, and handing it the frame's paint,
// mouse, timer and private messages. The frame keeps the tabs; this keeps
// what sits behind them.
#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/model/AppConstants.h"
#include "win/ChildRepaint.h"
#include "win/GdiplusSupport.h"
#include "skin/PackedSheet.h"
#include "app/pages/GroupPage.h"
#include "app/pages/KeyPage.h"
#include "app/pages/LightingPage.h"
#include "app/pages/MacroPage.h"
#include "app/pages/Page.h"

class CWindow;
struct SkinSheets;

class CFramePages {
public:
    CFramePages(IPageHost& host, const CWindow& frame)
        : m_frame(frame), m_keyPage(host), m_macroPage(host), m_groupPage(host), m_lightingPage(host)
    {
    }

    // The page object of a page id, null for any other number.
    CPage* Page(unsigned page);
    CMacroPage& MacroPage() { return m_macroPage; }
    unsigned Current() const { return m_currentPage; }

    // The key page is built with the frame, from the main skin's sheets,
    // whose picture is its background.
    void BuildKeyPage(SkinSheets& sheets, const std::wstring& ini);
    // Makes page current and shows it, building it first if need be.
    void Show(unsigned page);
    // Every built page shows the working copy and current group again.
    void Refresh();
    // The group page's rows show which group is current: they are painted
    // again after a switch while that page is shown.
    void RepaintGroupRows();
    // The lighting page shows colours reloaded from config.ini.
    void RefreshLighting();

    // The current page's background and its own drawing over it.
    void Paint(HDC dc, const RECT& client);
    // The colour of the current page's own background picture at pt.
    COLORREF BackgroundPixel(POINT pt);
    // The left button on the background closes the pop-ups the button
    // leaves, then reaches the current page.
    void OnBackgroundDown(POINT pt);
    void OnBackgroundDblClk(POINT pt);
    void OnTimer(UINT_PTR id);
    // A page's private message; false when no page takes it.
    bool Route(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);

    void SetHoverEnabled(bool enabled) { m_hoverEnabled = enabled; }
    void ClosePopups();
    // Every key belongs to a page while it records.
    bool Busy() const { return m_macroPage.Busy(); }
    // The pages let go of their timers, hooks and pop-ups, then the
    // backgrounds go.
    void Release();

private:
    // Makes a page's controls from its skin file the first time it is shown,
    // and shows the working copy in them.
    void Build(unsigned page);
    // Only the shown page's background is kept whole: the page being left
    // packs its own and hands its bitmap on to the page being shown, which
    // unpacks its own into it (a page about to be built brings its own).
    void PassBackground(unsigned from, unsigned to, bool building);
    // The skin buttons a switch shows are drawn in the frame's next paint,
    // which covers them anyway, instead of each in a paint of its own: a
    // window's paint costs many times its drawing. before: the children
    // shown before the switch.
    void LeaveNewButtonsToFrame(const std::vector<HWND>& before);
    // The frame's children and which of them are skin buttons, as they are
    // now.
    void TakeChildren();
    void PaintButtonsLeftToFrame(HDC dc);

    const CWindow& m_frame;
    CKeyPage m_keyPage;
    CMacroPage m_macroPage;
    CGroupPage m_groupPage;
    CLightingPage m_lightingPage;
    UniqueGpBitmap m_backgrounds[kPageCount];
    PackedSheet m_packedBackgrounds[kPageCount];
    unsigned m_currentPage = PAGE_MAIN;
    bool m_hoverEnabled = false;
    CChildList m_children;
    // The frame's children that are skin buttons, found when the list of
    // children is taken: asking a window for its object is a round trip.
    std::unordered_map<HWND, CBitmapBtn*> m_buttons;
    // Bottom of the z-order first, as their own paints would have layered
    // them.
    std::vector<CBitmapBtn*> m_leftToFrame;
    // Set while the window has not been painted on the screen yet.
    bool m_buttonsToFirstPaint = false;
};
