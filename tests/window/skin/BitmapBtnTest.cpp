// The skinned push button: image and colour choice, hover, clicks, captions.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BitmapBtn.h"
#include "SkinFixtures.h"
#include "SkinImages.h"
#include "TestParent.h"

namespace {

using skintest::Canvas;

constexpr COLORREF kNormal = RGB(200, 0, 0);
constexpr COLORREF kOver = RGB(0, 200, 0);
constexpr COLORREF kDown = RGB(0, 0, 200);
constexpr COLORREF kDisabled = RGB(90, 90, 90);
constexpr COLORREF kBackground = RGB(1, 2, 3);
constexpr int kW = 100;
constexpr int kH = 30;

class BitmapBtn : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(m_parent.Hwnd(), nullptr);
        const std::pair<const wchar_t*, COLORREF> sheets[] = {
            {L"n.bmp", kNormal}, {L"o.bmp", kOver}, {L"d.bmp", kDown}, {L"x.bmp", kDisabled}};
        for (const auto& s : sheets)
            m_folder.WriteSolid(s.first, 200, 100, s.second);
        m_normal = LoadStateSheet(m_folder.File(L"n.bmp"));
        m_over = LoadStateSheet(m_folder.File(L"o.bmp"));
        m_down = LoadStateSheet(m_folder.File(L"d.bmp"));
        m_disabled = LoadStateSheet(m_folder.File(L"x.bmp"));
        ASSERT_TRUE(m_button.Create(m_parent.Hwnd(), RECT{10, 10, 10 + kW, 10 + kH}));
        m_button.SetImages(m_normal.get(), m_over.get(), m_down.get(), m_disabled.get(), 10, 10, kW, kH);
    }

    // Draws the button the way the platform asks for it, through its parent,
    // into a canvas; gives the image colour and the text colour it chose.
    std::pair<COLORREF, COLORREF> Draw(UINT itemState, Canvas& canvas)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = itemState;
        dis.hwndItem = m_button.Hwnd();
        dis.hDC = canvas.DC();
        dis.rcItem = RECT{0, 0, kW, kH};
        SetTextColor(canvas.DC(), kBackground);
        SendMessageW(m_parent.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        return {canvas.At(1, 1), GetTextColor(canvas.DC())};
    }
    std::pair<COLORREF, COLORREF> Draw(UINT itemState = 0)
    {
        Canvas canvas(kW, kH, kBackground);
        return Draw(itemState, canvas);
    }

    void Hover(bool on)
    {
        if (on) {
            SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        } else {
            // What the loss of activation does: the capture goes, then the
            // focus.
            ReleaseCapture();
            SendMessageW(m_button.Hwnd(), WM_KILLFOCUS, 0, 0);
        }
        ASSERT_EQ(m_button.IsHover() != FALSE, on);
    }

    // Columns of the canvas where something other than the image was drawn.
    static std::pair<int, int> InkColumns(const Canvas& canvas)
    {
        int left = -1, right = -1;
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y)
                if (canvas.At(x, y) != kNormal) {
                    if (left < 0)
                        left = x;
                    right = x;
                    break;
                }
        return {left, right};
    }

    skintest::SkinFolder m_folder;
    skintest::CTestParent& m_parent = skintest::SharedParent();
    UniqueGpBitmap m_normal, m_over, m_down, m_disabled;
    CBitmapBtn m_button;
};

struct LookCase {
    const char* name;
    BOOL blink, blinkLit, toggle, checked, hover;
    UINT itemState;
    COLORREF image;
    COLORREF text;
};

TEST_F(BitmapBtn, ChoosesImageAndTextColourByPrecedence)
{
    const COLORREF N = BUTTON_NORMAL_TEXT, L = BUTTON_LIT_TEXT, P = BUTTON_PRESSED_TEXT;
    const LookCase cases[] = {
        {"blink lit beats checked and hover", 1, 1, 0, 1, 1, ODS_SELECTED, kOver, L},
        {"blink unlit beats toggle, checked, pressed", 1, 0, 1, 1, 0, ODS_SELECTED, kNormal, N},
        {"toggle checked disabled", 0, 0, 1, 1, 0, ODS_DISABLED, kDisabled, N},
        {"toggle checked hover", 0, 0, 1, 1, 1, 0, kDown, L},
        {"toggle unchecked hover beats disabled", 0, 0, 1, 0, 1, ODS_DISABLED, kOver, L},
        {"toggle unchecked disabled", 0, 0, 1, 0, 0, ODS_DISABLED, kDisabled, N},
        {"toggle unchecked pressed ignores the press", 0, 0, 1, 0, 0, ODS_SELECTED, kNormal, N},
        {"push checked ignores hover", 0, 0, 0, 1, 1, 0, kDown, N},
        {"push pressed beats hover", 0, 0, 0, 0, 1, ODS_SELECTED, kDown, P},
        {"push hover", 0, 0, 0, 0, 1, 0, kOver, L},
        {"push disabled", 0, 0, 0, 0, 0, ODS_DISABLED, kDisabled, N},
        {"push normal", 0, 0, 0, 0, 0, 0, kNormal, N},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_button.m_blinkMode = c.blink;
        m_button.m_blinkLit = c.blinkLit;
        m_button.m_toggleMode = c.toggle;
        m_button.SetCheck(c.checked);
        Hover(c.hover != FALSE);
        auto [image, text] = Draw(c.itemState);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(BitmapBtn, MissingImageDrawsNothingButTheCaption)
{
    m_button.SetImages(m_normal.get(), nullptr, nullptr, nullptr, 10, 10, kW, kH);
    Canvas canvas(kW, kH, kBackground);
    auto [image, text] = Draw(ODS_DISABLED, canvas);
    EXPECT_EQ(image, kBackground);
    EXPECT_EQ(text, BUTTON_NORMAL_TEXT);
}

TEST_F(BitmapBtn, ToggleClickReachesTheParentOnceAfterTheFlip)
{
    m_button.m_toggleMode = TRUE;
    std::vector<BOOL> seen;
    m_parent.m_onCommand = [&](HWND from) {
        if (from == m_button.Hwnd())
            seen.push_back(m_button.GetCheck());
    };
    for (int click = 0; click < 2; ++click) {
        SendMessageW(m_button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    testsupport::PumpPending();
    EXPECT_EQ(seen, (std::vector<BOOL>{TRUE, FALSE}));
    ASSERT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 2);
    EXPECT_EQ(m_parent.m_commands[0].wParam, MAKEWPARAM(0, 0));
}

TEST_F(BitmapBtn, PushClickIsThePlatformNotification)
{
    SendMessageW(m_button.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(m_button.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    testsupport::PumpPending();
    ASSERT_EQ(m_parent.CommandsFrom(m_button.Hwnd()), 1);
    EXPECT_EQ(HIWORD(m_parent.m_commands[0].wParam), BN_CLICKED);
    EXPECT_EQ(LOWORD(m_parent.m_commands[0].wParam), 0);
    EXPECT_FALSE(m_button.GetCheck());
}

TEST_F(BitmapBtn, MouseMovesReachTheParentInScreenCoordinates)
{
    testsupport::PumpPending();
    m_parent.m_mouseMoves.clear();
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(3, 4));
    EXPECT_TRUE(m_button.IsHover());
    EXPECT_EQ(GetCapture(), m_button.Hwnd());
    testsupport::PumpPending();
    ASSERT_EQ(m_parent.m_mouseMoves.size(), 1u);
    POINT expected = {3, 4};
    ClientToScreen(m_button.Hwnd(), &expected);
    EXPECT_EQ(GET_X_LPARAM(m_parent.m_mouseMoves[0].lParam), expected.x);
    EXPECT_EQ(GET_Y_LPARAM(m_parent.m_mouseMoves[0].lParam), expected.y);
    EXPECT_EQ(m_parent.m_mouseMoves[0].wParam, static_cast<WPARAM>(MK_SHIFT));
    ReleaseCapture();
}

TEST_F(BitmapBtn, MovingOntoAnotherWindowPutsTheLightOut)
{
    Hover(true);
    // (-5, -5) of the button lies on the parent.
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_NE(GetCapture(), m_button.Hwnd());
    // With the left button held the capture stays until the release.
    Hover(true);
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -5));
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_EQ(GetCapture(), m_button.Hwnd());
    ReleaseCapture();
}

struct FoundTooltip {
    HWND owner;
    HWND tooltip;
};

BOOL CALLBACK FindTooltipOf(HWND hwnd, LPARAM data)
{
    auto* found = reinterpret_cast<FoundTooltip*>(data);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = found->owner;
    ti.uId = 1;
    if (lstrcmpiW(cls, TOOLTIPS_CLASSW) == 0 &&
        SendMessageW(hwnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) {
        found->tooltip = hwnd;
        return FALSE;
    }
    return TRUE;
}

TEST_F(BitmapBtn, TooltipHasOneToolWithTheLatestText)
{
    // The tooltip whose tool 1 is the button.
    FoundTooltip found = {m_button.Hwnd(), nullptr};
    m_button.SetTooltipText(nullptr);
    EnumThreadWindows(GetCurrentThreadId(), FindTooltipOf, reinterpret_cast<LPARAM>(&found));
    EXPECT_EQ(found.tooltip, nullptr);

    m_button.SetTooltipText(L"first");
    m_button.SetTooltipText(L"second hint");
    EnumThreadWindows(GetCurrentThreadId(), FindTooltipOf, reinterpret_cast<LPARAM>(&found));
    ASSERT_NE(found.tooltip, nullptr);
    EXPECT_EQ(SendMessageW(found.tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
    wchar_t text[64] = {};
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = m_button.Hwnd();
    ti.uId = 1;
    ti.lpszText = text;
    SendMessageW(found.tooltip, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&ti));
    EXPECT_STREQ(text, L"second hint");
}

TEST_F(BitmapBtn, HeldLeftButtonDoesNotLightAnUnlitButton)
{
    testsupport::PumpPending();
    m_parent.m_mouseMoves.clear();
    SendMessageW(m_button.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 4));
    testsupport::PumpPending();
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_NE(GetCapture(), m_button.Hwnd());
    EXPECT_TRUE(m_parent.m_mouseMoves.empty());
}

TEST_F(BitmapBtn, SetCheckRepaintsOnlyOnChange)
{
    UpdateWindow(m_parent.Hwnd());
    ValidateRect(m_button.Hwnd(), nullptr);
    m_button.SetCheck(FALSE);
    EXPECT_FALSE(GetUpdateRect(m_button.Hwnd(), nullptr, FALSE));
    m_button.SetCheck(TRUE);
    EXPECT_TRUE(GetUpdateRect(m_button.Hwnd(), nullptr, FALSE));
    ValidateRect(m_button.Hwnd(), nullptr);
    m_button.SetCheck(TRUE);
    EXPECT_FALSE(GetUpdateRect(m_button.Hwnd(), nullptr, FALSE));
}

TEST_F(BitmapBtn, CaptionPlacement)
{
    m_button.m_fontHeight = 20;
    m_button.m_normalTextColor = RGB(255, 255, 255);

    m_button.SetText(L"WWW", 10, ALIGN_LEFT);
    Canvas left(kW, kH, kBackground);
    Draw(0, left);
    auto [leftInk, leftEnd] = InkColumns(left);
    EXPECT_GE(leftInk, 10);
    EXPECT_LE(leftInk, 13);

    m_button.SetText(L"WWW", 0, ALIGN_CENTER);
    Canvas centred(kW, kH, kBackground);
    Draw(0, centred);
    auto [centreInk, centreEnd] = InkColumns(centred);
    EXPECT_NEAR(centreInk, kW - 1 - centreEnd, 3);

    // In text-rectangle mode the offset has no effect and a long caption is
    // cut with an ellipsis inside the rectangle.
    m_button.m_textRectMode = TRUE;
    m_button.m_textRect = RECT{0, 0, 50, kH};
    m_button.SetText(L"WWWWWWWWWWWWWWWW", 0, ALIGN_LEFT);
    Canvas rect0(kW, kH, kBackground);
    Draw(0, rect0);
    m_button.SetText(L"WWWWWWWWWWWWWWWW", 30, ALIGN_LEFT);
    Canvas rect30(kW, kH, kBackground);
    Draw(0, rect30);
    auto [r0Ink, r0End] = InkColumns(rect0);
    auto [r30Ink, r30End] = InkColumns(rect30);
    EXPECT_EQ(r0Ink, r30Ink);
    EXPECT_EQ(r0End, r30End);
    EXPECT_LT(r0End, 50);
    EXPECT_GE(r0Ink, 0);
}

// Object records of a paint recorded into an enhanced metafile: which
// object slots were created as fonts and which slots were deleted again.
struct ObjectRecords {
    std::vector<DWORD> fontsCreated;
    std::vector<DWORD> deleted;
};

int CALLBACK CollectObjectRecords(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto* out = reinterpret_cast<ObjectRecords*>(data);
    if (record->iType == EMR_EXTCREATEFONTINDIRECTW)
        out->fontsCreated.push_back(reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->ihFont);
    else if (record->iType == EMR_DELETEOBJECT)
        out->deleted.push_back(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
    return 1;
}

TEST_F(BitmapBtn, EveryPaintDeletesTheFontItMade)
{
    m_button.SetText(L"Caption", 0, ALIGN_ROTATE_90);
    HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(recorder);
    for (int i = 0; i < 3; ++i) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_button.Hwnd();
        dis.hDC = recorder;
        dis.rcItem = RECT{0, 0, kW, kH};
        SendMessageW(m_parent.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }
    HENHMETAFILE recording = CloseEnhMetaFile(recorder);
    ASSERT_TRUE(recording);
    ObjectRecords records;
    EnumEnhMetaFile(nullptr, recording, CollectObjectRecords, &records, nullptr);
    DeleteEnhMetaFile(recording);
    ASSERT_EQ(records.fontsCreated.size(), 3u);
    for (DWORD slot : records.fontsCreated)
        EXPECT_NE(std::find(records.deleted.begin(), records.deleted.end(), slot), records.deleted.end())
            << "font in slot " << slot << " was never deleted";
}

TEST_F(BitmapBtn, IsNeverATabStop)
{
    EXPECT_FALSE(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(GetWindowLongW(m_button.Hwnd(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

} // namespace
