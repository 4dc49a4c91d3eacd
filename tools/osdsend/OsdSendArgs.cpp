// The command sender's command line, turned into one display command.
#include "tools/osdsend/OsdSendArgs.h"

#include "osd/OsdConstants.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

namespace osdsend {

namespace {

std::string Narrow(const std::u16string& s)
{
    std::string out;
    for (char16_t c : s)
        out += (c < 0x80) ? static_cast<char>(c) : '?';
    return out;
}

// A whole decimal number that fits an int32, with an optional sign.
std::optional<int32_t> ParseInt(const std::u16string& s)
{
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    if (i == s.size())
        return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return std::nullopt;
        v = v * 10 + (s[i] - u'0');
        if (v > static_cast<int64_t>(INT32_MAX) + 1)
            return std::nullopt;
    }
    v = negative ? -v : v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

// RRGGBB (optionally with a leading '#') as the record's 0x00BBGGRR.
std::optional<uint32_t> ParseColor(const std::u16string& s)
{
    std::u16string hex = (!s.empty() && s[0] == u'#') ? s.substr(1) : s;
    if (hex.size() != 6)
        return std::nullopt;
    uint32_t rgb = 0;
    for (char16_t c : hex) {
        uint32_t d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            return std::nullopt;
        rgb = rgb << 4 | d;
    }
    uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    return b << 16 | g << 8 | r;
}

// "\n" stands for a line break and "\\" for a backslash, so that a shell
// can pass a text of several lines.
std::u16string Unescape(const std::u16string& s)
{
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size() && (s[i + 1] == u'n' || s[i + 1] == u'\\')) {
            out += s[i + 1] == u'n' ? u'\n' : u'\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

ParsedArgs Fail(const std::string& message)
{
    ParsedArgs r;
    r.action = Action::Error;
    r.error = message;
    return r;
}

} // namespace

ParsedArgs ParseArgs(const std::vector<std::u16string>& args)
{
    std::optional<std::u16string> text, face, picture;
    int32_t level = osd::kLevelNoBar, timeout = kDefaultTimeoutMs, height = kDefaultFontHeight;
    std::optional<int32_t> kind;
    uint32_t color = kDefaultColor;
    bool quit = false;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::u16string& a = args[i];
        if (a == u"--help" || a == u"-h" || a == u"/?") {
            ParsedArgs r;
            r.action = Action::Help;
            return r;
        }
        if (a == u"--quit") {
            quit = true;
            continue;
        }
        const bool takesValue = a == u"--level" || a == u"--timeout" || a == u"--kind" || a == u"--color" ||
                                a == u"--height" || a == u"--face" || a == u"--picture";
        if (takesValue) {
            if (i + 1 >= args.size())
                return Fail(Narrow(a) + " needs a value");
            const std::u16string& v = args[++i];
            if (a == u"--face") {
                face = v;
            } else if (a == u"--picture") {
                picture = v;
            } else if (a == u"--color") {
                auto c = ParseColor(v);
                if (!c)
                    return Fail("--color wants RRGGBB in hexadecimal, not '" + Narrow(v) + "'");
                color = *c;
            } else {
                auto n = ParseInt(v);
                if (!n)
                    return Fail(Narrow(a) + " wants a whole number, not '" + Narrow(v) + "'");
                if (a == u"--level")
                    level = *n;
                else if (a == u"--kind")
                    kind = *n;
                else if (a == u"--height")
                    height = *n;
                else if (*n < 0)
                    return Fail("--timeout must be 0 or more milliseconds");
                else
                    timeout = *n;
            }
            continue;
        }
        if (a.size() > 1 && a[0] == u'-' && a[1] == u'-')
            return Fail("unknown option " + Narrow(a));
        if (text)
            return Fail("more than one text given (quote a text with spaces)");
        text = Unescape(a);
    }

    if (quit && (text || picture))
        return Fail("--quit takes no text or picture");
    if (picture && text)
        return Fail("--picture shows a picture, not a text");
    if (!quit && !picture && !text)
        return Fail("no text given (an empty text \"\" hides the display)");
    const std::u16string& shown = picture ? *picture : text ? *text : std::u16string();
    const std::u16string fontFace = face ? *face : std::u16string(kDefaultFace);
    if (shown.size() >= osd::kFieldChars)
        return Fail("the text is longer than 255 characters");
    if (fontFace.size() >= osd::kFieldChars)
        return Fail("the font face is longer than 255 characters");

    const int32_t sentKind = quit ? osd::kKindQuit : picture ? osd::kKindPicture : kind.value_or(0);
    // The display draws only the pictures it has; any other name would show
    // an empty window while the sender reports success.
    if (sentKind == osd::kKindPicture && !shown.empty() && shown != osd::kGammaCurveName &&
        shown != osd::kColorTemperatureName)
        return Fail("unknown picture '" + Narrow(shown) +
                    "' (the display knows \"Gamma Curve\" and \"Color Temperature\")");

    ParsedArgs r;
    r.action = Action::Send;
    // -1 asks for no bar with a text; every other level outside 0..32 is
    // shown as 32 by the display, which is worth a word but still a command.
    const bool noBar = sentKind != osd::kKindPicture && level == osd::kLevelNoBar;
    if (!quit && !noBar && (level < 0 || level > osd::kSegmentCount))
        r.warning = "level " + std::to_string(level) + " is outside 0..32 and shows as 32";
    tagOSDCOMMAND& c = r.command;
    osd::SetOsdField(c.Text, shown);
    osd::SetOsdField(c.FontFace, fontFace);
    c.Level = level;
    c.TimeoutMs = timeout;
    c.Color = color;
    c.FontHeight = height;
    c.Kind = sentKind;
    return r;
}

const char* UsageText()
{
    return "Usage: OsdSend [options] TEXT\n"
           "       OsdSend --picture NAME [--level POSITION] [--timeout MS]\n"
           "       OsdSend --quit\n"
           "Sends one command to the running on-screen display.\n"
           "\n"
           "  TEXT             the text to show; \\n starts a new line, \"\" hides the display,\n"
           "                   \" \" shows the bar alone\n"
           "  --level N        bar segments to light, 0..32; -1 (the default) shows no bar\n"
           "  --timeout MS     how long the display stays (default 2000; 0 = until the next command)\n"
           "  --color RRGGBB   colour of text and bar in hexadecimal (default FFFFFF)\n"
           "  --height PX      font height in pixels (default 48)\n"
           "  --face NAME      font face (default Arial)\n"
           "  --kind N         command kind to send (default 0, text and bar)\n"
           "  --picture NAME   show the picture \"Gamma Curve\" or \"Color Temperature\" with the\n"
           "                   slider at --level (0..32)\n"
           "  --quit           end the on-screen display\n"
           "  --help           show this text\n"
           "\n"
           "A level outside 0..32 is sent with a warning and shows as 32.\n"
           "\n"
           "Exit codes: 0 sent, 1 no on-screen display running or it did not answer,\n"
           "2 bad arguments (also an unknown picture name).\n";
}

} // namespace osdsend
