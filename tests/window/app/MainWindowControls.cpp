// The fixture's finders: the main window's controls where the fixture skin
// places them, page by page.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

#include <vector>

#include "app/MainLogic.h"
#include "app/PageLayer.h"
#include "winbase/RectConvert.h"

namespace apptest {

namespace {

// EqualRect is false for two empty rectangles; the button under the Enter key
// is one.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The children of a window with their client rectangles, taken once.
class ChildSnapshot {
public:
    explicit ChildSnapshot(HWND window)
    {
        for (HWND child : FrameControls(window)) {
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
            m_children.push_back({child, r});
        }
    }
    // The skinned object of the first child made at rc, or null.
    template <typename T> T* Find(const RECT& rc) const
    {
        for (const auto& c : m_children)
            if (SameRect(c.second, rc))
                if (T* object = dynamic_cast<T*>(CWindow::FromHandle(c.first)))
                    return object;
        return nullptr;
    }
    // The same where the control must exist.
    template <typename T> T& At(const RECT& rc) const
    {
        if (T* object = Find<T>(rc))
            return *object;
        ADD_FAILURE() << "no control at " << rc.left << "," << rc.top;
        static T none;
        return none;
    }

private:
    std::vector<std::pair<HWND, RECT>> m_children;
};

// Marks the search when w is a shown dialog-class window of its owner.
BOOL CALLBACK FindOwnedPopup(HWND w, LPARAM p)
{
    auto* search = reinterpret_cast<std::pair<HWND, bool>*>(p);
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    if (GetWindow(w, GW_OWNER) == search->first && IsWindowVisible(w) && wcscmp(cls, L"#32770") == 0)
        search->second = true;
    return TRUE;
}

// A bitmap button of the fixture's main skin, BUTTONPOS k.
RECT MainButtonRect(int k)
{
    if (k <= 6)
        return RectFromOrigin(10 + 70 * (k - 1), 440, 60, 24);
    if (k <= 12)
        return RectFromOrigin(10 + 80 * (k - 9), 10, 70, 24);
    if (k <= 16)
        return RectFromOrigin(450 + 70 * (k - 14), 440, 60, 24);
    return RectFromOrigin(700 + 30 * (k - 17), 10, 24, 24);
}

RECT FunctionLabelRect(int k)
{
    return RectFromOrigin(10 + 120 * k, 300, 110, 20);
}

constexpr unsigned kTabPages[] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};

// Macro button k (1-based) of the fixture skin.
RECT MacroButtonRect(int k)
{
    return RectFromOrigin(10 + 60 * (k - 1), 60, 50, 20);
}

} // namespace

tagFRAMEFOUND FindFrameControls(HWND frame)
{
    const ChildSnapshot w(frame);
    auto button = [&w](int k) { return &w.At<CBitmapBtn>(MainButtonRect(k)); };
    return {*button(1),
            *button(2),
            *button(3),
            {{button(4), button(5), button(6)}},
            *button(14),
            *button(15),
            *button(16),
            {{button(9), button(10), button(11), button(12)}},
            *button(17),
            *button(18),
            *button(19),
            w.At<CBitmapBtn>(RectFromOrigin(400, 10, 100, 20)),
            w.Find<CBitmapBtn>(kStatusRect)};
}

const CBitmapBtn* FindTab(HWND frame, int i)
{
    return ChildSnapshot(frame).Find<CBitmapBtn>(MainButtonRect(9 + i));
}

unsigned ShownPage(HWND frame)
{
    const tagFRAMEFOUND c = FindFrameControls(frame);
    unsigned shown = 0;
    int down = 0;
    for (int i = 0; i < 4; ++i)
        if (SendMessageW(c.Tabs[i].Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED) {
            shown = kTabPages[i];
            ++down;
        }
    EXPECT_EQ(down, 1) << "one tab is down";
    return down == 1 ? shown : 0;
}

const CBmpMenu* FindKeyMenu(HWND frame)
{
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr))
        if (GetWindow(w, GW_OWNER) == frame && IsWindowVisible(w))
            if (const auto* menu = dynamic_cast<const CBmpMenu*>(CWindow::FromHandle(w)))
                return menu;
    return nullptr;
}

bool MainWindowTest::HoverLights() const
{
    const ChildSnapshot w(Hwnd());
    const HWND label = w.At<CBitmapBtn>(FunctionLabelRect(0)).Hwnd();
    const HWND picture = w.At<CBitmapBtn>(RectFromOrigin(10, 330, 30, 30)).Hwnd();
    RECT rc;
    GetWindowRect(label, &rc);
    POINT was;
    GetCursorPos(&was);
    auto litAt = [&](POINT pt) {
        SetCursorPos(pt.x, pt.y);
        SendMessageW(Hwnd(), WM_TIMER, TIMER_HOVER, 0);
        return SendMessageW(picture, BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
    const bool lit = litAt({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    const bool putOut = !litAt({rc.left, rc.top - 100});
    SetCursorPos(was.x, was.y);
    return lit && putOut;
}

int MainWindowTest::KeyMenuLabel() const
{
    const CBmpMenu* menu = KeyMenu();
    if (!menu)
        return -1;
    RECT at;
    GetWindowRect(menu->Hwnd(), &at);
    const ChildSnapshot w(Hwnd());
    for (int k = 0; k < 6; ++k) {
        RECT label;
        GetWindowRect(w.At<CBitmapBtn>(FunctionLabelRect(k)).Hwnd(), &label);
        if (at.left == label.left && at.top == label.bottom)
            return k;
    }
    return -1;
}

bool MainWindowTest::PageControlsMade(unsigned page) const
{
    const ChildSnapshot w(Hwnd());
    switch (page) {
    case PAGE_MAIN:
        return w.Find<CBitmapBtn>(FunctionLabelRect(0));
    case PAGE_MACRO:
        return w.Find<CBitmapBtn>(MacroButtonRect(1));
    case PAGE_ADVANCE:
        return w.Find<CBitmapBtn>(RectFromOrigin(60, 320, 100, 20));
    case PAGE_COLOR:
        return w.Find<CWindow>(RectFromOrigin(400, 200, 40, 20));
    default:
        return false;
    }
}

void MainWindowTest::MakePageControls(unsigned page) const
{
    // A page is built when it is first shown: a user's visit to it and
    // back, which leaves the shown page as it was.
    if (PageControlsMade(page))
        return;
    const unsigned shown = ShownPage();
    const tagFRAMEFOUND c = C();
    for (unsigned visit : {page, shown})
        for (int i = 0; i < 4; ++i)
            if (kTabPages[i] == visit)
                SendMessageW(c.Tabs[i].Hwnd(), BM_CLICK, 0, 0);
    testsupport::PumpPending();
}

tagMACROPAGEFOUND MainWindowTest::M() const
{
    MakePageControls(PAGE_MACRO);
    const ChildSnapshot w(Hwnd());
    auto button = [&w](int k) -> CBitmapBtn& { return w.At<CBitmapBtn>(MacroButtonRect(k)); };
    return {button(1),
            button(2),
            {{&button(3), &button(4), &button(5)}},
            button(6),
            button(7),
            button(8),
            button(9),
            w.At<CListBoxEx>(RectFromOrigin(10, 120, 300, 200))};
}

namespace {

// The grid control of the frame that assistive tools read by name.
HWND FindGrid(HWND frame, const wchar_t* name)
{
    for (HWND child : FrameControls(frame)) {
        wchar_t cls[64] = {};
        wchar_t text[64] = {};
        GetClassNameW(child, cls, 64);
        GetWindowTextW(child, text, 64);
        if (wcscmp(cls, kCellGridClass) == 0 && wcscmp(text, name) == 0)
            return child;
    }
    ADD_FAILURE() << "no grid named " << name;
    return nullptr;
}

} // namespace

tagKEYPAGEFOUND MainWindowTest::K() const
{
    const ChildSnapshot w(Hwnd());
    const HWND grid = FindGrid(Hwnd(), L"Keys");
    tagKEYPAGEFOUND found = {KeyHandle(grid, 70), {}, {}, {}};
    for (int i = 0; i < 160; ++i)
        found.Keys.emplace_back(grid, i);
    for (int k = 0; k < 6; ++k) {
        found.FunctionLabels.Items[k] = &w.At<CBitmapBtn>(RectFromOrigin(10 + 120 * k, 300, 110, 20));
        found.KeyPictures.Items[k] = &w.At<CBitmapBtn>(RectFromOrigin(10 + 120 * k, 330, 30, 30));
    }
    return found;
}

tagGROUPPAGEFOUND MainWindowTest::G() const
{
    MakePageControls(PAGE_ADVANCE);
    const ChildSnapshot w(Hwnd());
    auto winKey = [&w](int r) { return &w.At<CBitmapBtn>(RectFromOrigin(600, 209 + 25 * r, 100, 18)); };
    return {w.At<CBitmapBtn>(RectFromOrigin(60, 320, 100, 20)), {{winKey(0), winKey(1), winKey(2)}}};
}

tagLIGHTINGPAGEFOUND MainWindowTest::L() const
{
    MakePageControls(PAGE_COLOR);
    const ChildSnapshot w(Hwnd());
    tagLIGHTINGPAGEFOUND found = {};
    const HWND stages = FindGrid(Hwnd(), L"Intensity and pulsation");
    for (int v = 1; v <= 4; ++v) {
        found.Intensity.emplace_back(stages, v - 1);
        found.Pulsation.emplace_back(stages, 4 + v - 1);
    }
    const HWND swatches = FindGrid(Hwnd(), L"Colour presets");
    for (int j = 0; j < 48; ++j)
        found.Swatches.emplace_back(swatches, j);
    const HWND labels = FindGrid(Hwnd(), L"Labels");
    for (int i = 0; i < kColorLabelCount; ++i)
        found.Labels.emplace_back(labels, i);
    for (int i = 0; i < kStageNameCount; ++i)
        found.StageNames.emplace_back(labels, kColorLabelCount + i);
    for (int i = 0; i < 3; ++i)
        found.ColorEdits.Items[i] = &w.At<CWindow>(RectFromOrigin(400 + 50 * i, 200, 40, 20));
    return found;
}

const CBitmapBtn& MainWindowTest::ButtonAt(const RECT& rc) const
{
    return ChildSnapshot(Hwnd()).At<CBitmapBtn>(rc);
}

const CBitmapBtn* MainWindowTest::FindButtonAt(const RECT& rc) const
{
    return ChildSnapshot(Hwnd()).Find<CBitmapBtn>(rc);
}

bool MainWindowTest::PopupListOpen() const
{
    std::pair<HWND, bool> search = {Hwnd(), false};
    EnumThreadWindows(GetCurrentThreadId(), &FindOwnedPopup, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

} // namespace apptest
