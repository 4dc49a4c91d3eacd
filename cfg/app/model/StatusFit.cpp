// Fitting a status text with a path into its line.
#include "app/model/StatusFit.h"

#include <cwchar>
#include <vector>

namespace {

struct tagPATHPARTS {
    std::wstring Root; // "C:\", "\\server\share\" or empty, with its separator
    std::vector<std::wstring> Folders;
    std::wstring Name;
    bool TrailingSeparator = false;
};

bool IsLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool IsDriveRoot(const std::wstring& s, size_t at)
{
    return at + 2 < s.size() && IsLetter(s[at]) && s[at + 1] == L':' && s[at + 2] == L'\\';
}

tagPATHPARTS SplitPath(const std::wstring& path)
{
    tagPATHPARTS parts;
    size_t at = 0;
    if (IsDriveRoot(path, 0)) {
        at = 3;
    } else if (path.compare(0, 2, L"\\\\") == 0) {
        // A share's server and name are where the file is; they stay.
        const size_t server = path.find(L'\\', 2);
        const size_t share = server == std::wstring::npos ? server : path.find(L'\\', server + 1);
        at = share == std::wstring::npos ? path.size() : share + 1;
    }
    parts.Root = path.substr(0, at);
    std::vector<std::wstring> names;
    while (at < path.size()) {
        size_t end = path.find(L'\\', at);
        if (end == std::wstring::npos)
            end = path.size();
        names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    parts.TrailingSeparator = path.size() > parts.Root.size() && path.back() == L'\\';
    if (!names.empty()) {
        parts.Name = names.back();
        names.pop_back();
    }
    parts.Folders = std::move(names);
    return parts;
}

std::wstring JoinPath(const tagPATHPARTS& p, size_t firstKept, size_t tailKept, bool markLeftOut)
{
    std::wstring text = p.Root;
    for (size_t i = 0; i < firstKept && i < p.Folders.size(); ++i)
        text += p.Folders[i] + L"\\";
    if (markLeftOut)
        text += std::wstring(kLeftOut) + L"\\";
    for (size_t i = p.Folders.size() - tailKept; i < p.Folders.size(); ++i)
        text += p.Folders[i] + L"\\";
    text += p.Name;
    if (p.TrailingSeparator)
        text += L"\\";
    return text;
}

// A file name without its middle, keep characters of its stem left; the
// extension stays whole.
std::wstring NameWithoutMiddle(const std::wstring& name, size_t keep)
{
    const size_t dot = name.rfind(L'.');
    const size_t stemLength = dot == std::wstring::npos || dot == 0 ? name.size() : dot;
    const std::wstring stem = name.substr(0, stemLength);
    const std::wstring extension = name.substr(stemLength);
    const size_t front = (keep + 1) / 2;
    const size_t back = keep / 2;
    return stem.substr(0, front) + kLeftOut + stem.substr(stem.size() - back) + extension;
}

} // namespace

std::wstring ShortenPathMiddle(const std::wstring& path, const TextFits& fits)
{
    if (fits(path))
        return path;
    tagPATHPARTS p = SplitPath(path);
    const size_t n = p.Folders.size();
    std::wstring shortest = path;
    // The first folder stays while the ones after it go, nearest it first.
    if (n >= 2) {
        for (size_t tail = n - 2;; --tail) {
            shortest = JoinPath(p, 1, tail, true);
            if (fits(shortest))
                return shortest;
            if (tail == 0)
                break;
        }
    }
    if (n >= 1) {
        shortest = JoinPath(p, 0, 0, true);
        if (fits(shortest))
            return shortest;
    }
    const std::wstring name = p.Name;
    const size_t dot = name.rfind(L'.');
    const size_t stem = dot == std::wstring::npos || dot == 0 ? name.size() : dot;
    for (size_t keep = stem; keep-- > 0;) {
        p.Name = NameWithoutMiddle(name, keep);
        shortest = JoinPath(p, 0, 0, n >= 1);
        if (fits(shortest))
            return shortest;
    }
    return shortest;
}

tagTEXTSPAN FindPathInText(const std::wstring& text)
{
    size_t at = std::wstring::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        // A drive letter that ends a word ("ABC:\") is no drive.
        const bool wordStart = i == 0 || !(IsLetter(text[i - 1]) || (text[i - 1] >= L'0' && text[i - 1] <= L'9'));
        if ((wordStart && IsDriveRoot(text, i)) || text.compare(i, 2, L"\\\\") == 0) {
            at = i;
            break;
        }
    }
    if (at == std::wstring::npos)
        return {};
    size_t end = at + 2;
    while (end < text.size()) {
        const wchar_t c = text[end];
        if (wcschr(L":*?\"<>|\r\n", c) || text.compare(end, 3, L" \u2014 ") == 0)
            break;
        ++end;
    }
    while (end > at && (text[end - 1] == L' ' || text[end - 1] == L'.'))
        --end;
    return {at, end - at};
}

std::wstring FitStatusText(const std::wstring& text, const std::wstring& path, const TextFits& fits)
{
    // Every edit clears the line: that costs no measuring.
    if (text.empty() || fits(text))
        return text;
    tagTEXTSPAN span;
    const size_t given = path.empty() ? std::wstring::npos : text.find(path);
    if (given != std::wstring::npos)
        span = {given, path.size()};
    else
        span = FindPathInText(text);
    std::wstring shown = text;
    if (span.Length) {
        const std::wstring before = text.substr(0, span.At);
        const std::wstring after = text.substr(span.At + span.Length);
        const std::wstring shortPath = ShortenPathMiddle(
            text.substr(span.At, span.Length), [&](const std::wstring& p) { return fits(before + p + after); });
        shown = before + shortPath + after;
        if (fits(shown))
            return shown;
    }
    // The longest beginning that fits with the mark.
    size_t low = 0;
    size_t high = shown.size();
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (fits(shown.substr(0, mid) + kLeftOut))
            low = mid;
        else
            high = mid - 1;
    }
    return shown.substr(0, low) + kLeftOut;
}
