// The picture size an image file declares, read before it is decoded.
#include "skin/ImageHeader.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Be16(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 8) | p[1];
}
uint32_t Be32(const uint8_t* p)
{
    return (Be16(p) << 16) | Be16(p + 2);
}
uint32_t Le16(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[1]) << 8) | p[0];
}
uint32_t Le32(const uint8_t* p)
{
    return (Le16(p + 2) << 16) | Le16(p);
}

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t length)
{
    return size >= length && std::memcmp(data, magic, length) == 0;
}

ImageHeaderResult Found(uint32_t width, uint32_t height, tagIMAGESIZE* out)
{
    out->width = width;
    out->height = height;
    return ImageHeaderResult::Size;
}

ImageHeaderResult Short(bool complete)
{
    return complete ? ImageHeaderResult::Unknown : ImageHeaderResult::NeedMore;
}

// Signature, then the IHDR chunk, which must come first.
ImageHeaderResult ReadPng(const uint8_t* data, size_t size, bool complete, tagIMAGESIZE* out)
{
    if (size < 24)
        return Short(complete);
    if (Be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return ImageHeaderResult::Unknown;
    return Found(Be32(data + 16), Be32(data + 20), out);
}

// File header, then the bitmap header: the 12-byte core form with 16-bit
// sizes, or any later form with signed 32-bit ones (a negative height is a
// top-down bitmap of that many rows).
ImageHeaderResult ReadBmp(const uint8_t* data, size_t size, bool complete, tagIMAGESIZE* out)
{
    if (size < 18)
        return Short(complete);
    uint32_t headerSize = Le32(data + 14);
    if (headerSize == 12) {
        if (size < 22)
            return Short(complete);
        return Found(Le16(data + 18), Le16(data + 20), out);
    }
    if (headerSize < 16 || headerSize > 4096)
        return ImageHeaderResult::Unknown;
    if (size < 26)
        return Short(complete);
    int32_t width = static_cast<int32_t>(Le32(data + 18));
    int32_t height = static_cast<int32_t>(Le32(data + 22));
    if (width < 0 || height == INT32_MIN)
        return ImageHeaderResult::Unknown;
    return Found(static_cast<uint32_t>(width), static_cast<uint32_t>(height < 0 ? -height : height), out);
}

// Markers up to the first start-of-frame, which holds the size.
ImageHeaderResult ReadJpeg(const uint8_t* data, size_t size, bool complete, tagIMAGESIZE* out)
{
    size_t at = 2;
    for (;;) {
        while (at < size && data[at] != 0xFF)
            ++at; // bytes between segments are not markers; decoders skip them
        while (at < size && data[at] == 0xFF)
            ++at; // fill bytes
        if (at >= size)
            return Short(complete);
        const uint8_t marker = data[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no length follows
        if (marker == 0xD9 || marker == 0xDA)
            return ImageHeaderResult::Unknown; // image end or scan data before any frame
        if (at + 2 > size)
            return Short(complete);
        const size_t length = Be16(data + at);
        if (length < 2)
            return ImageHeaderResult::Unknown;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7)
                return ImageHeaderResult::Unknown;
            if (at + 7 > size)
                return Short(complete);
            const uint32_t height = Be16(data + at + 3);
            const uint32_t width = Be16(data + at + 5);
            // A height of 0 is given later in the data; no size to check.
            if (height == 0 || width == 0)
                return ImageHeaderResult::Unknown;
            return Found(width, height, out);
        }
        at += length;
    }
}

// Skips a chain of data sub-blocks; false when the bytes end inside it.
bool SkipSubBlocks(const uint8_t* data, size_t size, size_t* at)
{
    while (*at < size) {
        const size_t length = data[(*at)++];
        if (length == 0)
            return true;
        *at += length;
    }
    return false;
}

// The canvas, then every frame: a frame may reach beyond the canvas, and
// decoders make room for it.
ImageHeaderResult ReadGif(const uint8_t* data, size_t size, bool complete, tagIMAGESIZE* out)
{
    if (!complete)
        return ImageHeaderResult::NeedMore;
    if (size < 13)
        return ImageHeaderResult::Unknown;
    uint32_t width = Le16(data + 6);
    uint32_t height = Le16(data + 8);
    size_t at = 13;
    if (data[10] & 0x80)
        at += 3u << ((data[10] & 7) + 1);
    // A damaged or cut file ends the scan where decoders stop reading it too.
    while (at < size) {
        const uint8_t block = data[at++];
        if (block == 0x2C) {
            if (at + 9 > size)
                break;
            width = std::max(width, Le16(data + at) + Le16(data + at + 4));
            height = std::max(height, Le16(data + at + 2) + Le16(data + at + 6));
            const uint8_t flags = data[at + 8];
            at += 9;
            if (flags & 0x80)
                at += 3u << ((flags & 7) + 1);
            ++at; // code size of the compressed data
            if (!SkipSubBlocks(data, size, &at))
                break;
        } else if (block == 0x21) {
            ++at; // extension label
            if (!SkipSubBlocks(data, size, &at))
                break;
        } else {
            break; // the trailer, or something no decoder reads past
        }
    }
    return Found(width, height, out);
}

} // namespace

ImageHeaderResult ReadImageHeader(const uint8_t* data, size_t size, bool complete, tagIMAGESIZE* out)
{
    *out = tagIMAGESIZE{0, 0};
    if (!data)
        return ImageHeaderResult::Unknown;
    if (StartsWith(data, size, "\x89PNG\r\n\x1A\n", 8))
        return ReadPng(data, size, complete, out);
    if (StartsWith(data, size, "BM", 2))
        return ReadBmp(data, size, complete, out);
    if (StartsWith(data, size, "\xFF\xD8", 2))
        return ReadJpeg(data, size, complete, out);
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        return ReadGif(data, size, complete, out);
    // Too few bytes to tell the format yet.
    if (size < 8 && !complete)
        return ImageHeaderResult::NeedMore;
    return ImageHeaderResult::Unknown;
}
