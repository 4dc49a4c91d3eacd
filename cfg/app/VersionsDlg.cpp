// The Versions dialog: the kept versions, newest first, with what each would change.
#include "app/VersionsDlg.h"

#include <algorithm>
#include <cwchar>

#include "model/ConfigDamage.h"
#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/FileInPlace.h"
#include "model/FileReplace.h"
#include "model/FileVersions.h"
#include "winbase/GdiHandles.h"
#include "input/MacroFiles.h"
#include "model/ModelConstants.h"
#include "res/ResourceIds.h"
#include "app/model/FeedbackText.h"

namespace {

std::wstring TimeText(const SYSTEMTIME& t)
{
    wchar_t text[32];
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return text;
}

} // namespace

tagCONFIGDATA ReadConfigVersion(const std::wstring& path)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    ReadConfigIni(cfg, path);
    SanitizeConfigData(cfg, cfg);
    return cfg;
}

std::vector<tagVERSIONLINE> CollectVersions(const tagCONFIGDATA& now, const std::wstring& profileWord)
{
    std::vector<tagVERSIONLINE> lines;
    const std::wstring configFolder = ConfigVersionFolder(ConfigIniPath());
    for (const std::wstring& name : ListVersions(configFolder, kConfigFileName)) {
        tagVERSIONLINE line;
        SYSTEMTIME t{};
        ParseVersionName(kConfigFileName, name, &line.Order, &t);
        line.Path = configFolder + name;
        line.Text = TimeText(t) + L"   Settings: ";
        if (CheckConfigFile(line.Path) != ConfigFileState::Whole)
            line.Text += L"(incomplete) ";
        line.Text += DescribeDifferences(ReadConfigVersion(line.Path), now, profileWord);
        lines.push_back(std::move(line));
    }
    const std::wstring macroFolder = MacroVersionFolder();
    for (const std::wstring& name : FolderFileNames(macroFolder)) {
        const std::wstring file = VersionedFileName(name);
        if (file.size() < 5)
            continue;
        tagVERSIONLINE line;
        SYSTEMTIME t{};
        ParseVersionName(file, name, &line.Order, &t);
        line.Macro = true;
        line.Path = macroFolder + name;
        line.MacroName = file.substr(0, file.size() - 4);
        line.Text = TimeText(t) + L"   Macro \"" + line.MacroName + L"\"" +
                    (MacroFileExists(line.MacroName) ? L"" : L" (deleted)");
        lines.push_back(std::move(line));
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const tagVERSIONLINE& a, const tagVERSIONLINE& b) { return a.Order > b.Order; });
    return lines;
}

std::wstring RestoreMacroVersion(const tagVERSIONLINE& line)
{
    const std::wstring target = MacroFilePath(line.MacroName);
    if (target.empty())
        return L"the name \"" + line.MacroName + L"\" cannot be a macro's";
    std::string bytes;
    if (!ReadWholeFile(line.Path, &bytes))
        return L"could not read " + line.Path;
    CreateDirectoryW(MacroFolder().c_str(), nullptr);
    NoteVersionError(KeepVersion(target, MacroVersionFolder()));
    const std::wstring error = ReplaceFileContent(target, bytes);
    ScanMacroList();
    return error;
}

CVersionsDlg::CVersionsDlg(HWND owner, std::vector<std::wstring> lines, std::wstring hint)
    : CDialogBase(IDD_VERSIONS), m_owner(owner), m_lines(std::move(lines)), m_hint(std::move(hint))
{
}

BOOL CVersionsDlg::OnInitDialog()
{
    SetDlgItemTextW(Hwnd(), IDC_VERSION_HINT, m_hint.c_str());
    if (!m_title.empty())
        SetWindowTextW(Hwnd(), m_title.c_str());
    if (!m_ok.empty())
        SetDlgItemTextW(Hwnd(), IDOK, m_ok.c_str());
    HWND list = GetDlgItem(Hwnd(), IDC_VERSION_LIST);
    int widest = 0;
    {
        ScopedWindowDC dc(list);
        ScopedSelect font(dc.DC(), reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
        for (const std::wstring& line : m_lines) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
            SIZE size{};
            GetTextExtentPoint32W(dc.DC(), line.c_str(), static_cast<int>(line.size()), &size);
            widest = std::max(widest, static_cast<int>(size.cx) + 8);
        }
    }
    // A long list of differences scrolls sideways rather than being cut.
    SendMessageW(list, LB_SETHORIZONTALEXTENT, widest, 0);
    if (!m_lines.empty())
        SendMessageW(list, LB_SETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(Hwnd(), IDOK), !m_lines.empty());
    SetFocus(list);
    return FALSE;
}

bool CVersionsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_VERSION_LIST && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return true;
    }
    return CDialogBase::OnCommand(wParam, lParam);
}

void CVersionsDlg::OnOK()
{
    const LRESULT chosen = SendDlgItemMessageW(Hwnd(), IDC_VERSION_LIST, LB_GETCURSEL, 0, 0);
    if (chosen == LB_ERR)
        return;
    m_chosen = static_cast<int>(chosen);
    EndDialog(MODAL_OK);
}
