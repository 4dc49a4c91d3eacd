#pragma once
// What the main window says after an action, and the decisions behind its
// keyboard handling, as plain functions: the status-line texts, the questions
// it asks, the name it proposes for an exported profile, the shortcut a key
// stands for and the reading order of the controls. No windows.h, so they
// build and test anywhere.
#include <cstddef>
#include <string>
#include <vector>

#include "app/model/EditModel.h"
#include "app/MainLogic.h"

// The status line after an apply: flags are the CFGCHG_ flags of what was
// written (0: nothing differed); a failed write names its reason and claims
// nothing was saved. saved names what a page saved with the apply (a macro),
// empty for nothing.
// Added to a save's status when the file it replaced was not kept.
std::wstring VersionNotKeptText(const std::wstring& why);

std::wstring ApplyStatusText(int flags, bool failed, bool hostFound, const std::wstring& error,
                             const std::wstring& saved = std::wstring());
// The status line when the driver host changed config.ini but the user's own
// unapplied edit was kept over its value: the profile the user chose over
// the one the keyboard switched to, or the profile whose lighting the user
// had edited.
std::wstring KeptProfileText(const std::wstring& yours, const std::wstring& keyboards);
std::wstring KeptLightingText(const std::wstring& profile);
// "Profile 2", the name of group g (0..2) as the group buttons show it.
std::wstring ProfileName(const std::wstring& profileWord, int group);
std::wstring ExportStatusText(bool written, const std::wstring& path, const std::wstring& error,
                              const std::wstring& profile);
std::wstring ImportStatusText(const std::wstring& path, const std::wstring& profile);
// The restore question naming the profile: the skin's "this profile" becomes
// the profile's name; a question without those words gets the name added.
std::wstring RestoreQuestionText(const std::wstring& question, const std::wstring& profile);
// The warning when the shell could not open the help page.
std::wstring HelpMissingText(const std::wstring& helpPath);
constexpr wchar_t kHelpMissingTitle[] = L"Help";
// Why the program ends at start when its skin gives no window a user could
// see or close; it names the skins folder.
std::wstring UnusableSkinText(const std::wstring& skinFolder);
// The title of that message.
constexpr wchar_t kUnusableSkinTitle[] = L"StrixonCfg";
// The exit code of a start that ended there.
constexpr int kUnusableSkinExitCode = 1;
// The file name the export dialog proposes: the profile's name and ".ini",
// with characters that file names cannot hold replaced.
std::wstring ProposedProfileFileName(const std::wstring& profile);

// The status line after an undo (or a redo) of a step that began with edit,
// as the user made it: "Undone: F5 → B in Profile 1". profileWord is the
// skin's word for a profile; unmapped the text of a key that sends its own.
// No edit (an empty history) says there was nothing to take back or make again.
std::wstring HistoryStatusText(bool redo, const tagEDIT* edit, const std::wstring& profileWord,
                               const std::wstring& unmapped);
// The hint of the undo (or redo) button for the step that begins with edit:
// "Undo F5 → B in Profile 1 (Ctrl+Z)"; without an edit only what the button
// does and its shortcut.
std::wstring HistoryButtonText(bool redo, const tagEDIT* edit, const std::wstring& profileWord,
                               const std::wstring& unmapped);

// What assistive tools read for the status line while it says nothing.
constexpr wchar_t kStatusLineName[] = L"Status";

// The default texts of the close question, used when the skin has none.
constexpr wchar_t kDiscardQuestionDefault[] = L"Apply the changes before closing?";
// Its three answers.
constexpr wchar_t kApplyAndCloseText[] = L"Apply and close";
constexpr wchar_t kDiscardAndCloseText[] = L"Discard and close";
constexpr wchar_t kKeepEditingText[] = L"Keep editing";
// The macro page's question before unsaved edits of its macro would go, and
// its answers.
constexpr wchar_t kMacroUnsavedQuestion[] = L"Save the macro before leaving it?";
constexpr wchar_t kSaveMacroText[] = L"Save macro";
constexpr wchar_t kDiscardMacroText[] = L"Discard";
// The close question's words for the macro page's unsaved macro.
constexpr wchar_t kUnsavedMacroText[] = L"Macro being edited";

// What the close question names as unapplied: each profile with its
// changes, then the header's, then macro (what to say of a macro not
// saved, empty for none), apart by semicolons
// ("Profile 1: 3 keys \u00b7 Lighting; Current profile"). Empty when nothing
// differs.
std::wstring UnappliedSummaryText(const tagCONFIGDATA& saved, const tagCONFIGDATA& working,
                                  const std::wstring& profileWord, const std::wstring& macro = std::wstring());
// What loading a kept version (other) would change in the settings now, in
// the same words; "the same as now" when nothing differs.
std::wstring DescribeDifferences(const tagCONFIGDATA& other, const tagCONFIGDATA& now,
                                 const std::wstring& profileWord = std::wstring());

// What replacing group g (0..2) of now with replacement would change, for the
// question asked before an import or a restore of the factory settings:
// "Changes: 3 keys \u00b7 Lighting", or that nothing would.
std::wstring GroupReplacementText(const tagCONFIGDATA& now, int group, const tagGROUPCONFIG& replacement,
                                  const std::wstring& profileWord);
// The status line when a profile without a linked program is asked to
// remove its link.
std::wstring NoProgramLinkText(const std::wstring& profile);
// The import question naming the file (without its folder) and the profile.
std::wstring ImportQuestionText(const std::wstring& path, const std::wstring& profile);
// The answers of the import and restore questions.
constexpr wchar_t kImportAnswerText[] = L"Import";
constexpr wchar_t kRestoreAnswerText[] = L"Restore";
constexpr wchar_t kCancelAnswerText[] = L"Cancel";

// What a key pressed in the main window does. Escape and Enter are
// swallowed apart from closing an open pop-up.
enum class FrameKey {
    None,     // not the frame's: the control or the dialog manager gets it
    Swallow,  // eaten, nothing happens
    NextPage, // Ctrl+Tab
    PrevPage, // Ctrl+Shift+Tab
    Profile1, // Ctrl+1..3
    Profile2,
    Profile3,
    Help,      // F1
    Apply,     // Ctrl+S
    FocusNext, // Tab
    FocusPrev, // Shift+Tab
    Activate,  // Space on a skinned control
    Escape,    // closes an open pop-up, nothing else
    Undo,      // Ctrl+Z
    Redo,      // Ctrl+Y, Ctrl+Shift+Z
};
// vk is the virtual-key code; ctrl, shift and alt the modifiers held.
FrameKey FrameKeyFor(unsigned vk, bool ctrl, bool shift, bool alt);

// The order Tab walks: top to bottom, then left to right. Controls whose
// rectangles share most of their height count as one row, so a row of
// buttons of slightly different heights is walked left to right.
std::vector<size_t> ReadingOrder(const std::vector<tagPIXELRECT>& rects);
// The same walk with the entries of one control (block[i] names the control
// of entry i) kept together: the controls are placed by the box around their
// entries, then each control's entries go row by row. A grid beside other
// controls is so walked to its end instead of a row of it, a row of its
// neighbour and back.
std::vector<size_t> ReadingOrderByControl(const std::vector<tagPIXELRECT>& rects, const std::vector<size_t>& block);
// The index in a cycle of count entries after (or before) current; a current
// outside the cycle starts at the first (or last) entry. -1 when empty.
int StepInCycle(int count, int current, bool backwards);
// The page after (or before) index 0..3, wrapping.
int StepPage(int index, bool backwards);
