// Skin images loaded and cut into control images and outlines.
#include "skin/SkinImages.h"

#include <objbase.h>
#include <ocidl.h>
#include <olectl.h>
#include <wincodec.h>

#include <vector>

#include "winbase/ComApartment.h"
#include "skin/ImageHeader.h"
#include "skin/SkinConstants.h"
#include "skin/SkinMask.h"

namespace {

bool AcceptableHeader(const uint8_t* data, size_t size, bool complete, ImageHeaderResult* result)
{
    tagIMAGESIZE declared = {};
    *result = ReadImageHeader(data, size, complete, &declared);
    return *result == ImageHeaderResult::Size && IsAcceptableSkinImageSize(declared);
}

bool IsAcceptableSize(SIZE size)
{
    return size.cx >= 0 && size.cy >= 0 &&
           IsAcceptableSkinImageSize(tagIMAGESIZE{static_cast<uint32_t>(size.cx), static_cast<uint32_t>(size.cy)});
}

// Reads a whole file into moveable global memory, as the stream needs it.
HGLOBAL ReadFileToGlobal(const std::wstring& path, DWORD* size)
{
    *size = 0;
    UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return nullptr;
    LARGE_INTEGER length = {};
    if (!GetFileSizeEx(file.Get(), &length) || length.QuadPart <= 0 || length.QuadPart > MAX_PICTURE_FILE_BYTES)
        return nullptr;
    DWORD bytes = static_cast<DWORD>(length.QuadPart);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return nullptr;
    void* data = GlobalLock(memory);
    DWORD got = 0;
    BOOL ok = data && ReadFile(file.Get(), data, bytes, &got, nullptr) && got == bytes;
    if (data)
        GlobalUnlock(memory);
    if (!ok) {
        GlobalFree(memory);
        return nullptr;
    }
    *size = bytes;
    return memory;
}

// The whole file in movable memory, or null when it cannot be read or
// declares more than a skin image may have: such an image is refused before
// any decoder sees it, as if it were missing. Decoding from memory holds no
// file open, whatever a decoder does with a file it cannot read.
HGLOBAL ReadAcceptablePicture(const std::wstring& path, DWORD* size)
{
    HGLOBAL memory = ReadFileToGlobal(path, size);
    if (!memory)
        return nullptr;
    bool acceptable = false;
    if (const void* bytes = GlobalLock(memory)) {
        ImageHeaderResult result;
        acceptable = AcceptableHeader(static_cast<const uint8_t*>(bytes), *size, true, &result);
        GlobalUnlock(memory);
    }
    if (!acceptable) {
        GlobalFree(memory);
        return nullptr;
    }
    return memory;
}

// Releases a COM interface at the end of its scope.
template <typename T> struct ComRef {
    T* p = nullptr;
    ~ComRef()
    {
        if (p)
            p->Release();
    }
    T* operator->() const { return p; }
};

// The library's own formats that hold the imaging component's pixels as
// they are, so that the sheet draws as the library's own load of the file
// would: that load keeps the file's decoder, and with it a second copy of
// every pixel, for as long as the sheet lives. 0 for any other format.
Gdiplus::PixelFormat SheetFormatOf(const WICPixelFormatGUID& format)
{
    if (IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        return PixelFormat24bppRGB;
    if (IsEqualGUID(format, GUID_WICPixelFormat32bppBGR))
        return PixelFormat32bppRGB;
    if (IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA))
        return PixelFormat32bppARGB;
    return 0;
}

enum class SheetDecode { Done, Refused, OtherFormat };

// Decodes the picture's first frame straight into a bitmap of the library's
// that owns nothing else, and lets the decoder go.
SheetDecode DecodeSheet(IStream* picture, UniqueGpBitmap* sheet)
{
    const CComApartment com;
    ComRef<IWICImagingFactory> factory;
    ComRef<IWICBitmapDecoder> decoder;
    ComRef<IWICBitmapFrameDecode> frame;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory.p))))
        return SheetDecode::OtherFormat;
    if (FAILED(factory->CreateDecoderFromStream(picture, nullptr, WICDecodeMetadataCacheOnDemand, &decoder.p)) ||
        FAILED(decoder->GetFrame(0, &frame.p)))
        return SheetDecode::OtherFormat;
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID wicFormat = {};
    if (FAILED(frame->GetSize(&width, &height)) || FAILED(frame->GetPixelFormat(&wicFormat)))
        return SheetDecode::OtherFormat;
    const Gdiplus::PixelFormat format = SheetFormatOf(wicFormat);
    if (format == 0)
        return SheetDecode::OtherFormat;
    if (width == 0 || height == 0 || !IsAcceptableSkinImageSize(tagIMAGESIZE{width, height}))
        return SheetDecode::Refused;
    UniqueGpBitmap bitmap(new Gdiplus::Bitmap(static_cast<INT>(width), static_cast<INT>(height), format));
    if (!HasImage(bitmap.get()))
        return SheetDecode::Refused;
    Gdiplus::Rect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData data = {};
    if (bitmap->LockBits(&all, Gdiplus::ImageLockModeWrite, format, &data) != Gdiplus::Ok)
        return SheetDecode::Refused;
    const UINT stride = static_cast<UINT>(data.Stride);
    const HRESULT copied = frame->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(data.Scan0));
    bitmap->UnlockBits(&data);
    if (FAILED(copied))
        return SheetDecode::Refused;
    *sheet = std::move(bitmap);
    return SheetDecode::Done;
}

} // namespace

SIZE GetBitmapSize(HBITMAP bitmap)
{
    BITMAP bm = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm))
        return SIZE{0, 0};
    return SIZE{bm.bmWidth, bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight};
}

UniqueBitmap LoadPictureFile(const std::wstring& path)
{
    DWORD size = 0;
    HGLOBAL memory = ReadAcceptablePicture(path, &size);
    if (!memory)
        return UniqueBitmap();
    // The picture loader decodes JPEG and GIF through COM components; a
    // thread that has not joined COM joins it for the call.
    const CComApartment com;
    IStream* stream = nullptr;
    // The stream frees the memory when it is released.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return UniqueBitmap();
    }
    IPicture* picture = nullptr;
    HRESULT hr =
        OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture)
        return UniqueBitmap();
    UniqueBitmap result;
    SHORT type = PICTYPE_UNINITIALIZED;
    OLE_HANDLE handle = 0;
    if (SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP && SUCCEEDED(picture->get_Handle(&handle)) &&
        handle) {
        // The picture owns its bitmap and destroys it on release, so the
        // caller gets a copy of its own and the picture is released instead
        // of being kept alive for good.
        HANDLE source = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle));
        result.Reset(static_cast<HBITMAP>(CopyImage(source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    }
    picture->Release();
    // A decoder that makes a larger picture than the header said is not
    // trusted either.
    if (result && !IsAcceptableSize(GetBitmapSize(result.Get())))
        result.Reset();
    return result;
}

bool LoadPictureFile(const std::wstring& path, UniqueBitmap* bitmap, int* width, int* height)
{
    UniqueBitmap loaded = LoadPictureFile(path);
    SIZE size = GetBitmapSize(loaded.Get());
    if (width)
        *width = static_cast<int>(size.cx);
    if (height)
        *height = static_cast<int>(size.cy);
    if (!loaded)
        return false;
    *bitmap = std::move(loaded);
    return true;
}

UniqueGpBitmap LoadStateSheet(const std::wstring& path)
{
    // A refused sheet is an object that holds no image, as a missing file
    // gives; the null stream makes one without touching any file.
    auto none = [] { return UniqueGpBitmap(new Gdiplus::Bitmap(static_cast<IStream*>(nullptr), FALSE)); };
    DWORD size = 0;
    HGLOBAL memory = ReadAcceptablePicture(path, &size);
    if (!memory)
        return none();
    IStream* stream = nullptr;
    // The stream frees the memory when it is released; a bitmap that still
    // reads from it keeps its own reference.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return none();
    }
    ComRef<IStream> held;
    held.p = stream;
    UniqueGpBitmap sheet;
    switch (DecodeSheet(stream, &sheet)) {
    case SheetDecode::Done:
        return sheet;
    case SheetDecode::Refused:
        return none();
    case SheetDecode::OtherFormat:
        break;
    }
    // Palette and other formats go through the library's own load; the copy
    // is what stays, without the decoder the loaded image holds on to.
    const LARGE_INTEGER start = {};
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)))
        return none();
    UniqueGpBitmap loaded(new Gdiplus::Bitmap(stream, FALSE));
    if (!HasImage(loaded.get()) || !IsAcceptableSkinImageSize(tagIMAGESIZE{loaded->GetWidth(), loaded->GetHeight()}))
        return none();
    sheet = CutImage(loaded.get(), 0, 0, static_cast<int>(loaded->GetWidth()), static_cast<int>(loaded->GetHeight()));
    return HasImage(sheet.get()) ? std::move(sheet) : none();
}

bool HasImage(Gdiplus::Image* image)
{
    return image && image->GetWidth() > 0 && image->GetHeight() > 0;
}

UniqueGpBitmap CutImage(Gdiplus::Bitmap* sheet, int x, int y, int width, int height)
{
    if (!HasImage(sheet) || width <= 0 || height <= 0)
        return UniqueGpBitmap();
    return UniqueGpBitmap(sheet->Clone(x, y, width, height, PixelFormatDontCare));
}

bool ReadBitmapPixels32(HBITMAP bitmap, std::vector<uint8_t>* pixels, tagPIXELS32* image)
{
    *image = tagPIXELS32{nullptr, 0, 0, 0};
    SIZE size = GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0)
        return false;
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return false;
    // Read as a top-down 32-bit image, whatever the bitmap's own format,
    // straight into the caller's memory: a window-sized mask read through a
    // bitmap of its own took that bitmap's size again.
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = size.cx;
    bi.bmiHeader.biHeight = -size.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    const int stride = size.cx * 4;
    pixels->assign(static_cast<size_t>(stride) * static_cast<size_t>(size.cy), 0);
    if (GetDIBits(dc.Get(), bitmap, 0, static_cast<UINT>(size.cy), pixels->data(), &bi, DIB_RGB_COLORS) != size.cy) {
        pixels->clear();
        return false;
    }
    *image = tagPIXELS32{pixels->data(), size.cx, size.cy, stride};
    return true;
}

UniqueRegion RegionFromRects(const std::vector<tagMASKRECT>& rects)
{
    // Partial regions of a bounded number of rectangles, merged as they
    // fill; the rectangle buffer grows in steps.
    UniqueRegion result;
    std::vector<unsigned char> buffer;
    size_t capacity = 0;
    size_t count = 0;
    RECT bound = {};
    auto resetChunk = [&] {
        count = 0;
        bound = RECT{0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
    };
    auto flush = [&]() -> bool {
        UniqueRegion part;
        if (count == 0) {
            part.Reset(CreateRectRgn(0, 0, 0, 0));
        } else {
            auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
            data->rdh.dwSize = sizeof(RGNDATAHEADER);
            data->rdh.iType = RDH_RECTANGLES;
            data->rdh.nCount = static_cast<DWORD>(count);
            data->rdh.nRgnSize = 0;
            data->rdh.rcBound = bound;
            part.Reset(
                ExtCreateRegion(nullptr, static_cast<DWORD>(sizeof(RGNDATAHEADER) + sizeof(RECT) * capacity), data));
        }
        if (!part)
            return false;
        if (result)
            CombineRgn(result.Get(), result.Get(), part.Get(), RGN_OR);
        else
            result = std::move(part);
        resetChunk();
        return true;
    };
    resetChunk();
    for (const tagMASKRECT& rect : rects) {
        if (count == capacity) {
            capacity += MASK_RECT_GROWTH;
            buffer.resize(sizeof(RGNDATAHEADER) + sizeof(RECT) * capacity);
        }
        RECT* stored = reinterpret_cast<RECT*>(buffer.data() + sizeof(RGNDATAHEADER));
        RECT r = {rect.x0, rect.y0, rect.x1, rect.y1};
        stored[count++] = r;
        bound.left = r.left < bound.left ? r.left : bound.left;
        bound.top = r.top < bound.top ? r.top : bound.top;
        bound.right = r.right > bound.right ? r.right : bound.right;
        bound.bottom = r.bottom > bound.bottom ? r.bottom : bound.bottom;
        if (count == static_cast<size_t>(MASK_RECTS_PER_REGION) && !flush())
            return UniqueRegion();
    }
    if ((count > 0 || !result) && !flush())
        return UniqueRegion();
    return result;
}

UniqueRegion CreateRegionFromMask(HBITMAP mask)
{
    std::vector<uint8_t> pixels;
    tagPIXELS32 image;
    if (!mask || !ReadBitmapPixels32(mask, &pixels, &image))
        return UniqueRegion();
    return RegionFromRects(MaskOutline(image));
}

UniqueBitmap CreateTopDownDib32(int width, int height, void** bits, HDC dc)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return UniqueBitmap(CreateDIBSection(dc, &bi, DIB_RGB_COLORS, bits, nullptr, 0));
}

// Built from runs of the other pixels, which gives the same outline as
// cutting the key pixels away one by one.
UniqueRegion OutlineExceptCornerColour(HBITMAP picture, SIZE* size)
{
    std::vector<uint8_t> pixels;
    tagPIXELS32 view = {nullptr, 0, 0, 0};
    std::vector<tagMASKRECT> outline;
    if (ReadBitmapPixels32(picture, &pixels, &view)) {
        const uint8_t* key = view.bits;
        const uint32_t keyColor = (static_cast<uint32_t>(key[2]) << 16) | (static_cast<uint32_t>(key[1]) << 8) | key[0];
        outline = OutlineExceptColor(view, keyColor);
    }
    *size = SIZE{view.width, view.height};
    return RegionFromRects(outline);
}
