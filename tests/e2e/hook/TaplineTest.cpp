// Tapline.dll in this process, loaded from the shipped folder and driven
// with injected input: who receives the events, and what removehook and a
// destroyed window change.
#include "hooklib/Tapline.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"

namespace {

using InstallProc = int(__cdecl*)(HWND);
using RemoveProc = int(__cdecl*)();
InstallProc installhook_ = nullptr;
InstallProc installmousehook_ = nullptr;
RemoveProc removehook_ = nullptr;
RemoveProc removemousehook_ = nullptr;

template <typename Proc> void LookUp(HMODULE module, const char* name, Proc* out)
{
    *out = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

struct tagHOOKMSG {
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    bool operator==(const tagHOOKMSG& o) const
    {
        return Message == o.Message && WParam == o.WParam && LParam == o.LParam;
    }
};

std::ostream& operator<<(std::ostream& os, const tagHOOKMSG& m)
{
    return os << "{" << m.Message << ", 0x" << std::hex << m.WParam << ", 0x" << m.LParam << std::dec << "}";
}

// A message-only window that keeps every hook message it is sent.
class Receiver {
public:
    Receiver()
    {
        static ATOM atom = [] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = Proc;
            wc.lpszClassName = L"TaplineTestReceiver";
            return RegisterClassW(&wc);
        }();
        (void)atom;
        window = CreateWindowW(L"TaplineTestReceiver", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, this);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Receiver()
    {
        if (window)
            DestroyWindow(window);
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    std::vector<tagHOOKMSG> Keys() const { return Of(WM_HOOK_KEY); }
    std::vector<tagHOOKMSG> Of(UINT message) const
    {
        std::vector<tagHOOKMSG> out;
        for (const tagHOOKMSG& m : got) {
            if (m.Message == message)
                out.push_back(m);
        }
        return out;
    }

    HWND window = nullptr;
    std::vector<tagHOOKMSG> got;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<Receiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && (message == WM_HOOK_KEY || message == WM_HOOK_MOUSE)) {
            self->got.push_back({message, wParam, lParam});
            return 1;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

void SendKey(WORD vk, WORD scan, bool up, bool extended = false)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    ASSERT_EQ(SendInput(1, &in, sizeof in), 1u);
}

// A key that no test expects to see, tapped and released.
void TapF13()
{
    SendKey(VK_F13, 0x64, false);
    SendKey(VK_F13, 0x64, true);
}

void ClickLeft()
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, in, sizeof in[0]), 2u);
}

bool WaitCount(const Receiver& r, UINT message, size_t n)
{
    return testsupport::PumpUntil([&] { return r.Of(message).size() >= n; }, 10000);
}

class TaplineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        HMODULE module = LoadLibraryW((testsupport::BinDir() + L"Tapline.dll").c_str());
        ASSERT_NE(module, nullptr);
        LookUp(module, "installhook", &installhook_);
        LookUp(module, "installmousehook", &installmousehook_);
        LookUp(module, "removehook", &removehook_);
        LookUp(module, "removemousehook", &removemousehook_);
    }

    void SetUp() override { ASSERT_TRUE(installhook_ && installmousehook_ && removehook_ && removemousehook_); }

    void TearDown() override
    {
        removehook_();
        removemousehook_();
    }
};

TEST_F(TaplineTest, ReportsSidedModifiersAndTheExtendedFlag)
{
    Receiver r;
    ASSERT_EQ(installhook_(r.window), 1);
    // The generic codes must come out as their left/right forms.
    SendKey(VK_SHIFT, 0x2A, false);
    SendKey(VK_SHIFT, 0x2A, true);
    SendKey(VK_SHIFT, 0x36, false);
    SendKey(VK_CONTROL, 0x1D, false, true);
    SendKey(VK_CONTROL, 0x1D, true, true);
    SendKey(VK_MENU, 0x38, false);
    SendKey(VK_RETURN, 0x1C, false, true);
    SendKey(VK_RETURN, 0x1C, true, true);
    SendKey(VK_LWIN, 0x5B, false, true);
    SendKey(VK_LWIN, 0x5B, true, true);
    SendKey(VK_MENU, 0x38, true);
    SendKey(VK_SHIFT, 0x36, true);
    ASSERT_TRUE(WaitCount(r, WM_HOOK_KEY, 12)) << r.got.size();
    const std::vector<tagHOOKMSG> want = {
        {WM_HOOK_KEY, 0xA0, 0x00}, {WM_HOOK_KEY, 0xA0, 0x80}, {WM_HOOK_KEY, 0xA1, 0x00}, {WM_HOOK_KEY, 0xA3, 0x01},
        {WM_HOOK_KEY, 0xA3, 0x81}, {WM_HOOK_KEY, 0xA4, 0x00}, {WM_HOOK_KEY, 0x0D, 0x01}, {WM_HOOK_KEY, 0x0D, 0x81},
        {WM_HOOK_KEY, 0x5B, 0x01}, {WM_HOOK_KEY, 0x5B, 0x81}, {WM_HOOK_KEY, 0xA4, 0x80}, {WM_HOOK_KEY, 0xA1, 0x80},
    };
    EXPECT_EQ(r.Keys(), want);
}

TEST_F(TaplineTest, LatestWindowOnlyAndNothingAfterRemove)
{
    Receiver first, second, mouse;
    // The mouse hook serves as a marker: input is hooked in order, so once
    // the click has arrived every earlier key event has been handled.
    ASSERT_EQ(installmousehook_(mouse.window), 1);

    ASSERT_EQ(installhook_(first.window), 1);
    ASSERT_EQ(installhook_(second.window), 1);
    TapF13();
    ClickLeft();
    ASSERT_TRUE(WaitCount(mouse, WM_HOOK_MOUSE, 2));
    EXPECT_EQ(mouse.Of(WM_HOOK_MOUSE),
              (std::vector<tagHOOKMSG>{{WM_HOOK_MOUSE, VK_LBUTTON, 0x00}, {WM_HOOK_MOUSE, VK_LBUTTON, 0x80}}));
    EXPECT_EQ(second.Keys().size(), 2u);
    EXPECT_TRUE(first.Keys().empty());

    EXPECT_EQ(removehook_(), 1);
    EXPECT_EQ(removehook_(), 1);
    TapF13();
    ClickLeft();
    ASSERT_TRUE(WaitCount(mouse, WM_HOOK_MOUSE, 4));
    EXPECT_EQ(second.Keys().size(), 2u);
    EXPECT_TRUE(first.Keys().empty());

    // A target destroyed while hooked receives nothing and breaks nothing.
    {
        Receiver gone;
        ASSERT_EQ(installhook_(gone.window), 1);
    }
    TapF13();
    ClickLeft();
    ASSERT_TRUE(WaitCount(mouse, WM_HOOK_MOUSE, 6));
    EXPECT_TRUE(first.Keys().empty());

    // Delivery resumes with the next installhook, after the mouse hook is
    // gone too (the library's thread starts afresh).
    EXPECT_EQ(removemousehook_(), 1);
    EXPECT_EQ(removemousehook_(), 1);
    ASSERT_EQ(installhook_(first.window), 1);
    TapF13();
    ASSERT_TRUE(WaitCount(first, WM_HOOK_KEY, 2));
    EXPECT_EQ(first.Keys(), (std::vector<tagHOOKMSG>{{WM_HOOK_KEY, VK_F13, 0x00}, {WM_HOOK_KEY, VK_F13, 0x80}}));
    EXPECT_EQ(mouse.Of(WM_HOOK_MOUSE).size(), 6u);
}

} // namespace
