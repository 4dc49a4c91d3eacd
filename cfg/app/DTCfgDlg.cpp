// The main window's start-up order, its parts and the messages it routes to them.
#include "app/DTCfgDlg.h"

#include "model/ConfigIni.h"
#include "model/ConfigRecord.h"
#include "model/DataFolder.h"
#include "input/HookBinding.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "res/ResourceIds.h"
#include "skin/SkinImages.h"
#include "app/StartCheck.h"

namespace {

// The driver host link given, or the real one, made into own.
IDriverHostLink& LinkOrOwn(IDriverHostLink* given, std::unique_ptr<IDriverHostLink>& own)
{
    if (given)
        return *given;
    own = std::make_unique<CWindowDriverHostLink>();
    return *own;
}

} // namespace

CDTCfgDlg::CDTCfgDlg(EditModel& model, tagSTARTUPFOLDERS folders, IDriverHostLink* host)
    : CDialogBase(IDD_MAIN), m_folders(std::move(folders)), m_host(LinkOrOwn(host, m_ownHost)), m_model(model)
{
    m_icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    StartMainSkinLoad();
}

CDTCfgDlg::~CDTCfgDlg()
{
    // Controls go before the window (member order), then the dialog itself.
    if (Hwnd())
        DestroyWindow();
}

int CDTCfgDlg::OnCreate()
{
    UniqueRegion region = BuildMainWindow();
    // A window no one could see or close is not opened at all; the owner
    // says why.
    if (m_skinUnusable)
        return -1;
    m_commands.BindFrame(m_controls);
    CFrameKeyboard::NameControls(m_controls);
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
    std::wstring recovered = RecoveryNotice(RecoverDataFolderFiles());
    const std::wstring damaged = CheckConfigAtStart(Hwnd());
    if (!damaged.empty())
        recovered += (recovered.empty() ? L"" : L" ") + damaged;
    BindHookLibrary();
    ScanMacroList();
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    ReadConfigIni(loaded);
    m_model.Load(loaded);
    ShowPage(PAGE_MAIN);
    RefreshControls();
    if (!recovered.empty())
        m_feedback.ShowStatus(recovered);
    SetWindowTextW(Hwnd(), kMainWindowTitle);
    SetTimer(Hwnd(), TIMER_HOVER, TIMER_HOVER_MS, nullptr);
    return TRUE;
}

bool CDTCfgDlg::PreTranslateMessage(MSG* msg)
{
    // Swallowed for every child too, so no control can turn them into the
    // dialog manager's OK or cancel.
    if ((msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) && m_keyboard.OnKey(*msg))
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
        ~AfterMessage() { Dlg.m_feedback.Update(Msg); }
    } after{*this, msg};
    LRESULT pageResult = 0;
    if (m_pages.Route(msg, wParam, lParam, &pageResult))
        return pageResult;
    if (m_driverHost.OnMessage(msg))
        return 0;
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnBackgroundButton(msg, wParam, lParam);
        break;
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_CLOSE:
        // The task bar's close is the close button: nothing is applied, and
        // unapplied edits are asked about first.
        m_commands.RunCommand({FrameCommand::Close, 0});
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(m_icon);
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
    m_pages.Release();
}

void CDTCfgDlg::EndWith(INT_PTR result)
{
    if (m_end) {
        ReleasePages();
        m_end(result);
    }
    EndDialog(result);
}

bool CDTCfgDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // What a control reports of the window's own writes into it is no
    // command: it neither closes the pop-ups nor runs anything.
    if (m_pageHost.WritingControls())
        return true;
    if (m_commands.Run(reinterpret_cast<HWND>(lParam)))
        return true;
    // What a control without a command reports still closes the pop-ups of
    // every page, as a command would.
    m_pages.ClosePopups();
    return CDialogBase::OnCommand(wParam, lParam);
}

void CDTCfgDlg::CloseWith(INT_PTR result)
{
    // OK has just applied; anything else asks before what is not applied
    // goes, and may apply it the way OK does.
    if (result != MODAL_OK) {
        switch (m_feedback.AskBeforeClosing()) {
        case CFrameFeedback::CloseAnswer::Keep:
            return;
        case CFrameFeedback::CloseAnswer::ApplyAndClose:
            // A failed save keeps the window, and every edit, open.
            if (!m_commands.Apply())
                return;
            result = MODAL_OK;
            break;
        case CFrameFeedback::CloseAnswer::Close:
            break;
        }
    }
    EndWith(result);
}
