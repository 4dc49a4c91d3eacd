// The status line of the main window: what the last apply, export or import
// did, in words, until the next edit.
#include "app/DTCfgDlg.h"
#include "app/model/EditModel.h"
#include "app/model/FeedbackText.h"
#include "app/model/StatusFit.h"
#include "model/FileVersions.h"
#include "app/FrameFeedback.h"

void CFrameFeedback::ShowStatus(const std::wstring& text, const std::wstring& path)
{
    CBitmapBtn& line = m_controls.StatusLine;
    // A path too long for the line keeps its drive, first folder and file
    // in sight; what was left out is in the tooltip and the name.
    const std::wstring shown =
        FitStatusText(text, path, [&line](const std::wstring& t) { return line.CaptionFits(t); });
    if (line.GetText() != shown || line.GetAccessibleName() != (text.empty() ? kStatusLineName : text)) {
        line.SetText(shown, kStatusLook.Offset, kStatusLook.Alignment);
        line.SetAccessibleName(text.empty() ? kStatusLineName : text);
        line.SetTooltipText(shown == text ? L"" : text.c_str());
        line.Invalidate(false);
    }
    // What the status answers is already in the record; only a later edit
    // clears it. Keys that play a macro file written before are caught up
    // first, or the catching up would come later as such an edit.
    CatchUpMacroKeys();
    m_seenWorking = m_model.WorkingRevision();
}

void CFrameFeedback::ShowApplyStatus(const tagAPPLYRESULT& result, const std::wstring& savedMacro)
{
    std::wstring text = ApplyStatusText(result.Flags, result.Failed, result.HostFound, result.Error, savedMacro);
    // The macro saves of this apply note theirs before config.ini is written.
    const std::wstring macroVersion = TakeVersionError();
    const std::wstring& version = result.VersionError.empty() ? macroVersion : result.VersionError;
    if (!version.empty())
        text += VersionNotKeptText(version);
    ShowStatus(text);
    m_applyFailed = result.Failed;
}
