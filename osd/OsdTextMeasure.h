#pragma once
// Character extents of the text font, kept from one command to the next:
// a stream of level changes or the same few words draws with widths already
// measured instead of asking the font for every character again.
#include "winbase/GdiHandles.h"

#include <windows.h>

#include <map>
#include <string>
#include <utility>

class COsdTextMeasure {
public:
    COsdTextMeasure();
    // Forgets every width when the face or the weight changes; the heights
    // of one face share the cache.
    void Use(const std::wstring& face, int weight);
    int Width(char16_t ch, int height);
    // The font of that height, kept until another height is asked for: the
    // text is drawn with the font its last measurement made.
    HFONT Font(int height);

private:
    UniqueMemoryDC m_dc;
    std::wstring m_face;
    int m_weight = -1;
    int m_height = 0;
    UniqueFont m_font;
    std::map<std::pair<int, char16_t>, int> m_widths;
};
