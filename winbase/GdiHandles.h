#pragma once
// Move-only owners of the handles the code creates, and scoped guards for
// the borrowed ones. An owned handle is one of the Unique* types; a plain
// handle in a signature is borrowed and never freed by its receiver.
#include <windows.h>

#include <atomic>
#include <utility>

// Live GDI objects (bitmaps, fonts, brushes, regions, pens, memory DCs,
// icons) held by the owners below. Wine reports no GDI counts of its own, so
// the long-use tests watch this one; one atomic step per handle taken or
// freed costs nothing beside the GDI call, so it stays in every build.
inline std::atomic<long> g_liveGdiObjects{0};
inline long LiveGdiObjects()
{
    return g_liveGdiObjects.load();
}

// Owns one handle of the kind Traits describes and frees it with Traits.
template <typename Traits> class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : m_handle(handle) { Count(m_handle, 1); }
    ~UniqueHandle() { Reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    // A move hands the handle on: it stays counted once.
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, Traits::Invalid())) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, Traits::Invalid());
        }
        return *this;
    }

    Handle Get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return Traits::IsValid(m_handle); }
    // Gives the handle up without freeing it; it is no longer ours to count.
    Handle Release() noexcept
    {
        Count(m_handle, -1);
        return std::exchange(m_handle, Traits::Invalid());
    }
    // Frees the handle held and takes handle instead.
    void Reset(Handle handle = Traits::Invalid()) noexcept
    {
        Handle old = std::exchange(m_handle, handle);
        if (old == handle)
            return;
        if (Traits::IsValid(old)) {
            Traits::Close(old);
            Count(old, -1);
        }
        Count(handle, 1);
    }

private:
    static void Count(Handle handle, long step) noexcept
    {
        if (Traits::kGdi && Traits::IsValid(handle))
            g_liveGdiObjects.fetch_add(step);
    }

    Handle m_handle = Traits::Invalid();
};

namespace handle_traits {

// A handle type for which null means "none"; kGdi says whether the live GDI
// count covers it. Each trait adds only how its handle is freed.
template <typename H, bool Gdi> struct NullIsNone {
    using Handle = H;
    static constexpr bool kGdi = Gdi;
    static constexpr H Invalid() { return nullptr; }
    static bool IsValid(H h) { return h != nullptr; }
};

template <typename H> struct GdiObject : NullIsNone<H, true> {
    static void Close(H h) { DeleteObject(h); }
};

struct MemoryDC : NullIsNone<HDC, true> {
    static void Close(HDC h) { DeleteDC(h); }
};

struct Icon : NullIsNone<HICON, true> {
    static void Close(HICON h) { DestroyIcon(h); }
};

struct Module : NullIsNone<HMODULE, false> {
    static void Close(HMODULE h) { FreeLibrary(h); }
};

// Mutexes, files, events: CloseHandle, with both null and
// INVALID_HANDLE_VALUE meaning "none".
struct Kernel : NullIsNone<HANDLE, false> {
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};

} // namespace handle_traits

using UniqueBitmap = UniqueHandle<handle_traits::GdiObject<HBITMAP>>;
using UniqueFont = UniqueHandle<handle_traits::GdiObject<HFONT>>;
using UniqueBrush = UniqueHandle<handle_traits::GdiObject<HBRUSH>>;
using UniqueRegion = UniqueHandle<handle_traits::GdiObject<HRGN>>;
using UniquePen = UniqueHandle<handle_traits::GdiObject<HPEN>>;
using UniqueMemoryDC = UniqueHandle<handle_traits::MemoryDC>;
using UniqueIcon = UniqueHandle<handle_traits::Icon>;
using UniqueModule = UniqueHandle<handle_traits::Module>;
using UniqueKernelHandle = UniqueHandle<handle_traits::Kernel>;

// Selects an object into a device context for the guard's lifetime and
// selects the previous one back when it goes, on every path out.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect()
    {
        if (m_dc && m_previous && m_previous != HGDI_ERROR)
            SelectObject(m_dc, m_previous);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    // False when the object could not be selected.
    bool Selected() const { return m_previous && m_previous != HGDI_ERROR; }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// BeginPaint and EndPaint of one WM_PAINT.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND hwnd) : m_hwnd(hwnd), m_dc(BeginPaint(hwnd, &m_ps)) {}
    ~ScopedPaint() { EndPaint(m_hwnd, &m_ps); }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    HDC DC() const { return m_dc; }
    const PAINTSTRUCT& Info() const { return m_ps; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_ps = {};
    HDC m_dc;
};

// GetDC and ReleaseDC of a window's client area.
class ScopedWindowDC {
public:
    explicit ScopedWindowDC(HWND hwnd) : m_hwnd(hwnd), m_dc(GetDC(hwnd)) {}
    ~ScopedWindowDC()
    {
        if (m_dc)
            ReleaseDC(m_hwnd, m_dc);
    }
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    HDC DC() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};
