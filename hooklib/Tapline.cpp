// Tapline.dll: keyboard and mouse-button hooks that report to one window.
#define TAPLINE_BUILD
#include "hooklib/Tapline.h"

namespace {

// Thread message that carries a tagCOMMAND to the hook thread.
constexpr UINT kCommandMessage = WM_APP + 1;

constexpr LPARAM kFlagExtended = 0x01;
constexpr LPARAM kFlagReleased = 0x80;
constexpr DWORD kScanRightShift = 0x36;
constexpr DWORD kThreadEndTimeoutMs = 10000;

enum HookKind { kKeyboard, kMouse, kHookKinds };

// One low-level hook and the window it reports to.
struct tagHOOKSLOT {
    int Type;
    HOOKPROC Proc;
    HWND volatile Target; // read by the hook procedure, written by the exports
    HHOOK Hook;           // owned by the hook thread
    bool Installed;       // the exports' view, under g_apiLock
};

struct tagCOMMAND {
    HookKind Kind;
    bool Install;
    HANDLE Done;
    bool Result;
};

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);

tagHOOKSLOT g_hooks[kHookKinds] = {
    {WH_KEYBOARD_LL, KeyboardProc, nullptr, nullptr, false},
    {WH_MOUSE_LL, MouseProc, nullptr, nullptr, false},
};

// Serialises the exports; the hook thread itself never takes it.
SRWLOCK g_apiLock = SRWLOCK_INIT;
HANDLE g_thread = nullptr;
DWORD g_threadId = 0;

HWND LoadTarget(HWND volatile& slot)
{
    return static_cast<HWND>(
        InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&slot), nullptr, nullptr));
}

void StoreTarget(HWND volatile& slot, HWND window)
{
    InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&slot), window);
}

// The target to post to, or none once the window has been destroyed; the
// slot is cleared then, so a later window that happens to get the same
// handle never receives events it did not ask for.
HWND LiveTarget(HWND volatile& slot)
{
    HWND target = LoadTarget(slot);
    if (target != nullptr && !IsWindow(target)) {
        InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&slot), nullptr, target);
        return nullptr;
    }
    return target;
}

// Some sources report the generic Shift, Ctrl and Alt codes; the receivers
// only know the left/right-specific ones.
WPARAM SidedVirtualKey(const KBDLLHOOKSTRUCT& key)
{
    const bool extended = (key.flags & LLKHF_EXTENDED) != 0;
    switch (key.vkCode) {
    case VK_SHIFT:
        return key.scanCode == kScanRightShift ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
        return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return extended ? VK_RMENU : VK_LMENU;
    default:
        return key.vkCode;
    }
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const KBDLLHOOKSTRUCT& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (HWND target = LiveTarget(g_hooks[kKeyboard].Target)) {
            LPARAM flags = 0;
            if (key.flags & LLKHF_EXTENDED)
                flags |= kFlagExtended;
            if (key.flags & LLKHF_UP)
                flags |= kFlagReleased;
            PostMessageW(target, WM_HOOK_KEY, SidedVirtualKey(key), flags);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        WPARAM button = 0;
        LPARAM flags = 0;
        switch (wParam) {
        case WM_LBUTTONUP:
            flags = kFlagReleased;
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            button = VK_LBUTTON;
            break;
        case WM_RBUTTONUP:
            flags = kFlagReleased;
            [[fallthrough]];
        case WM_RBUTTONDOWN:
            button = VK_RBUTTON;
            break;
        case WM_MBUTTONUP:
            flags = kFlagReleased;
            [[fallthrough]];
        case WM_MBUTTONDOWN:
            button = VK_MBUTTON;
            break;
        default:
            break;
        }
        if (button != 0) {
            if (HWND target = LiveTarget(g_hooks[kMouse].Target))
                PostMessageW(target, WM_HOOK_MOUSE, button, flags);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HMODULE ThisModule(bool addReference)
{
    HMODULE module = nullptr;
    DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS;
    if (!addReference)
        flags |= GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&KeyboardProc), &module);
    return module;
}

void RunCommand(tagCOMMAND& command)
{
    tagHOOKSLOT& slot = g_hooks[command.Kind];
    if (command.Install) {
        if (slot.Hook == nullptr)
            slot.Hook = SetWindowsHookExW(slot.Type, slot.Proc, ThisModule(false), 0);
        command.Result = slot.Hook != nullptr;
    } else {
        if (slot.Hook != nullptr)
            UnhookWindowsHookEx(slot.Hook);
        slot.Hook = nullptr;
        command.Result = true;
    }
}

// Low-level hooks are called on the thread that installed them, through its
// message loop; this thread exists for that loop. It holds a reference to the
// library while it runs, so the code cannot be unloaded under it, and ends
// as soon as no hook is left.
DWORD WINAPI HookThread(LPVOID readyEvent)
{
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE); // the queue must exist before commands arrive
    SetEvent(static_cast<HANDLE>(readyEvent));
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == nullptr && msg.message == kCommandMessage) {
            tagCOMMAND& command = *reinterpret_cast<tagCOMMAND*>(msg.lParam);
            RunCommand(command);
            const bool idle = g_hooks[kKeyboard].Hook == nullptr && g_hooks[kMouse].Hook == nullptr;
            SetEvent(command.Done);
            if (idle)
                break;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    FreeLibraryAndExitThread(ThisModule(false), 0);
}

bool StartThread()
{
    if (g_thread != nullptr)
        return true;
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (ready == nullptr)
        return false;
    HMODULE reference = ThisModule(true);
    g_thread = CreateThread(nullptr, 0, HookThread, ready, 0, &g_threadId);
    if (g_thread == nullptr) {
        FreeLibrary(reference);
        CloseHandle(ready);
        return false;
    }
    HANDLE waits[2] = {ready, g_thread};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    CloseHandle(ready);
    return true;
}

// Runs one command on the hook thread and waits for it; joins the thread
// when the command left it without hooks. Called with g_apiLock held.
bool Command(HookKind kind, bool install)
{
    if (g_thread == nullptr && !install)
        return true;
    if (!StartThread())
        return false;
    tagCOMMAND command = {kind, install, CreateEventW(nullptr, TRUE, FALSE, nullptr), false};
    if (command.Done == nullptr)
        return false;
    bool delivered = PostThreadMessageW(g_threadId, kCommandMessage, 0, reinterpret_cast<LPARAM>(&command)) != 0;
    if (delivered) {
        HANDLE waits[2] = {command.Done, g_thread};
        delivered = WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0;
    }
    CloseHandle(command.Done);
    g_hooks[kind].Installed = install && delivered && command.Result;
    if (!delivered) {
        // The thread did not take the command: ask it to end, hooks and all.
        g_hooks[kKeyboard].Installed = g_hooks[kMouse].Installed = false;
        PostThreadMessageW(g_threadId, WM_QUIT, 0, 0);
    }
    if (!g_hooks[kKeyboard].Installed && !g_hooks[kMouse].Installed) {
        WaitForSingleObject(g_thread, kThreadEndTimeoutMs);
        CloseHandle(g_thread);
        g_thread = nullptr;
        g_threadId = 0;
    }
    return delivered && command.Result;
}

class ApiLock {
public:
    ApiLock() { AcquireSRWLockExclusive(&g_apiLock); }
    ~ApiLock() { ReleaseSRWLockExclusive(&g_apiLock); }
    ApiLock(const ApiLock&) = delete;
    ApiLock& operator=(const ApiLock&) = delete;
};

int Install(HookKind kind, HWND window)
{
    ApiLock lock;
    StoreTarget(g_hooks[kind].Target, window);
    if (!Command(kind, true)) {
        StoreTarget(g_hooks[kind].Target, nullptr);
        return 0;
    }
    return 1;
}

int Remove(HookKind kind)
{
    ApiLock lock;
    StoreTarget(g_hooks[kind].Target, nullptr);
    return Command(kind, false) ? 1 : 0;
}

} // namespace

int __cdecl installhook(HWND window)
{
    return Install(kKeyboard, window);
}
int __cdecl removehook(void)
{
    return Remove(kKeyboard);
}
int __cdecl installmousehook(HWND window)
{
    return Install(kMouse, window);
}
int __cdecl removemousehook(void)
{
    return Remove(kMouse);
}
