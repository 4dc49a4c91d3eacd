#pragma once
// The command record another program sends to the on-screen display with
// WM_COPYDATA. Its layout is a wire format: 1044 bytes, little-endian, no
// header, so the offsets are pinned below. Free of the platform headers.
#include <cstddef>
#include <cstdint>
#include <string>

// One display command: what to show, for how long, and how.
struct tagOSDCOMMAND {
    char16_t Text[256];     // text, or the picture name; empty hides
    int32_t Level;          // bar segments 0..32, -1 no bar; slider position for pictures
    int32_t TimeoutMs;      // 0 keeps the display until the next command
    int32_t Kind;           // 1 quit, 2 picture with slider, else text and bar
    uint32_t Color;         // 0x00BBGGRR
    int32_t FontHeight;     // pixels; also sets the line spacing
    char16_t FontFace[256]; // face name of the text font
};

static_assert(sizeof(char16_t) == 2);
static_assert(offsetof(tagOSDCOMMAND, Text) == 0);
static_assert(offsetof(tagOSDCOMMAND, Level) == 512);
static_assert(offsetof(tagOSDCOMMAND, TimeoutMs) == 516);
static_assert(offsetof(tagOSDCOMMAND, Kind) == 520);
static_assert(offsetof(tagOSDCOMMAND, Color) == 524);
static_assert(offsetof(tagOSDCOMMAND, FontHeight) == 528);
static_assert(offsetof(tagOSDCOMMAND, FontFace) == 532);
static_assert(sizeof(tagOSDCOMMAND) == 1044);

namespace osd {

inline constexpr size_t kCommandBytes = sizeof(tagOSDCOMMAND);
inline constexpr size_t kFieldChars = 256;

// Reads a record from the bytes of a message. Only exactly kCommandBytes are
// a record; anything else gives false and leaves out untouched. The strings
// are cut to 255 characters so that they always end within their field.
bool ReadOsdCommand(const void* data, size_t size, tagOSDCOMMAND& out);

// Copies s into a string field, cut to 255 characters and terminated.
void SetOsdField(char16_t (&field)[kFieldChars], const std::u16string& s);

// The field's text up to its terminator (at most 256 characters).
std::u16string OsdFieldText(const char16_t (&field)[kFieldChars]);

} // namespace osd
