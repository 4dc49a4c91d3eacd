#pragma once
// The command line of the command sender, turned into one display command.
// Free of the platform headers so that it can be tested on its own.
#include "osd/OsdCommand.h"

#include <string>
#include <vector>

namespace osdsend {

enum class Action { Send, Help, Error };

struct ParsedArgs {
    Action action = Action::Error;
    tagOSDCOMMAND command{};
    std::string error;   // for Action::Error: what was wrong, in one line
    std::string warning; // for Action::Send: what is sent but will not show as asked, or empty
};

// Defaults of a text command when an option is not given.
inline constexpr int32_t kDefaultTimeoutMs = 2000;
inline constexpr int32_t kDefaultFontHeight = 48;
inline constexpr char16_t kDefaultFace[] = u"Arial";
inline constexpr uint32_t kDefaultColor = 0x00FFFFFF;

// args are the arguments after the program name.
ParsedArgs ParseArgs(const std::vector<std::u16string>& args);

// The text printed for --help.
const char* UsageText();

} // namespace osdsend
