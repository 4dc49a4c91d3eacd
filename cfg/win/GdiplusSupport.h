#pragma once
// GDI+ for the window layer: a scoped start-up and owners of GDI+ objects.
// GDI+ objects are allocated by GDI+ itself (its classes bring their own
// operator new and delete), so plain delete frees them correctly.
#include <windows.h>

#include <gdiplus.h>

#include <atomic>
#include <cstddef>
#include <utility>

// Live GDI+ objects held by the owners below, for the long-use tests (Wine
// has no count of its own); one atomic step per object, left in every build.
inline std::atomic<long> g_liveGdiplusObjects{0};
inline long LiveGdiplusObjects()
{
    return g_liveGdiplusObjects.load();
}

// Sole owner of one GDI+ object, with the interface of std::unique_ptr that
// the code uses, counting the objects it holds.
template <typename T> class UniqueGp {
public:
    UniqueGp() noexcept = default;
    UniqueGp(std::nullptr_t) noexcept {}
    explicit UniqueGp(T* object) noexcept : m_object(object) { Count(m_object, 1); }
    ~UniqueGp() { reset(); }
    UniqueGp(const UniqueGp&) = delete;
    UniqueGp& operator=(const UniqueGp&) = delete;
    UniqueGp(UniqueGp&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    UniqueGp& operator=(UniqueGp&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    UniqueGp& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }
    T* release() noexcept
    {
        Count(m_object, -1);
        return std::exchange(m_object, nullptr);
    }
    void reset(T* object = nullptr) noexcept
    {
        T* old = std::exchange(m_object, object);
        if (old == object)
            return;
        if (old) {
            delete old;
            Count(old, -1);
        }
        Count(object, 1);
    }
    friend bool operator==(const UniqueGp& a, std::nullptr_t) noexcept { return !a.m_object; }
    friend bool operator!=(const UniqueGp& a, std::nullptr_t) noexcept { return a.m_object != nullptr; }

private:
    static void Count(const T* object, long step) noexcept
    {
        if (object)
            g_liveGdiplusObjects.fetch_add(step);
    }

    T* m_object = nullptr;
};

using UniqueGpBitmap = UniqueGp<Gdiplus::Bitmap>;
using UniqueGpImage = UniqueGp<Gdiplus::Image>;
using UniqueGpGraphics = UniqueGp<Gdiplus::Graphics>;

// Starts GDI+ for the lifetime of the object (default input: version 1, no
// debug callback, background thread) and shuts it down afterwards. GDI+
// objects must all be gone before the session ends.
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    bool Started() const { return m_token != 0; }
    // Ends the session before the object goes, for a program that ends its
    // process without unwinding; a second call does nothing.
    void Shutdown();

private:
    ULONG_PTR m_token = 0;
};
