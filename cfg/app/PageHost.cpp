// What the frame gives its pages.
#include "app/PageHost.h"

#include "app/DTCfgDlg.h"
#include "model/IniAccess.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"

std::wstring ReadMainSkinText(int n)
{
    return ReadIniString(GetSkinIniPath(SKIN_MAIN), SKIN_SECTION_MAIN_STRING, std::to_wstring(n).c_str(), L"");
}

HWND CPageHost::FrameWindow() const
{
    return m_frame.Hwnd();
}

HWND CPageHost::PageWindow(const CPage& page)
{
    return m_pages.PageWindow(page);
}

void CPageHost::Bind(const CWindow& control, std::function<void()> command)
{
    m_commands.BindPage(control, std::move(command));
}

void CPageHost::Invalidate(const RECT* rc)
{
    ::InvalidateRect(m_frame.Hwnd(), rc, TRUE);
}

void CPageHost::SetHoverEnabled(bool enabled)
{
    m_pages.SetHoverEnabled(enabled);
}

void CPageHost::OnEdited()
{
    m_feedback.Update(WM_NULL);
}

void CPageHost::SelectGroup(int group)
{
    m_actions.SelectGroup(group);
}

void CPageHost::RecordingChanged(bool running)
{
    m_feedback.SetRecording(running);
}

void CPageHost::WriteControlText(HWND control, const std::wstring& text)
{
    const bool was = m_writingControls;
    m_writingControls = true;
    SetWindowTextW(control, text.c_str());
    m_writingControls = was;
}

void CPageHost::ShowStatus(const std::wstring& text)
{
    m_feedback.ShowStatus(text);
}

void CPageHost::CloseAllPopups()
{
    m_pages.ClosePopups();
}

COLORREF CPageHost::BackgroundPixel(POINT pt)
{
    return m_pages.BackgroundPixel(pt);
}
