#pragma once
// Fitting a line of text into the room it is shown in: a path loses folders
// from its middle before the text loses its end, so that what a message is
// about (the file) stays readable. Plain code without windows.h.
#include <cstddef>
#include <functional>
#include <string>

// Whether a text fits its room, as the control that shows it measures.
using TextFits = std::function<bool(const std::wstring&)>;

// The marker put where text was left out.
constexpr wchar_t kLeftOut[] = L"\u2026";

// path made short enough to fit: the drive (or \\server\share) and the first
// folder stay, and so does the file name; the folders between go from the
// first folder's side, so those nearest the file stay longest
// ("C:\Users\…\Macros\Jump.ini"). When that is not enough the first folder
// goes too, then the middle of the file name (its extension stays). The
// shortest form when even that does not fit.
std::wstring ShortenPathMiddle(const std::wstring& path, const TextFits& fits);

// Where the first absolute path lies in text ("C:\..." or "\\server\..."):
// up to a character no path holds, a line break or " \u2014 ", whichever comes
// first; trailing blanks and dots belong to the sentence. Length 0 for none.
struct tagTEXTSPAN {
    size_t At = 0;
    size_t Length = 0;
};
tagTEXTSPAN FindPathInText(const std::wstring& text);

// text as it fits: whole when it fits; otherwise with its path (path when
// text holds it, else the one FindPathInText finds) shortened in the middle;
// otherwise also cut at its end, marked with kLeftOut.
std::wstring FitStatusText(const std::wstring& text, const std::wstring& path, const TextFits& fits);
