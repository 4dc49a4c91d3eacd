#pragma once
// Move-only owners for the GDI and kernel handles the display program
// creates, and a guard that selects an object into a DC for one scope.
#include <windows.h>

#include <utility>

namespace osd {

// Owns one handle and releases it with Release::Free when it goes.
template <typename Handle, typename Release> class COwnedHandle {
public:
    COwnedHandle() = default;
    explicit COwnedHandle(Handle h) : m_h(h) {}
    ~COwnedHandle() { Reset(); }
    COwnedHandle(const COwnedHandle&) = delete;
    COwnedHandle& operator=(const COwnedHandle&) = delete;
    COwnedHandle(COwnedHandle&& o) noexcept : m_h(std::exchange(o.m_h, Handle{})) {}
    COwnedHandle& operator=(COwnedHandle&& o) noexcept
    {
        if (this != &o) {
            Reset();
            m_h = std::exchange(o.m_h, Handle{});
        }
        return *this;
    }
    Handle Get() const { return m_h; }
    explicit operator bool() const { return m_h != Handle{}; }
    void Reset(Handle h = Handle{})
    {
        if (m_h)
            Release::Free(m_h);
        m_h = h;
    }
    // Gives the handle away (for example to SetWindowRgn, which then owns it).
    Handle Detach() { return std::exchange(m_h, Handle{}); }

private:
    Handle m_h{};
};

struct GdiObjectRelease {
    static void Free(HGDIOBJ h) { DeleteObject(h); }
};
struct DcRelease {
    static void Free(HDC h) { DeleteDC(h); }
};
struct KernelRelease {
    static void Free(HANDLE h) { CloseHandle(h); }
};

using CFont = COwnedHandle<HFONT, GdiObjectRelease>;
using CBitmap = COwnedHandle<HBITMAP, GdiObjectRelease>;
using CBrush = COwnedHandle<HBRUSH, GdiObjectRelease>;
using CRegion = COwnedHandle<HRGN, GdiObjectRelease>;
using CMemoryDc = COwnedHandle<HDC, DcRelease>;
using CKernelHandle = COwnedHandle<HANDLE, KernelRelease>;

// A window's DC borrowed from GetDC for one scope.
class CWindowDc {
public:
    explicit CWindowDc(HWND wnd) : m_wnd(wnd), m_dc(GetDC(wnd)) {}
    ~CWindowDc()
    {
        if (m_dc)
            ReleaseDC(m_wnd, m_dc);
    }
    CWindowDc(const CWindowDc&) = delete;
    CWindowDc& operator=(const CWindowDc&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_wnd;
    HDC m_dc;
};

// Selects an object into a DC and puts the old one back when it goes.
class CSelectGuard {
public:
    CSelectGuard(HDC dc, HGDIOBJ obj) : m_dc(dc), m_old(obj ? SelectObject(dc, obj) : nullptr) {}
    ~CSelectGuard()
    {
        if (m_old)
            SelectObject(m_dc, m_old);
    }
    CSelectGuard(const CSelectGuard&) = delete;
    CSelectGuard& operator=(const CSelectGuard&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

} // namespace osd
