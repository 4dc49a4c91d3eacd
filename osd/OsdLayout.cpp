// Where the overlays go and what shape they take.
#include "osd/OsdLayout.h"

#include "osd/OsdConstants.h"

#include <algorithm>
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
        const int width = widthOf(ch);
        out.glyphs.push_back({ch, ClampToInt(originX + x), ClampToInt(y), width});
        x += static_cast<int64_t>(width) + 1;
        out.widestLineWidth = std::max(out.widestLineWidth, ClampToInt(x));
    }
    out.lastLineWidth = ClampToInt(x);
    return out;
}

OsdRect TextPlacement(const OsdTextLayout& layout, int fontHeight, int cx, int cy)
{
    int64_t n = layout.lineCount;
    int64_t x = static_cast<int64_t>(cx) - cx / 25 - layout.lastLineWidth;
    x = std::min(x, static_cast<int64_t>(cx) - cx / 33 - layout.widestLineWidth);
    int64_t y = static_cast<int64_t>(4) * cy / 5 - (static_cast<int64_t>(fontHeight) - 10) * (n - 1);
    return {ClampToInt(x), ClampToInt(y), cx, ClampToInt(static_cast<int64_t>(fontHeight) * n)};
}

std::vector<OsdGlyph> VisibleGlyphs(const OsdTextLayout& layout, const OsdRect& placement, int fontHeight, int cx,
                                    int cy)
{
    std::vector<OsdGlyph> out;
    const int64_t inkHeight = fontHeight < 0 ? -static_cast<int64_t>(fontHeight) : fontHeight;
    // What shows is the part of the window that lies on the screen.
    const int64_t left = std::max<int64_t>(0, -static_cast<int64_t>(placement.x));
    const int64_t top = std::max<int64_t>(0, -static_cast<int64_t>(placement.y));
    const int64_t right = std::min<int64_t>(placement.width, static_cast<int64_t>(cx) - placement.x);
    const int64_t bottom = std::min<int64_t>(placement.height, static_cast<int64_t>(cy) - placement.y);
    for (const auto& g : layout.glyphs) {
        const int64_t gx = g.x, gy = g.y;
        if (gx + g.width > left && gx < right && gy + inkHeight > top && gy < bottom)
            out.push_back(g);
    }
    return out;
}

int TextAreaWidth(int cx)
{
    return cx - cx / 25;
}

int BoundFontHeight(int32_t requested, int cy)
{
    const int64_t limit = std::max(cy / 5, 1);
    const int64_t h = requested;
    return static_cast<int>(std::clamp<int64_t>(h, -limit, limit));
}

namespace {

std::vector<std::u16string> SplitLines(const std::u16string& text)
{
    std::vector<std::u16string> lines(1);
    for (char16_t ch : text) {
        if (ch == u'\r')
            continue;
        if (ch == u'\n')
            lines.emplace_back();
        else
            lines.back() += ch;
    }
    return lines;
}

// Widths add up as the layout places characters: extent + 1 each.
int64_t LineWidth(const std::u16string& line, int height, const OsdWidthAt& widthOf)
{
    int64_t w = 0;
    for (char16_t ch : line)
        w += static_cast<int64_t>(widthOf(ch, height)) + 1;
    return w;
}

bool LinesFitAcross(const std::vector<std::u16string>& lines, int height, int64_t area, const OsdWidthAt& widthOf)
{
    for (const auto& line : lines) {
        if (LineWidth(line, height, widthOf) > area)
            return false;
    }
    return true;
}

// The line as long as fits the area with the ellipsis after it.
std::u16string CutWithEllipsis(const std::u16string& line, int height, int64_t area, const OsdWidthAt& widthOf)
{
    const std::u16string ellipsis = kTextEllipsis;
    int64_t w = LineWidth(ellipsis, height, widthOf);
    size_t keep = 0;
    while (keep < line.size()) {
        const int64_t next = static_cast<int64_t>(widthOf(line[keep], height)) + 1;
        if (w + next > area)
            break;
        w += next;
        ++keep;
    }
    return line.substr(0, keep) + ellipsis;
}

} // namespace

OsdTextFit FitText(const std::u16string& text, int32_t fontHeight, int cx, int cy, const OsdWidthAt& widthOf)
{
    OsdTextFit fit;
    fit.fontHeight = BoundFontHeight(fontHeight, cy);
    fit.text = text;
    // A height of 0 or less draws nothing the window can show (its height
    // follows the font's): there is nothing to fit.
    if (fit.fontHeight <= 0)
        return fit;
    const std::vector<std::u16string> lines = SplitLines(text);
    const int64_t area = TextAreaWidth(cx);
    const int floor = std::min(fit.fontHeight, kMinFitFontHeight);
    // Every extra line raises the top by one line spacing (height - 10).
    int high = fit.fontHeight;
    if (lines.size() > 1) {
        const int64_t above = static_cast<int64_t>(4) * cy / 5 / static_cast<int64_t>(lines.size() - 1) + 10;
        high = static_cast<int>(std::clamp<int64_t>(above, floor, high));
    }
    if (LinesFitAcross(lines, high, area, widthOf)) {
        fit.fontHeight = high;
        return fit;
    }
    // Text grows with its height: the largest height that fits lies between
    // the floor and the first height that did not.
    int low = floor;
    if (!LinesFitAcross(lines, low, area, widthOf)) {
        fit.fontHeight = low;
        fit.text.clear();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i)
                fit.text += u'\n';
            const bool wide = LineWidth(lines[i], low, widthOf) > area;
            fit.text += wide ? CutWithEllipsis(lines[i], low, area, widthOf) : lines[i];
            fit.cut = fit.cut || wide;
        }
        return fit;
    }
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (LinesFitAcross(lines, mid, area, widthOf))
            low = mid;
        else
            high = mid;
    }
    fit.fontHeight = low;
    return fit;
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
