#pragma once
// GDI+ for the window layer: a scoped start-up and owners of GDI+ objects.
// GDI+ objects are allocated by GDI+ itself (its classes bring their own
// operator new and delete), so std::unique_ptr owns them correctly.
#include <windows.h>

#include <gdiplus.h>

#include <memory>

using UniqueGpBitmap = std::unique_ptr<Gdiplus::Bitmap>;
using UniqueGpImage = std::unique_ptr<Gdiplus::Image>;
using UniqueGpGraphics = std::unique_ptr<Gdiplus::Graphics>;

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

private:
    ULONG_PTR m_token = 0;
};
