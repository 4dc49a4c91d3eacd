// Window objects: creation hooks, dispatch through the procedure chain,
// reflection of child notifications and the teardown order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "winbase/Window.h"

namespace {

const wchar_t kTestClass[] = L"StrixonLayerTestWnd";

bool Saw(const std::vector<UINT>& log, UINT msg)
{
    return std::find(log.begin(), log.end(), msg) != log.end();
}

// Records every message it handles; its WM_CREATE answer is configurable.
class CLoggingWnd : public CWindow {
public:
    explicit CLoggingWnd(std::vector<UINT>* log, int createResult = 0) : m_log(log), m_createResult(createResult) {}
    std::vector<UINT>* m_log;
    int m_createResult;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        m_log->push_back(msg);
        if (msg == WM_CREATE && m_createResult == -1)
            return -1;
        return CWindow::WindowProc(msg, wParam, lParam);
    }
};

// A child that paints and colours itself from reflected notifications.
class CReflectingChild : public CWindow {
public:
    int m_drawn = 0;
    int m_measured = 0;
    HBRUSH m_brush = CreateSolidBrush(RGB(1, 2, 3));
    ~CReflectingChild() override { DeleteObject(m_brush); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        switch (msg) {
        case WM_REFLECT_DRAWITEM:
            ++m_drawn;
            return TRUE;
        case WM_REFLECT_MEASUREITEM:
            ++m_measured;
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 20;
            return TRUE;
        case WM_REFLECT_CTLCOLOREDIT:
            return reinterpret_cast<LRESULT>(m_brush);
        default:
            return CWindow::WindowProc(msg, wParam, lParam);
        }
    }
};

class WindowLayer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            CWindow::RegisterWindowClass(kTestClass, CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW), nullptr));
        // Shown without activation: a window that never was active is
        // destroyed without waiting on the display.
        ASSERT_TRUE(m_parent.Create(WS_EX_TOOLWINDOW, kTestClass, L"parent", WS_POPUP, {0, 0, 200, 100}, nullptr, 0));
        ShowWindow(m_parent.Hwnd(), SW_SHOWNOACTIVATE);
    }
    std::vector<UINT> m_parentLog;
    CLoggingWnd m_parent{&m_parentLog};
};

TEST_F(WindowLayer, OwnClassIsAttachedBeforeCreateAndRegistersTwice)
{
    EXPECT_TRUE(Saw(m_parentLog, WM_CREATE));
    EXPECT_EQ(CWindow::FromHandle(m_parent.Hwnd()), &m_parent);
    EXPECT_TRUE(CWindow::RegisterWindowClass(kTestClass, 0, nullptr, nullptr));
}

TEST_F(WindowLayer, FailingCreateLeavesNoWindow)
{
    std::vector<UINT> log;
    CLoggingWnd failing(&log, -1);
    EXPECT_FALSE(failing.Create(0, kTestClass, L"", WS_POPUP, {0, 0, 10, 10}, nullptr, 0));
    EXPECT_EQ(failing.Hwnd(), nullptr);
    EXPECT_TRUE(Saw(log, WM_CREATE));
}

TEST_F(WindowLayer, SubclassedPlatformControlKeepsItsOwnBehaviour)
{
    std::vector<UINT> log;
    CLoggingWnd edit(&log);
    ASSERT_TRUE(edit.Create(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, {0, 0, 80, 20}, m_parent.Hwnd(), 42));
    EXPECT_EQ(GetDlgCtrlID(edit.Hwnd()), 42);
    SetWindowTextW(edit.Hwnd(), L"typed");
    EXPECT_TRUE(Saw(log, WM_SETTEXT));
    wchar_t text[16] = {};
    GetWindowTextW(edit.Hwnd(), text, 16);
    EXPECT_STREQ(text, L"typed");
    // A window cannot be attached to two objects.
    std::vector<UINT> otherLog;
    CLoggingWnd other(&otherLog);
    EXPECT_FALSE(other.SubclassWindow(edit.Hwnd()));
}

TEST_F(WindowLayer, ChildForgetsItsHandleWhenParentGoes)
{
    std::vector<UINT> log;
    CLoggingWnd child(&log);
    ASSERT_TRUE(child.Create(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE, {0, 0, 30, 20}, m_parent.Hwnd(), 1));
    HWND hwnd = child.Hwnd();
    m_parent.DestroyWindow();
    EXPECT_TRUE(Saw(log, WM_DESTROY));
    EXPECT_EQ(child.Hwnd(), nullptr);
    EXPECT_EQ(m_parent.Hwnd(), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowLayer, DestructorUnsubclassesBeforeDestroying)
{
    std::vector<UINT> log;
    HWND hwnd = nullptr;
    {
        CLoggingWnd child(&log);
        ASSERT_TRUE(child.Create(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE, {0, 0, 30, 20}, m_parent.Hwnd(), 1));
        hwnd = child.Hwnd();
        log.clear();
    }
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(log.empty()) << "a message reached the object during its destruction";
    EXPECT_EQ(CWindow::FromHandle(hwnd), nullptr);
}

TEST_F(WindowLayer, UnsubclassedWindowLivesOnWithoutObject)
{
    std::vector<UINT> log;
    CLoggingWnd child(&log);
    ASSERT_TRUE(child.Create(0, L"BUTTON", L"b", WS_CHILD, {0, 0, 30, 20}, m_parent.Hwnd(), 1));
    HWND hwnd = child.UnsubclassWindow();
    log.clear();
    SetWindowTextW(hwnd, L"x");
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(child.Hwnd(), nullptr);
    DestroyWindow(hwnd);
}

TEST_F(WindowLayer, ReflectsNotificationsToTheChildObject)
{
    CReflectingChild child;
    ASSERT_TRUE(
        child.Create(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, {0, 0, 40, 20}, m_parent.Hwnd(), 77));
    // The platform button asks its parent to draw it: the child draws itself.
    InvalidateRect(child.Hwnd(), nullptr, TRUE);
    UpdateWindow(child.Hwnd());
    EXPECT_GT(child.m_drawn, 0);

    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = 77;
    SendMessageW(m_parent.Hwnd(), WM_MEASUREITEM, 77, reinterpret_cast<LPARAM>(&mis));
    EXPECT_EQ(child.m_measured, 1);
    EXPECT_EQ(mis.itemHeight, 20u);

    HDC dc = GetDC(m_parent.Hwnd());
    LRESULT brush = SendMessageW(m_parent.Hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(child.Hwnd()));
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(child.m_brush));
    // Not handled by the child: the parent's default answer.
    LRESULT fallback = SendMessageW(m_parent.Hwnd(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(child.Hwnd()));
    EXPECT_EQ(fallback, DefWindowProcW(m_parent.Hwnd(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(child.Hwnd())));
    ReleaseDC(m_parent.Hwnd(), dc);
}

// A window procedure put in the slot above the object's, as another library
// or a test subclassing the window would: it counts the WM_SETTEXT it sees
// and hands every message down.
class CProcAbove {
public:
    explicit CProcAbove(HWND hwnd) : m_hwnd(hwnd)
    {
        s_self = this;
        m_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CProcAbove::Proc)));
    }
    // Takes itself out the way such a library does: the slot gets back
    // what it held when this was put in.
    void Remove() { SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous)); }
    int m_texts = 0;
    int m_lastMessages = 0;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_SETTEXT)
            ++s_self->m_texts;
        if (msg == WM_NCDESTROY)
            ++s_self->m_lastMessages;
        return CallWindowProcW(s_self->m_previous, hwnd, msg, wParam, lParam);
    }
    static CProcAbove* s_self;
    HWND m_hwnd;
    WNDPROC m_previous = nullptr;
};
CProcAbove* CProcAbove::s_self = nullptr;

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[32] = {};
    GetWindowTextW(hwnd, text, 32);
    return text;
}

// Objects leave a chain with another procedure above theirs in either
// order, and the window keeps its own behaviour and every procedure still
// in it.
TEST_F(WindowLayer, ChainWithAnotherProcedureAboveSurvivesEitherOrder)
{
    for (const bool objectFirst : {true, false}) {
        std::vector<UINT> log;
        CLoggingWnd edit(&log);
        ASSERT_TRUE(edit.Create(0, L"EDIT", L"", WS_CHILD, {0, 0, 80, 20}, m_parent.Hwnd(), 3));
        const HWND hwnd = edit.Hwnd();
        const LONG_PTR ours = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
        CProcAbove above(hwnd);
        SetWindowTextW(hwnd, L"one");
        EXPECT_EQ(above.m_texts, 1);
        EXPECT_TRUE(Saw(log, WM_SETTEXT)) << "the object below gets what the procedure above hands down";
        if (objectFirst) {
            EXPECT_EQ(edit.UnsubclassWindow(), hwnd);
            EXPECT_EQ(CWindow::FromHandle(hwnd), nullptr);
            log.clear();
            SetWindowTextW(hwnd, L"two");
            EXPECT_EQ(above.m_texts, 2) << "the procedure above stays in the slot";
            EXPECT_TRUE(log.empty()) << "the object that left sees nothing";
            EXPECT_EQ(TextOf(hwnd), L"two") << "the edit's own procedure still handles the text";
            above.Remove();
            SetWindowTextW(hwnd, L"three");
            EXPECT_EQ(TextOf(hwnd), L"three");
            // A later object takes the place the first one left.
            std::vector<UINT> laterLog;
            CLoggingWnd later(&laterLog);
            ASSERT_TRUE(later.SubclassWindow(hwnd));
            SetWindowTextW(hwnd, L"four");
            EXPECT_TRUE(Saw(laterLog, WM_SETTEXT));
            EXPECT_EQ(TextOf(hwnd), L"four");
            EXPECT_EQ(later.UnsubclassWindow(), hwnd);
            DestroyWindow(hwnd);
        } else {
            above.Remove();
            EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), ours);
            log.clear();
            SetWindowTextW(hwnd, L"two");
            EXPECT_TRUE(Saw(log, WM_SETTEXT));
            EXPECT_EQ(above.m_texts, 1);
            EXPECT_EQ(edit.UnsubclassWindow(), hwnd);
            EXPECT_NE(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), ours) << "from the top the slot gets back what it held";
            SetWindowTextW(hwnd, L"three");
            EXPECT_EQ(TextOf(hwnd), L"three");
            DestroyWindow(hwnd);
        }
    }
}

// A window destroyed with another procedure above the object's: the object
// hears its last message, forgets the window and stays usable, and the
// procedure above is called to the end.
TEST_F(WindowLayer, LastMessageUnderAnotherProcedureReachesEveryone)
{
    for (const bool objectLeftBefore : {false, true}) {
        std::vector<UINT> log;
        CLoggingWnd child(&log);
        ASSERT_TRUE(child.Create(0, L"BUTTON", L"b", WS_CHILD, {0, 0, 30, 20}, m_parent.Hwnd(), 1));
        const HWND hwnd = child.Hwnd();
        CProcAbove above(hwnd);
        if (objectLeftBefore)
            child.UnsubclassWindow();
        log.clear();
        DestroyWindow(hwnd);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(above.m_lastMessages, 1);
        EXPECT_EQ(Saw(log, WM_DESTROY), !objectLeftBefore);
        EXPECT_EQ(child.Hwnd(), nullptr);
        EXPECT_EQ(CWindow::FromHandle(hwnd), nullptr);
        // The object can take a new window.
        ASSERT_TRUE(child.Create(0, L"BUTTON", L"c", WS_CHILD, {0, 0, 30, 20}, m_parent.Hwnd(), 2));
        EXPECT_EQ(CWindow::FromHandle(child.Hwnd()), &child);
    }
}

// The window's user data stays its owner's to use, whether the owner set it
// before the object came or takes it over after.
TEST_F(WindowLayer, UserDataStaysTheOwnersBeforeAndAfterAttaching)
{
    for (const bool before : {true, false}) {
        HWND hwnd = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 30, 20, m_parent.Hwnd(), nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr);
        const LONG_PTR owners = 0x5A5A5A50;
        if (before)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, owners);
        std::vector<UINT> log;
        CLoggingWnd object(&log);
        ASSERT_TRUE(object.SubclassWindow(hwnd));
        if (!before)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, owners);
        EXPECT_EQ(CWindow::FromHandle(hwnd), &object) << before;
        SetWindowTextW(hwnd, L"x");
        EXPECT_TRUE(Saw(log, WM_SETTEXT)) << before;
        EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), owners) << before;
        EXPECT_EQ(object.UnsubclassWindow(), hwnd);
        EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), owners) << before << ": leaving keeps the owner's data";
        EXPECT_EQ(CWindow::FromHandle(hwnd), nullptr);
        DestroyWindow(hwnd);
    }
    // Free user data is the object's while it is attached, and free again
    // after.
    std::vector<UINT> log;
    CLoggingWnd object(&log);
    ASSERT_TRUE(object.Create(0, L"BUTTON", L"", WS_CHILD, {0, 0, 30, 20}, m_parent.Hwnd(), 4));
    const HWND hwnd = object.Hwnd();
    object.UnsubclassWindow();
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 0);
    DestroyWindow(hwnd);
}

} // namespace

namespace {

// The colour of the window's top-left corner after the window's frame has
// been painted over a marker colour.
COLORREF CornerAfterFramePaint(HWND hwnd)
{
    const COLORREF marker = RGB(255, 0, 255);
    HDC dc = GetWindowDC(hwnd);
    SetPixel(dc, 0, 0, marker);
    EXPECT_EQ(GetPixel(dc, 0, 0), marker);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF corner = GetPixel(dc, 0, 0);
    ReleaseDC(hwnd, dc);
    return corner;
}

} // namespace

TEST_F(WindowLayer, FrameIsStillPaintedWhereAWindowHasOne)
{
    // Frameless windows skip the default frame paint; one with a border must
    // still get its border, through the object as without one.
    std::vector<UINT> log;
    CLoggingWnd framed(&log);
    ASSERT_TRUE(
        framed.Create(0, kTestClass, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 90, 30}, m_parent.Hwnd(), 1));
    UpdateWindow(m_parent.Hwnd());
    EXPECT_NE(CornerAfterFramePaint(framed.Hwnd()), RGB(255, 0, 255));
    EXPECT_TRUE(Saw(log, WM_NCPAINT));
}
