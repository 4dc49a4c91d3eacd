// Pixel rows packed into runs of equal pixels and stretches of others.
#include "skin/PackedPixels.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int kLongestPiece = 128;

bool SamePixel(const uint8_t* a, const uint8_t* b, int bytes)
{
    return std::memcmp(a, b, static_cast<size_t>(bytes)) == 0;
}

// count copies of one pixel: each copy doubles what is written, so a run
// takes a few copies rather than one per pixel.
void Fill(uint8_t* out, const uint8_t* pixel, int bytes, int count)
{
    std::memcpy(out, pixel, static_cast<size_t>(bytes));
    const size_t total = static_cast<size_t>(bytes) * static_cast<size_t>(count);
    for (size_t done = static_cast<size_t>(bytes); done < total;) {
        const size_t step = done < total - done ? done : total - done;
        std::memcpy(out + done, out, step);
        done += step;
    }
}

} // namespace

void PackedPixels::Clear()
{
    m_data.clear();
    m_data.shrink_to_fit();
    m_width = m_height = m_pixelBytes = 0;
}

void PackedPixels::Pack(const uint8_t* rows, int width, int height, int stride, int pixelBytes)
{
    Clear();
    if (!rows || width <= 0 || height <= 0 || pixelBytes < 1 || pixelBytes > 4 ||
        (stride < 0 ? -stride : stride) < width * pixelBytes)
        return;
    const int n = pixelBytes;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + static_cast<ptrdiff_t>(y) * stride;
        int x = 0;
        while (x < width) {
            int same = 1;
            while (x + same < width && same < kLongestPiece + 1 && SamePixel(row + (x + same) * n, row + x * n, n))
                ++same;
            if (same >= 2) {
                m_data.push_back(static_cast<uint8_t>(kRepeat + same - 2));
                m_data.insert(m_data.end(), row + x * n, row + (x + 1) * n);
                x += same;
                continue;
            }
            // A stretch of pixels up to the next pair of equal ones.
            int other = 1;
            while (x + other < width && other < kLongestPiece &&
                   !(x + other + 1 < width && SamePixel(row + (x + other) * n, row + (x + other + 1) * n, n)))
                ++other;
            m_data.push_back(static_cast<uint8_t>(other - 1));
            m_data.insert(m_data.end(), row + x * n, row + (x + other) * n);
            x += other;
        }
    }
    m_data.shrink_to_fit();
    m_width = width;
    m_height = height;
    m_pixelBytes = pixelBytes;
}

bool PackedPixels::Unpack(uint8_t* rows, int stride) const
{
    if (Empty() || !rows)
        return false;
    const int n = m_pixelBytes;
    const uint8_t* in = m_data.data();
    for (int y = 0; y < m_height; ++y) {
        uint8_t* out = rows + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < m_width;) {
            const uint8_t head = *in++;
            if (head >= kRepeat) {
                const int count = head - kRepeat + 2;
                Fill(out + x * n, in, n, count);
                in += n;
                x += count;
            } else {
                const int count = head + 1;
                std::memcpy(out + x * n, in, static_cast<size_t>(count * n));
                in += count * n;
                x += count;
            }
        }
    }
    return true;
}
