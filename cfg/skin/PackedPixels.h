#pragma once
// Rows of pixels kept in runs: a window-sized skin picture of flat panels
// packs to a tenth of its size or less, and unpacks in well under a
// millisecond.
#include <cstddef>
#include <cstdint>
#include <vector>

class PackedPixels {
public:
    // Packs height rows of width pixels of pixelBytes (1 to 4) bytes each,
    // the rows stride bytes apart (upwards for a negative stride). Anything
    // out of range packs nothing.
    void Pack(const uint8_t* rows, int width, int height, int stride, int pixelBytes);
    // Writes the rows back, stride bytes apart, into memory the caller
    // sized for them; false when nothing was packed.
    bool Unpack(uint8_t* rows, int stride) const;
    void Clear();

    bool Empty() const { return m_height == 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int PixelBytes() const { return m_pixelBytes; }
    size_t PackedBytes() const { return m_data.size(); }

private:
    // Each piece of a row starts with a byte: below kRepeat, that many
    // pixels plus one follow as they are; from kRepeat on, one pixel
    // follows that stands for the byte's value less kRepeat plus two of
    // them. Pieces never cross a row's end.
    static constexpr uint8_t kRepeat = 128;
    std::vector<uint8_t> m_data;
    int m_width = 0;
    int m_height = 0;
    int m_pixelBytes = 0;
};
