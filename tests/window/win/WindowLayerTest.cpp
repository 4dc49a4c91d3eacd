// Window objects: creation hooks, dispatch through the subclass chain,
// reflection of child notifications and the teardown order.
#include <gtest/gtest.h>

#include <algorithm>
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
