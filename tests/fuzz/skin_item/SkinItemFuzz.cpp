// Skin item strings of any content through ParseSkinItem; each byte is one
// character. The record must come out the same whatever it held before, its
// text fields terminated inside the record, the name and caption the fields
// a plain split at the commas gives, and the rectangle what the C scanner
// reads where the numbers are small enough for it to be defined.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "skin/SkinItem.h"

namespace {

std::vector<std::wstring> SplitAtCommas(const std::wstring& text)
{
    std::vector<std::wstring> fields(1);
    for (wchar_t c : text) {
        if (c == L',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The field holds text cut to its size, then a terminator.
template <size_t N> void CheckField(const wchar_t (&field)[N], const std::wstring& text)
{
    const size_t n = std::min(text.size(), N - 1);
    FUZZ_CHECK(std::wmemcmp(field, text.data(), n) == 0);
    FUZZ_CHECK(field[n] == L'\0');
}

// The scanner's behaviour on a number too large for an int is undefined, so
// it serves as the reference only for text without long digit runs (and
// without NULs, where it would stop reading).
bool ScannerIsDefinedOn(const std::wstring& text)
{
    size_t run = 0;
    for (wchar_t c : text) {
        if (c == L'\0')
            return false;
        run = c >= L'0' && c <= L'9' ? run + 1 : 0;
        if (run > 9)
            return false;
    }
    return true;
}

int32_t WrappedSum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring value(data, data + size);

    tagSKINITEM item;
    std::memset(&item, 0xCC, sizeof item);
    FUZZ_CHECK(ParseSkinItem(value, &item) == 1);
    tagSKINITEM again = {};
    ParseSkinItem(value, &again);
    FUZZ_CHECK(std::memcmp(&item, &again, sizeof item) == 0);

    const size_t firstComma = value.find(L',');
    const std::wstring rest = firstComma == std::wstring::npos ? value : value.substr(firstComma + 1);
    CheckField(item.szName, firstComma == std::wstring::npos ? std::wstring() : value.substr(0, firstComma));

    const std::vector<std::wstring> fields = SplitAtCommas(rest);
    CheckField(item.szCaption, fields.size() >= 2 ? fields[fields.size() - 2] : std::wstring());

    FUZZ_CHECK(item.bChecked == (rest.find(L"TRUE") != std::wstring::npos ? 1 : 0));

    if (ScannerIsDefinedOn(rest)) {
        int n[4] = {0, 0, 0, 0};
        std::swscanf(rest.c_str(), L"%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3]);
        FUZZ_CHECK(item.rcItem.left == n[0]);
        FUZZ_CHECK(item.rcItem.top == n[1]);
        FUZZ_CHECK(item.rcItem.right == WrappedSum(n[0], n[2]));
        FUZZ_CHECK(item.rcItem.bottom == WrappedSum(n[1], n[3]));
    }
    return 0;
}
