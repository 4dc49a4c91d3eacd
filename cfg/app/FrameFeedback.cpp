// What the main window shows of edits that are not yet saved: OK and Apply
// locked while a recording runs, and otherwise Apply enabled only while
// something differs from config.ini (or the macro shown differs from its
// file, or a key still holds the old form of a macro saved since), a mark on
// each page tab and group button that holds such an edit, and the question
// before edits are dropped at closing, naming them.
#include "app/FrameFeedback.h"

#include <tuple>

#include "app/DTCfgDlg.h"
#include "app/model/EditModel.h"
#include "app/model/FeedbackText.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "app/PageHost.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/WarningDlg.h"

namespace {

constexpr wchar_t kUnappliedMark[] = L" \u2022";

bool IsDriverHostMessage(UINT msg)
{
    return msg == WM_CFG_PROFILE_CHANGED || msg == WM_CFG_LIGHTING_CHANGED;
}

// Messages that cannot edit anything: they are let by without a look.
bool IsQuietMessage(UINT msg)
{
    switch (msg) {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_DRAWITEM:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETICON:
    case WM_GETOBJECT:
    case WM_NCDESTROY:
    case WM_DESTROY:
        return true;
    default:
        return false;
    }
}

void MarkButton(CBitmapBtn& button, const std::wstring& caption, const tagBUTTONLOOK& look, bool marked)
{
    std::wstring base = caption;
    const size_t mark = base.rfind(kUnappliedMark);
    if (mark != std::wstring::npos && mark + wcslen(kUnappliedMark) == base.size())
        base.erase(mark);
    button.SetText(marked ? base + kUnappliedMark : base, look.Offset, look.Alignment);
    button.SetAccessibleName(marked ? base + L" (changes not applied)" : std::wstring());
}

} // namespace

void ReconvertMacroKeys(EditModel& model)
{
    model.ReconvertMacroKeys([](tagCONFIGDATA& cfg) { RefreshMacroKeys(cfg); });
}

bool CFrameFeedback::HasUnapplied()
{
    return m_model.HasUnapplied() || m_macroPage.HasUnsaved();
}

void CFrameFeedback::Update(UINT msg)
{
    if (!m_frame.Hwnd() || m_closing || IsQuietMessage(msg) || !m_controls.Apply.Hwnd())
        return;
    CatchUpMacroKeys();
    ShowHistoryCommands();
    const bool edited = !m_started || m_model.WorkingRevision() != m_seenWorking;
    const bool saved = !m_started || m_model.SavedRevision() != m_seenSaved;
    if (edited && m_started && !IsDriverHostMessage(msg))
        ShowStatus(L"");
    const bool macroChanged = m_macroPage.HasUnsaved();
    const bool macroFlipped = macroChanged != m_macroDirty;
    if (macroFlipped) {
        m_macroDirty = macroChanged;
        if (macroChanged && m_started)
            ShowStatus(L"");
    }
    if (!edited && !saved && !macroFlipped && m_applyShown >= 0 && m_markedPages != ~0u)
        return;
    m_seenWorking = m_model.WorkingRevision();
    m_seenSaved = m_model.SavedRevision();
    m_started = true;

    ShowFrameCommands();
    ShowMarks();
}

void CFrameFeedback::SetRecording(bool running)
{
    m_recording = running;
    ShowFrameCommands();
    ShowHistoryCommands();
}

void CFrameFeedback::CatchUpMacroKeys()
{
    const unsigned changes = MacroFileChanges();
    if (changes == m_seenMacroFiles)
        return;
    m_seenMacroFiles = changes;
    // At start the keys are as config.ini holds them, which the keyboard
    // has; only a file written here since makes them stale.
    if (m_started)
        ReconvertMacroKeys(m_model);
}

void CFrameFeedback::ShowFrameCommands()
{
    if (!m_controls.Apply.Hwnd())
        return;
    const int ok = m_recording ? 0 : 1;
    const int apply = !m_recording && HasUnapplied() ? 1 : 0;
    for (auto [button, shown, want] :
         {std::make_tuple(&m_controls.Apply, &m_applyShown, apply), std::make_tuple(&m_controls.Ok, &m_okShown, ok)}) {
        if (*shown == want)
            continue;
        *shown = want;
        EnableWindow(button->Hwnd(), want != 0);
        button->Invalidate(false);
    }
}

void CFrameFeedback::ShowMarks()
{
    static constexpr unsigned pages[kPageCount] = {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR};
    unsigned marked = m_model.PagesWithUnapplied();
    if (m_macroDirty)
        marked |= PageBit(PAGE_MACRO);
    if (marked != m_markedPages) {
        m_markedPages = marked;
        for (int i = 0; i < kPageCount; ++i)
            MarkButton(m_controls.Tabs[i], m_controls.Tabs[i].GetText(), kTabLook, (marked & PageBit(pages[i])) != 0);
    }
    unsigned groups = 0;
    for (int g = 0; g < kGroupCount; ++g)
        if (m_model.GroupDiffers(g))
            groups |= 1u << g;
    if (groups != m_markedGroups) {
        m_markedGroups = groups;
        for (int g = 0; g < kGroupCount; ++g)
            MarkButton(m_controls.GroupButtons[g], m_controls.GroupButtons[g].GetText(), kGroupLook,
                       (groups & (1u << g)) != 0);
    }
}

CFrameFeedback::CloseAnswer CFrameFeedback::AskBeforeClosing()
{
    Update(WM_NULL);
    if (!HasUnapplied())
        return CloseAnswer::Close;
    std::wstring question = ReadSkinText(GetSkinIniPath(SKIN_WARN), SKIN_SECTION_WARNSTRING, WARN_TEXT_CLOSE_QUESTION);
    if (question.empty())
        question = kDiscardQuestionDefault;
    const std::wstring unapplied =
        UnappliedSummaryText(m_model.Saved(), m_model.Working(), ReadMainSkinText(kProfileWordText),
                             m_macroPage.HasUnsaved() ? kUnsavedMacroText : L"");
    CWarningDlg warning(m_frame.Hwnd(), unapplied,
                        tagWARNANSWERS{question, kApplyAndCloseText, kDiscardAndCloseText, kKeepEditingText});
    switch (warning.DoModal()) {
    case MODAL_OK:
        return CloseAnswer::ApplyAndClose;
    case MODAL_THIRD:
        m_closing = true;
        return CloseAnswer::Close;
    default:
        return CloseAnswer::Keep;
    }
}
