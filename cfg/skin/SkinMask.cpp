// Outlines as runs of pixels and as the rectangles of a region.
#include "skin/SkinMask.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Pixels [x0, x1) of one row or one group of rows.
struct Span {
    int x0;
    int x1;
    bool operator==(const Span& other) const { return x0 == other.x0 && x1 == other.x1; }
};

class OutsideColour {
public:
    explicit OutsideColour(uint32_t colour)
        : m_blue(static_cast<uint8_t>(colour)), m_green(static_cast<uint8_t>(colour >> 8)),
          m_red(static_cast<uint8_t>(colour >> 16))
    {
    }
    bool Is(const uint8_t* px) const { return px[0] == m_blue && px[1] == m_green && px[2] == m_red; }

private:
    uint8_t m_blue;
    uint8_t m_green;
    uint8_t m_red;
};

bool HasPixels(const tagPIXELS32& image)
{
    return image.bits && image.width > 0 && image.height > 0;
}

const uint8_t* Row(const tagPIXELS32& image, int y)
{
    return image.bits + static_cast<ptrdiff_t>(y) * image.stride;
}

void RowSpans(const uint8_t* row, int width, const OutsideColour& outside, std::vector<Span>* spans)
{
    spans->clear();
    int x = 0;
    while (x < width) {
        while (x < width && outside.Is(row + 4 * x))
            ++x;
        if (x >= width)
            break;
        int x0 = x;
        while (x < width && !outside.Is(row + 4 * x))
            ++x;
        spans->push_back({x0, x});
    }
}

// Turns groups of rows, top to bottom, into rectangles: a group that starts
// where the band above ends and has the same spans extends that band
// instead of starting one.
class BandWriter {
public:
    BandWriter(std::vector<tagMASKRECT>* out, size_t maxRects) : m_out(out), m_max(maxRects) { m_out->clear(); }

    // False as soon as the outline needs more than maxRects rectangles.
    bool Add(int y0, int y1, const std::vector<Span>& spans)
    {
        if (m_open && y0 == m_y1 && spans == m_spans) {
            m_y1 = y1;
            return true;
        }
        Flush();
        m_spans = spans;
        m_y0 = y0;
        m_y1 = y1;
        m_open = true;
        return m_out->size() + m_spans.size() <= m_max;
    }
    void Finish() { Flush(); }

private:
    void Flush()
    {
        if (!m_open)
            return;
        for (const Span& s : m_spans)
            m_out->push_back({s.x0, m_y0, s.x1, m_y1});
        m_open = false;
    }

    std::vector<tagMASKRECT>* m_out;
    size_t m_max;
    std::vector<Span> m_spans;
    int m_y0 = 0;
    int m_y1 = 0;
    bool m_open = false;
};

bool ExactOutline(const tagPIXELS32& image, const OutsideColour& outside, size_t maxRects,
                  std::vector<tagMASKRECT>* out)
{
    BandWriter bands(out, maxRects);
    std::vector<Span> spans;
    for (int y = 0; y < image.height; ++y) {
        RowSpans(Row(image, y), image.width, outside, &spans);
        if (!bands.Add(y, y + 1, spans))
            return false;
    }
    bands.Finish();
    return true;
}

// Rows joined in groups of `group`: a pixel column is inside a group when
// it is inside in any of its rows, and gaps narrower than the group are
// closed; the group's band runs from its first to its last row that holds
// an inside pixel. Covers every inside pixel and stays within their
// bounding box.
bool CoarseOutline(const tagPIXELS32& image, const OutsideColour& outside, long long group, size_t maxRects,
                   std::vector<tagMASKRECT>* out)
{
    BandWriter bands(out, maxRects);
    std::vector<uint8_t> covered(static_cast<size_t>(image.width));
    std::vector<Span> spans;
    for (long long top = 0; top < image.height; top += group) {
        const int first = static_cast<int>(top);
        const int end = static_cast<int>(std::min<long long>(image.height, top + group));
        int y0 = end;
        int y1 = first;
        std::fill(covered.begin(), covered.end(), 0);
        for (int y = first; y < end; ++y) {
            const uint8_t* row = Row(image, y);
            bool any = false;
            for (int x = 0; x < image.width; ++x) {
                if (!outside.Is(row + 4 * x)) {
                    covered[x] = 1;
                    any = true;
                }
            }
            if (any) {
                y0 = std::min(y0, y);
                y1 = y + 1;
            }
        }
        spans.clear();
        int x = 0;
        while (x < image.width) {
            while (x < image.width && !covered[x])
                ++x;
            if (x >= image.width)
                break;
            int x0 = x;
            while (x < image.width && covered[x])
                ++x;
            if (!spans.empty() && x0 - spans.back().x1 < group)
                spans.back().x1 = x;
            else
                spans.push_back({x0, x});
        }
        if (!bands.Add(y0, y1, spans))
            return false;
    }
    bands.Finish();
    return true;
}

} // namespace

std::vector<tagMASKRUN> FindRunsExceptColor(const tagPIXELS32& image, uint32_t outside)
{
    std::vector<tagMASKRUN> runs;
    if (!HasPixels(image))
        return runs;
    const OutsideColour test(outside);
    std::vector<Span> spans;
    for (int y = 0; y < image.height; ++y) {
        RowSpans(Row(image, y), image.width, test, &spans);
        for (const Span& s : spans)
            runs.push_back({s.x0, s.x1, y});
    }
    return runs;
}

std::vector<tagMASKRECT> OutlineExceptColor(const tagPIXELS32& image, uint32_t outside, size_t maxRects)
{
    std::vector<tagMASKRECT> rects;
    if (!HasPixels(image))
        return rects;
    const OutsideColour test(outside);
    if (ExactOutline(image, test, maxRects, &rects))
        return rects;
    // Each step joins twice as many rows and closes gaps twice as wide. A
    // group as large as the image leaves one band of one span, the bounding
    // rectangle of the inside pixels: the last resort, taken whatever the
    // cap.
    const long long largest = std::max(image.width, image.height);
    for (long long group = 2;; group *= 2) {
        const bool last = group >= largest;
        if (CoarseOutline(image, test, group, last ? SIZE_MAX : maxRects, &rects) || last)
            return rects;
    }
}
