// The main window from the keyboard.
#include "app/FrameKeyboard.h"

#include "app/DTCfgDlg.h"

#include <utility>
#include <vector>

#include "app/model/FeedbackText.h"
#include "app/PageLayer.h"
#include "skin/SkinControl.h"

namespace {

bool IsClass(HWND hwnd, const wchar_t* name)
{
    wchar_t cls[32] = {};
    GetClassNameW(hwnd, cls, 32);
    return _wcsicmp(cls, name) == 0;
}

} // namespace

bool CFrameKeyboard::OnKey(const MSG& msg)
{
    // Keys meant for a dialog of another window, or for a window that is not
    // this one's at all, are left alone.
    if (!msg.hwnd || GetAncestor(msg.hwnd, GA_ROOTOWNER) != m_frame.Hwnd())
        return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool alt = msg.message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0;
    const FrameKey key = FrameKeyFor(static_cast<unsigned>(msg.wParam), ctrl, shift, alt);
    switch (key) {
    case FrameKey::None:
    case FrameKey::Activate: // the focused control's own
        return false;
    case FrameKey::Escape:
        m_pages.ClosePopups();
        return true;
    case FrameKey::Swallow:
        return true;
    default:
        break;
    }
    // While a macro is recorded every key belongs to the macro.
    if (m_pages.Busy())
        return true;
    Run(key);
    return true;
}

void CFrameKeyboard::Run(FrameKey key)
{
    switch (key) {
    case FrameKey::NextPage:
    case FrameKey::PrevPage:
        m_commands.RunCommand({FrameCommand::Tab, StepPage(PageIndex(m_pages.Current()), key == FrameKey::PrevPage)});
        FocusPage();
        break;
    case FrameKey::Profile1:
    case FrameKey::Profile2:
    case FrameKey::Profile3:
        m_commands.RunCommand({FrameCommand::Group, static_cast<int>(key) - static_cast<int>(FrameKey::Profile1)});
        break;
    case FrameKey::Help:
        m_commands.RunCommand({FrameCommand::Help, 0});
        break;
    case FrameKey::Apply:
        m_commands.RunCommand({FrameCommand::Apply, 0});
        break;
    case FrameKey::Undo:
        m_commands.RunCommand({FrameCommand::Undo, 0});
        break;
    case FrameKey::Redo:
        m_commands.RunCommand({FrameCommand::Redo, 0});
        break;
    case FrameKey::FocusNext:
    case FrameKey::FocusPrev:
        MoveFocus(key == FrameKey::FocusPrev);
        break;
    default:
        break;
    }
}

std::vector<CFrameKeyboard::tagSTOP> CFrameKeyboard::StopsInReadingOrder() const
{
    const HWND frame = m_frame.Hwnd();
    // The controls Tab stops at: every visible, enabled control of the page
    // shown and of the frame that does something (a bound command, an edit
    // box, a list); labels and pictures are passed by. Found from the child
    // windows themselves, so it holds however the pages are built.
    // A control that draws many items may hold a stop for each (stop -1:
    // the control itself).
    std::vector<tagSTOP> stops;
    std::vector<tagPIXELRECT> rects;
    std::vector<size_t> controls;
    auto add = [&](HWND child, int stop, const RECT& rc) {
        if (rc.right <= rc.left || rc.bottom <= rc.top)
            return;
        stops.push_back({child, stop});
        rects.push_back({rc.left, rc.top, rc.right, rc.bottom});
        controls.push_back(reinterpret_cast<size_t>(child));
    };
    for (HWND child : FrameControls(frame)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child))
            continue;
        if (!m_commands.IsBound(child) && !IsClass(child, L"Edit") && !IsClass(child, L"ListBox"))
            continue;
        const std::vector<tagFOCUSSTOP> own = FocusStops(child);
        for (const tagFOCUSSTOP& s : own)
            add(child, s.Stop, s.Rect);
        if (!own.empty())
            continue;
        RECT rc;
        GetWindowRect(child, &rc);
        MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rc), 2);
        add(child, -1, rc);
    }
    std::vector<tagSTOP> ordered;
    for (size_t i : ReadingOrderByControl(rects, controls))
        ordered.push_back(stops[i]);
    return ordered;
}

void CFrameKeyboard::Focus(const tagSTOP& stop)
{
    // Focus given by the keyboard is shown.
    SendMessageW(m_frame.Hwnd(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SelectFocusStop(stop.Window, stop.Stop);
    SetFocus(stop.Window);
    if (IsClass(stop.Window, L"Edit"))
        SendMessageW(stop.Window, EM_SETSEL, 0, -1);
}

void CFrameKeyboard::MoveFocus(bool backwards)
{
    const HWND frame = m_frame.Hwnd();
    const std::vector<tagSTOP> order = StopsInReadingOrder();
    const HWND focus = FrameControlOf(frame, GetFocus());
    const int focusedStop = CurrentFocusStop(focus);
    int current = -1;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].Window == focus && order[i].Stop == focusedStop)
            current = static_cast<int>(i);
    const int next = StepInCycle(static_cast<int>(order.size()), current, backwards);
    if (next >= 0)
        Focus(order[static_cast<size_t>(next)]);
}

void CFrameKeyboard::FocusPage()
{
    // The focused control may have gone with the page it was on; the next
    // Space must press something of the page the user went to, never a
    // button of the frame such as OK.
    for (const tagSTOP& stop : StopsInReadingOrder()) {
        if (!IsFrameControl(stop.Window)) {
            Focus(stop);
            return;
        }
    }
    // A page without controls: the tab that shows it.
    const int index = PageIndex(m_pages.Current());
    Focus({m_controls.Tabs[index].Hwnd(), -1});
}

bool CFrameKeyboard::IsFrameControl(HWND hwnd) const
{
    const tagMAINCONTROLS& c = m_controls;
    for (const CBitmapBtn* b : {&c.Ok, &c.Cancel, &c.Apply, &c.Import, &c.Export, &c.ExportAll, &c.ImportAll,
                                &c.RestoreDefaults, &c.Help, &c.Minimise, &c.Close, &c.TextLabel, &c.StatusLine})
        if (b->Hwnd() == hwnd)
            return true;
    for (const CBitmapBtn& b : c.GroupButtons)
        if (b.Hwnd() == hwnd)
            return true;
    for (const CBitmapBtn& b : c.Tabs)
        if (b.Hwnd() == hwnd)
            return true;
    return false;
}

void CFrameKeyboard::NameControls(tagMAINCONTROLS& controls)
{
    // The frame's picture buttons carry no caption; assistive tools read
    // these names instead. The captioned ones are named by their captions.
    controls.Help.SetAccessibleName(L"Help");
    controls.Minimise.SetAccessibleName(L"Minimise");
    controls.Close.SetAccessibleName(L"Close");
    // The status line is named by what it says, and by its role while it
    // says nothing yet.
    controls.StatusLine.SetAccessibleName(kStatusLineName);
}
