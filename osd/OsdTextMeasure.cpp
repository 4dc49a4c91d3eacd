// Character widths and the font, kept from one command to the next.
#include "osd/OsdTextMeasure.h"

namespace {

// Grey anti-aliasing, not sub-pixel colours: the overlay reads the grey as
// how much of each pixel the letters cover.
UniqueFont MakeTextFont(int height, int weight, const std::wstring& face)
{
    return UniqueFont(CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face.c_str()));
}

// Bounds the cache for a sender that cycles through every character.
constexpr size_t kMaxCachedWidths = 8192;

} // namespace

COsdTextMeasure::COsdTextMeasure() : m_dc(CreateCompatibleDC(nullptr)) {}

void COsdTextMeasure::Use(const std::wstring& face, int weight)
{
    if (face == m_face && weight == m_weight)
        return;
    m_face = face;
    m_weight = weight;
    m_font.Reset();
    m_widths.clear();
}

int COsdTextMeasure::Width(char16_t ch, int height)
{
    const auto key = std::make_pair(height, ch);
    const auto found = m_widths.find(key);
    if (found != m_widths.end())
        return found->second;
    if (m_widths.size() >= kMaxCachedWidths)
        m_widths.clear();
    ScopedSelect sel(m_dc.Get(), Font(height));
    wchar_t c = ch;
    SIZE size = {};
    GetTextExtentPoint32W(m_dc.Get(), &c, 1, &size);
    return m_widths[key] = static_cast<int>(size.cx);
}

HFONT COsdTextMeasure::Font(int height)
{
    if (!m_font || height != m_height) {
        m_font = MakeTextFont(height, m_weight, m_face);
        m_height = height;
    }
    return m_font.Get();
}
