// Flicker-free painting through one memory bitmap.
#include "winbase/DoubleBuffer.h"

DoubleBuffer::DoubleBuffer(HDC target, const RECT& area) : m_target(target), m_area(area)
{
    int width = area.right - area.left;
    int height = area.bottom - area.top;
    if (!target || width <= 0 || height <= 0)
        return;
    UniqueMemoryDC memory(CreateCompatibleDC(target));
    if (!memory)
        return;
    UniqueBitmap bitmap(CreateCompatibleBitmap(target, width, height));
    if (!bitmap)
        return;
    m_previous = SelectObject(memory.Get(), bitmap.Get());
    // Drawing uses the target's coordinates: the area's corner is the
    // buffer's origin.
    SetViewportOrgEx(memory.Get(), -area.left, -area.top, nullptr);
    m_memory = std::move(memory);
    m_bitmap = std::move(bitmap);
}

DoubleBuffer::~DoubleBuffer()
{
    if (!m_memory)
        return;
    BitBlt(m_target, m_area.left, m_area.top, m_area.right - m_area.left, m_area.bottom - m_area.top, m_memory.Get(),
           m_area.left, m_area.top, SRCCOPY);
    SelectObject(m_memory.Get(), m_previous);
}
