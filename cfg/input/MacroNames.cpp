// Which macro names are safe as file names, and a free one for a copy.
#include "input/MacroNames.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "input/InputConstants.h"
#include "model/DataFolder.h"
#include "model/ModelConstants.h"

// The name checks take no file access, so they also run in the native
// sanitizer build.

namespace {

bool IsReservedDeviceName(const std::wstring& name)
{
    // The platform maps these names to devices whatever extension follows,
    // and ignores spaces before the extension.
    std::wstring base = name.substr(0, name.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    for (wchar_t& c : base)
        c = static_cast<wchar_t>(std::towupper(c));
    static const wchar_t* const kFixed[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* r : kFixed) {
        if (base == r)
            return true;
    }
    if (base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0)) {
        wchar_t d = base[3];
        return (d >= L'0' && d <= L'9') || d == L'\x00B9' || d == L'\x00B2' || d == L'\x00B3';
    }
    return false;
}

bool IsTaken(const std::wstring& name, const std::vector<std::wstring>& taken)
{
    for (const std::wstring& t : taken) {
        if (SameMacroName(t, name))
            return true;
    }
    return false;
}

// Where a " (n)" that ends the name begins; the name's length when there is
// none, or when nothing would be left before it.
size_t NumberSuffixStart(const std::wstring& name)
{
    if (name.size() < 5 || name.back() != L')')
        return name.size();
    size_t open = name.size() - 2;
    while (open > 0 && std::iswdigit(name[open]))
        --open;
    if (open == name.size() - 2 || name[open] != L'(' || open < 2 || name[open - 1] != L' ')
        return name.size();
    return open - 1;
}

} // namespace

bool SameMacroName(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    }
    return true;
}

MacroNameCheck CheckMacroName(const std::wstring& name)
{
    if (name.empty())
        return MacroNameCheck::Empty;
    if (name.size() > kMacroNameMaxLength)
        return MacroNameCheck::TooLong;
    if (name == L"." || name == L"..")
        return MacroNameCheck::DotName;
    for (wchar_t c : name) {
        if (c == L'\\' || c == L'/')
            return MacroNameCheck::PathSeparator;
    }
    for (wchar_t c : name) {
        if (c == L':')
            return MacroNameCheck::Colon;
        if (c < 32 || std::wcschr(L"<>\"|?*", c) != nullptr)
            return MacroNameCheck::InvalidCharacter;
    }
    if (name.back() == L'.' || name.back() == L' ')
        return MacroNameCheck::TrailingDotOrSpace;
    if (name.front() == L' ')
        return MacroNameCheck::LeadingSpace;
    if (IsReservedDeviceName(name))
        return MacroNameCheck::ReservedDeviceName;
    const size_t pathLength = MacroFolder().size() + name.size() + std::wcslen(kMacroFileExtension);
    if (pathLength >= kMaxPathLength)
        return MacroNameCheck::TooLong;
    return MacroNameCheck::Ok;
}

std::wstring MacroFolder()
{
    return GetDataFolder() + kMacroFolderName;
}

std::wstring MacroNameRefusal(MacroNameCheck check)
{
    switch (check) {
    case MacroNameCheck::Ok:
        return std::wstring();
    case MacroNameCheck::Empty:
        return L"Type a name for the macro.";
    case MacroNameCheck::TooLong:
        return L"The name is too long for a macro file.";
    case MacroNameCheck::PathSeparator:
        return L"A macro name cannot contain \\ or /.";
    case MacroNameCheck::DotName:
        return L"\".\" and \"..\" cannot name a macro.";
    case MacroNameCheck::Colon:
        return L"A macro name cannot contain a colon.";
    case MacroNameCheck::InvalidCharacter:
        return L"A macro name cannot contain < > \" | ? * or tabs.";
    case MacroNameCheck::ReservedDeviceName:
        return L"Windows reserves this name (CON, NUL, COM1...).";
    case MacroNameCheck::TrailingDotOrSpace:
        return L"A macro name cannot end with a dot or a blank.";
    case MacroNameCheck::LeadingSpace:
        return L"A macro name cannot begin with a blank.";
    }
    return L"This name cannot be used for a macro.";
}

std::wstring MacroNameTakenText()
{
    return L"A macro with this name already exists.";
}

std::wstring FreeMacroName(const std::wstring& wanted, const std::vector<std::wstring>& taken)
{
    if (CheckMacroName(wanted) != MacroNameCheck::Ok)
        return std::wstring();
    if (!IsTaken(wanted, taken))
        return wanted;
    // A copy of "Jump (2)" is "Jump (3)", not "Jump (2) (2)".
    const std::wstring base = wanted.substr(0, NumberSuffixStart(wanted));
    for (int n = 2; n < 1000; ++n) {
        const std::wstring suffix = L" (" + std::to_wstring(n) + L")";
        std::wstring stem = base.substr(0, std::min(base.size(), kMacroNameMaxLength - suffix.size()));
        // A cut stem must not end in a blank: the reader trims it away.
        while (!stem.empty() && stem.back() == L' ')
            stem.pop_back();
        const std::wstring name = stem + suffix;
        if (CheckMacroName(name) == MacroNameCheck::Ok && !IsTaken(name, taken))
            return name;
    }
    return std::wstring();
}
