#include "OsdLayout.h"

#include "OsdConstants.h"

#include <climits>
#include <cstdint>

namespace osd {

namespace {

// Placements are screen pixels; a command with an absurd font height must
// still give a defined, representable size rather than an int overflow.
int ClampToInt(int64_t v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

uint32_t ClampToSegments(int32_t value)
{
    uint32_t u = static_cast<uint32_t>(value);
    return u > static_cast<uint32_t>(kSegmentCount) ? static_cast<uint32_t>(kSegmentCount) : u;
}

std::vector<OsdPoint> SegmentPolygon(int i, int cx, int cy)
{
    int left = cx / 33 + (i * cx) / 33;
    int right = (i * cx) / 33 + cx / 25;
    int bottom = cy / 12;
    return {{left, 0}, {right, 0}, {right, bottom}, {left, bottom}};
}

OsdRect BarPlacement(int32_t level, int cx, int cy)
{
    // The width formula reads the level unsigned; larger levels would only
    // widen the window past the last segment (and overflow int), so they are
    // held at 32, which looks the same.
    double width = (static_cast<double>(ClampToSegments(level)) + 0.9) * cx / 33;
    return {0, 5 * cy / 6, static_cast<int>(width), cy / 12};
}

OsdRect PicturePlacement(int cx, int cy)
{
    return {cx / 33, 2 * cy / 3, 16 * cx / 17, cy / 15};
}

OsdRect PictureStretch(int cx, int cy)
{
    return {0, 0, static_cast<int>(cx * 32.0 / 33), cy / 15};
}

OsdRect SliderPlacement(int32_t position, int cx, int cy)
{
    int p = static_cast<int>(ClampToSegments(position));
    return {((p + 1) * cx) / 33 - 15, 2 * cy / 3 + cy / 15 - 4, 100, 100};
}

std::vector<OsdPoint> SliderPolygon()
{
    return {{1, 32}, {14, 2}, {28, 32}, {15, 22}, {14, 22}};
}

OsdTextLayout LayOutText(const std::u16string& text, int fontHeight, int cx,
                         const std::function<int(char16_t)>& widthOf)
{
    OsdTextLayout out;
    const int originX = cx / 33;
    const int64_t lineStep = static_cast<int64_t>(fontHeight) - 10;
    int64_t x = 0;
    int64_t y = 0;
    for (char16_t ch : text) {
        if (ch == u'\r')
            continue;
        if (ch == u'\n') {
            ++out.lineCount;
            x = 0;
            y += lineStep;
            continue;
        }
        out.glyphs.push_back({ch, ClampToInt(originX + x), ClampToInt(y)});
        x += static_cast<int64_t>(widthOf(ch)) + 1;
    }
    out.lastLineWidth = ClampToInt(x);
    return out;
}

OsdRect TextPlacement(const OsdTextLayout& layout, int fontHeight, int cx, int cy)
{
    int64_t n = layout.lineCount;
    int64_t x = static_cast<int64_t>(cx) - cx / 25 - layout.lastLineWidth;
    int64_t y = static_cast<int64_t>(4) * cy / 5 - (static_cast<int64_t>(fontHeight) - 10) * (n - 1);
    return {ClampToInt(x), ClampToInt(y), cx, ClampToInt(static_cast<int64_t>(fontHeight) * n)};
}

std::u16string EffectiveFace(const std::u16string& face)
{
    const std::u16string system = kSystemFace;
    if (face.size() != system.size())
        return face;
    for (size_t i = 0; i < face.size(); ++i) {
        char16_t c = face[i];
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
        if (c != system[i])
            return face;
    }
    return kSystemFaceReplacement;
}

int FontWeightFromSetting(bool readOk, uint32_t value)
{
    if (!readOk)
        return 0;
    if (value >= 455 && value <= 554)
        return 600;
    return static_cast<int>(value);
}

} // namespace osd
