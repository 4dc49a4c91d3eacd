#include "DTCfgDlg.h"

#include <cstring>

#include "ConfigIni.h"
#include "ConfigRecord.h"
#include "DataFolder.h"
#include "HookBinding.h"
#include "IniAccess.h"
#include "InputDlgConstants.h"
#include "MacroFiles.h"
#include "ResourceIds.h"
#include "SkinConstants.h"
#include "SkinFiles.h"
#include "SkinImages.h"

CDTCfgDlg::CDTCfgDlg(tagSTARTUPFOLDERS folders, IDriverHostLink* host)
    : CDialogBase(IDD_MAIN), m_folders(std::move(folders)), m_host(host)
{
    if (!m_host) {
        m_ownHost = std::make_unique<CWindowDriverHostLink>();
        m_host = m_ownHost.get();
    }
    m_icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CDTCfgDlg::~CDTCfgDlg()
{
    // Controls go before the window (member order), then the dialog itself.
    if (Hwnd())
        DestroyWindow();
}

std::wstring CDTCfgDlg::GetMainSkinText(int n)
{
    return ReadIniString(GetSkinIniPath(SKIN_MAIN), SKIN_SECTION_MAIN_STRING, std::to_wstring(n).c_str(), L"");
}

int CDTCfgDlg::OnCreate()
{
    if (m_folders.ProgramFolder.empty()) {
        wchar_t module[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, module, MAX_PATH);
        std::wstring path(module);
        SetProgramFolder(path.substr(0, path.find_last_of(L'\\') + 1));
    } else {
        SetProgramFolder(m_folders.ProgramFolder);
    }
    BuildMainWindow();
    BindCommands();
    NameFrameControls();
    UniqueRegion region = CreateRegionFromMask(m_mask.Get());
    // The window owns the region only once it has taken it; a refused region
    // is deleted with its owner here.
    if (region && SetWindowRgn(Hwnd(), region.Get(), TRUE))
        m_region = region.Release();
    return 0;
}

BOOL CDTCfgDlg::OnInitDialog()
{
    SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
    if (m_folders.DataFolder.empty()) {
        ResolveDataFolder();
        SetUpDataFolder();
    } else {
        SetDataFolder(m_folders.DataFolder);
        SetUpDataFolder();
    }
    BindHookLibrary();
    ScanMacroList();
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    ReadConfigIni(loaded);
    m_model.Load(loaded);
    ShowPage(PAGE_MAIN);
    RefreshControls();
    SetWindowTextW(Hwnd(), kMainWindowTitle);
    SetTimer(Hwnd(), TIMER_HOVER, TIMER_HOVER_MS, nullptr);
    return TRUE;
}

bool CDTCfgDlg::PreTranslateMessage(MSG* msg)
{
    // Swallowed for every child too, so no control can turn them into the
    // dialog manager's OK or cancel.
    if ((msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) && OnFrameKey(*msg))
        return true;
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN))
        return true;
    return CDialogBase::PreTranslateMessage(msg);
}

LRESULT CDTCfgDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Whatever a message edited shows in Apply, the marks and the status line.
    struct AfterMessage {
        CDTCfgDlg& Dlg;
        UINT Msg;
        ~AfterMessage() { Dlg.UpdateFeedback(Msg); }
    } after{*this, msg};
    LRESULT pageResult = 0;
    if (RoutePageMessage(msg, wParam, lParam, &pageResult))
        return pageResult;
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, lParam);
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(lParam);
        break;
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_CLOSE:
        // The task bar's close is the close button: nothing is applied, and
        // unapplied edits are asked about first.
        CloseWith(MODAL_CANCEL);
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(m_icon);
    case WM_CFG_PROFILE_CHANGED:
        DropQueued(msg);
        return OnProfileChanged();
    case WM_CFG_LIGHTING_CHANGED:
        DropQueued(msg);
        return OnLightingChanged();
    case WM_DESTROY:
        ReleasePages();
        break;
    default:
        break;
    }
    return CDialogBase::WindowProc(msg, wParam, lParam);
}

void CDTCfgDlg::ReleasePages()
{
    KillTimer(Hwnd(), TIMER_HOVER);
    m_keyPage.OnDestroy();
    m_macroPage.OnDestroy();
    m_groupPage.OnDestroy();
    m_lightingPage.OnDestroy();
    for (UniqueGpBitmap& background : m_backgrounds)
        background.reset();
}

void CDTCfgDlg::EndWith(INT_PTR result)
{
    if (m_end) {
        ReleasePages();
        m_end(result);
    }
    EndDialog(result);
}

int CDTCfgDlg::ApplyConfig()
{
    const tagAPPLYRESULT result = ApplyConfigChecked(m_model.Working(), m_model.Saved(), *m_host, ConfigIniPath());
    ShowApplyStatus(result);
    m_feedback.ApplyFailed = result.Failed;
    return result.Flags;
}

void CDTCfgDlg::DropQueued(UINT msg)
{
    // The handlers reload the record from the file, so one run after the
    // last message of a burst shows all of them; running once per message
    // would keep the user waiting behind every one.
    MSG queued;
    while (PeekMessageW(&queued, Hwnd(), msg, msg, PM_NOREMOVE))
        PeekMessageW(&queued, Hwnd(), msg, msg, PM_REMOVE);
}
