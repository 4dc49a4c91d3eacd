#pragma once
// The picture size an image file declares, read from its header before
// anything decodes it: a small file may declare a picture that takes
// gigabytes once decoded. Plain logic on the file's bytes.
#include <cstddef>
#include <cstdint>

// The largest width and height a skin image may declare. A skin window is
// as large as its Main sheet, so anything larger is no skin.
constexpr uint32_t MAX_SKIN_IMAGE_SIDE = 4096;

enum class ImageHeaderResult {
    Size,     // width and height were read
    NeedMore, // the bytes end before the size; read the whole file and ask again
    Unknown,  // not a PNG, BMP, JPEG or GIF header, or a damaged one
};

struct tagIMAGESIZE {
    uint32_t width;
    uint32_t height;
};

// Reads the declared size from the first `size` bytes of a PNG, BMP, JPEG or
// GIF file. For a GIF the size is the largest extent of its canvas and of
// every frame, so all of the file is needed. `complete` says the bytes are
// the whole file (NeedMore is then never the answer).
ImageHeaderResult ReadImageHeader(const uint8_t* data, size_t size, bool complete, tagIMAGESIZE* out);

// True when a picture of that size may be a skin image.
inline bool IsAcceptableSkinImageSize(const tagIMAGESIZE& size)
{
    return size.width <= MAX_SKIN_IMAGE_SIDE && size.height <= MAX_SKIN_IMAGE_SIDE;
}
