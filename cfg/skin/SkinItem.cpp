// One item line of a skin file, parsed.
#include "skin/SkinItem.h"

#include <cstdint>
#include <cwchar>
#include <cwctype>

namespace {

// Copies text into a fixed field, cutting it to the field and terminating
// it, so an overlong value can never run past the record.
template <size_t N> void CopyField(wchar_t (&field)[N], const std::wstring& text)
{
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    wmemcpy(field, text.data(), n);
    field[n] = L'\0';
}

// Reads up to `count` integers in the form "%d,%d,..." from the start of
// text, as the C scanner would: blanks before a number are skipped, each
// number has an optional sign and at least one digit, the commas between
// must follow immediately, and reading stops at the first mismatch. A number
// too large for 32 bits wraps. Returns how many were read.
int ReadLeadingInts(const std::wstring& text, int32_t* out, int count)
{
    size_t pos = 0;
    int read = 0;
    while (read < count) {
        if (read > 0) {
            if (pos >= text.size() || text[pos] != L',')
                break;
            ++pos;
        }
        while (pos < text.size() && std::iswspace(text[pos]))
            ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-'))
            negative = text[pos++] == L'-';
        size_t digits = pos;
        uint32_t value = 0;
        while (pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9')
            value = value * 10u + static_cast<uint32_t>(text[pos++] - L'0');
        if (pos == digits)
            break;
        out[read++] = static_cast<int32_t>(negative ? 0u - value : value);
    }
    return read;
}

} // namespace

int ParseSkinItem(const std::wstring& value, tagSKINITEM* item)
{
    *item = tagSKINITEM{};
    size_t firstComma = value.find(L',');
    std::wstring name = firstComma == std::wstring::npos ? std::wstring() : value.substr(0, firstComma);
    std::wstring rest = firstComma == std::wstring::npos ? value : value.substr(firstComma + 1);
    CopyField(item->szName, name);

    int32_t numbers[4] = {0, 0, 0, 0};
    ReadLeadingInts(rest, numbers, 4);
    item->rcItem.left = numbers[0];
    item->rcItem.top = numbers[1];
    // Unsigned sums: a huge width wraps instead of being undefined.
    item->rcItem.right = static_cast<int32_t>(static_cast<uint32_t>(numbers[0]) + static_cast<uint32_t>(numbers[2]));
    item->rcItem.bottom = static_cast<int32_t>(static_cast<uint32_t>(numbers[1]) + static_cast<uint32_t>(numbers[3]));

    item->bChecked = rest.find(SKIN_CHECKED_WORD) != std::wstring::npos ? 1 : 0;

    size_t lastComma = rest.rfind(L',');
    std::wstring head = lastComma == std::wstring::npos ? std::wstring() : rest.substr(0, lastComma);
    size_t captionComma = head.rfind(L',');
    CopyField(item->szCaption, captionComma == std::wstring::npos ? head : head.substr(captionComma + 1));
    return 1;
}
