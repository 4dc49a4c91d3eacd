// The status line of the main window: what the last apply, export or import
// did, in words, until the next edit.
#include "DTCfgDlg.h"

#include "FeedbackText.h"
#include "SkinConstants.h"
#include "SkinFiles.h"
#include "WarningDlg.h"

void CDTCfgDlg::ShowStatus(const std::wstring& text)
{
    CBitmapBtn& line = m_controls.StatusLine;
    if (line.GetText() != text) {
        line.SetText(text, kStatusLook.Offset, kStatusLook.Alignment);
        line.Invalidate(false);
    }
    // What the status answers is already in the record; only a later edit
    // clears it.
    m_feedback.SeenWorking = m_model.Working();
}

void CDTCfgDlg::ShowApplyStatus(const tagAPPLYRESULT& result)
{
    ShowStatus(ApplyStatusText(result.Flags, result.Failed, result.HostFound, result.Error));
}

std::wstring CDTCfgDlg::CurrentProfileName() const
{
    return ProfileName(GetMainSkinText(kProfileWordText), m_model.GroupIndex());
}

void CDTCfgDlg::WarnHelpMissing(const std::wstring& path)
{
    CWarningDlg warning(Hwnd(), HelpMissingText(path), FALSE);
    warning.DoModal();
}
