// The start's look at config.ini: a cut or unreadable file is said and its newest whole version offered.
#include "app/StartCheck.h"

#include <cwchar>

#include "model/ConfigDamage.h"
#include "model/ConfigIni.h"
#include "model/FileVersions.h"
#include "model/ModelConstants.h"
#include "skin/WarningDlg.h"

namespace {

std::wstring VersionTime(const std::wstring& versionPath)
{
    const std::wstring name = versionPath.substr(versionPath.find_last_of(L'\\') + 1);
    SYSTEMTIME t{};
    if (!ParseVersionName(kConfigFileName, name, nullptr, &t))
        return name;
    wchar_t text[32];
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return text;
}

} // namespace

std::wstring CheckConfigAtStart(HWND owner)
{
    const std::wstring file = ConfigIniPath();
    const ConfigFileState state = CheckConfigFileForReading(file);
    if (state == ConfigFileState::Whole || state == ConfigFileState::Missing)
        return std::wstring();
    const std::wstring what =
        state == ConfigFileState::Unreadable ? L"config.ini cannot be read" : L"config.ini is damaged (cut short)";
    const std::wstring version = NewestWholeConfigVersion(ConfigVersionFolder(file));
    if (version.empty())
        return what + L" and no whole earlier version is kept; what it lacks shows the defaults";
    const std::wstring when = VersionTime(version);
    CWarningDlg question(owner, what + L". Load the version of " + when + L"?", TRUE);
    if (question.DoModal() != MODAL_OK)
        return what + L"; what it lacks shows the defaults (earlier versions are in Backups\\)";
    const std::wstring error = RestoreConfigVersion(file, version);
    if (!error.empty())
        return L"Could not load the version of " + when + L": " + error;
    return L"Loaded the version of " + when +
           L" in place of the damaged config.ini (kept as Backups\\damaged config.ini)";
}
