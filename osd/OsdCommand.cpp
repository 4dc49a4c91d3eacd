// The display command record, checked as it arrives.
#include "osd/OsdCommand.h"

#include <cstring>

namespace osd {

bool ReadOsdCommand(const void* data, size_t size, tagOSDCOMMAND& out)
{
    if (data == nullptr || size != kCommandBytes)
        return false;
    std::memcpy(&out, data, kCommandBytes);
    // A sender that fills a field to the brim would otherwise leave it
    // unterminated, and every later reader would run past it.
    out.Text[kFieldChars - 1] = 0;
    out.FontFace[kFieldChars - 1] = 0;
    return true;
}

void SetOsdField(char16_t (&field)[kFieldChars], const std::u16string& s)
{
    size_t n = s.size() < kFieldChars - 1 ? s.size() : kFieldChars - 1;
    std::memset(field, 0, sizeof field);
    std::memcpy(field, s.data(), n * sizeof(char16_t));
}

std::u16string OsdFieldText(const char16_t (&field)[kFieldChars])
{
    size_t n = 0;
    while (n < kFieldChars && field[n] != 0)
        ++n;
    return std::u16string(field, n);
}

} // namespace osd
