#pragma once
// Flicker-free painting, the one way every skinned window paints.
#include <windows.h>

#include "winbase/GdiHandles.h"

// An off-screen copy of an area of a target device context: draw into DC()
// in the target's coordinates, and the whole area reaches the target in one
// BitBlt (SRCCOPY) when the object goes out of scope. When no buffer can be
// made (empty area, out of memory) DC() is the target itself, so painting
// still happens, only unbuffered.
class DoubleBuffer {
public:
    DoubleBuffer(HDC target, const RECT& area);
    ~DoubleBuffer();
    DoubleBuffer(const DoubleBuffer&) = delete;
    DoubleBuffer& operator=(const DoubleBuffer&) = delete;

    HDC DC() const { return m_memory ? m_memory.Get() : m_target; }
    bool Buffered() const { return static_cast<bool>(m_memory); }

private:
    HDC m_target;
    RECT m_area;
    UniqueMemoryDC m_memory;
    UniqueBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
};
