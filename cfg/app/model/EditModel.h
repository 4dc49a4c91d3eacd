#pragma once
// The main window's editing model: the loaded, working and saved copies of the
// configuration record, the current group, what the working copy holds that
// config.ini does not yet, and the decisions the pages take about a choice
// (the key-function menu, the profile keys, the lighting stage, apply). Plain
// code without windows.h: the window shows its state and calls it, tests drive
// it directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "app/model/AppConstants.h"
#include "model/ConfigData.h"

// What differs between the working and the saved copy, as CFGCHG_ flags: the
// header (Profile, OSDEnabled, TrayEnabled) apart from each group's own edits.
struct tagEDITDIFF {
    int Header = 0;
    int Group[kGroupCount] = {};
    bool Any() const;
};

// Bit of a page in a page set (PageBit(PAGE_MAIN) | PageBit(PAGE_COLOR) ...).
unsigned PageBit(unsigned page);
// The pages whose controls show the fields behind CFGCHG_ flags.
unsigned PagesOfChanges(int flags);

// The key-function menu, top-level items in their order. A cascade item opens
// the built-in functions FirstSub..LastSub; an item without one (LastSub <
// FirstSub) is chosen itself.
struct tagKEYMENUITEM {
    int Id; // also the number of its skin text
    int FirstSub;
    int LastSub;
    bool HasCascade() const { return LastSub >= FirstSub; }
};
extern const tagKEYMENUITEM kKeyFunctionMenu[6];

// What a top/sub choice of the key-function menu does to the key.
enum class KeyFunctionKind {
    BuiltIn, // store Code as ButtonFunc
    Macro,   // choose a macro (ButtonFunc 17 once one is chosen)
    Program, // choose a program (ButtonFunc 18 once one is chosen)
};
struct tagKEYFUNCTIONACTION {
    KeyFunctionKind Kind;
    int Code; // the ButtonFunc the action stores
};
// A cascade's choice stores the cascade item's id; the macro and program items
// ask for their file; any other top-level id is stored as it stands.
tagKEYFUNCTIONACTION KeyFunctionForChoice(int top, int sub);
// The same from WM_BMPMENU_SELECT's lParam ((top << 16) | sub).
tagKEYFUNCTIONACTION KeyFunctionForMenuParam(uint32_t lParam);

// key with its function set to code (a built-in one, or 18 before its program
// path is set), the rest as it was.
tagMACROKEY WithFunction(const tagMACROKEY& key, int code);

// The profile dialog's fixed mode of a profile key position (74: 3, 91: 2,
// 93: 1), 0 for a position that is not a profile key.
int ProfileKeyMode(int position);

// Whether a stored LedStage names one of the five stages; a lighting reload
// from the driver host is not sanitised and may bring any number.
bool IsValidStage(int32_t ledStage);
bool IsStageValue(int value); // 1..4, an intensity or a pulsation

// What an apply does before the record is saved.
struct tagAPPLYPLAN {
    bool WriteMacro; // the macro page's buffer goes to its file first
};
// The macro being edited is saved with an apply made on the macro page when
// it has a name.
tagAPPLYPLAN PlanApply(unsigned currentPage, const std::wstring& macroName);

// One edit of the working copy, as a change record: the model applies it and
// hands back the record that takes it back, so a history can keep either.
enum class EditKind {
    Key,            // Group, Index: key position; Value (int32_t)
    MacroKey,       // Group, Index: programmable key; Value (tagMACROKEY)
    ProgramLink,    // Group; Value (tagAPPNAME)
    WinKey,         // Group; Value (int32_t, 0 or 1)
    Osd,            // Value (int32_t, 0 or 1)
    Profile,        // Value (int32_t): the current group
    LedColor,       // Group; Value (int32_t, 0x00BBGGRR)
    StageIntensity, // Group, Index: stage; Value (int32_t, 1..4)
    StagePulsation, // Group, Index: stage; Value (int32_t, 1..4)
    WholeGroup,     // Group; Value (tagGROUPCONFIG): an import or the factory values
    WholeRecord,    // Value (shared record): a kept version or a whole set-up, in one step
};

// A group's program field, whole, so that taking an edit back restores it
// exactly.
struct tagAPPNAME {
    wchar_t Text[kAppLength];
};

struct tagEDIT {
    EditKind Kind = EditKind::Key;
    int Group = 0;
    int Index = 0;
    // The whole record is shared, not held, so that a history of edits stays
    // the size of its largest group.
    std::variant<int32_t, tagMACROKEY, tagAPPNAME, tagGROUPCONFIG, std::shared_ptr<const tagCONFIGDATA>> Value =
        int32_t{0};
};

enum class EditOutcome {
    Refused,   // out of range or of the wrong shape: nothing changed
    Unchanged, // the field already held the value
    Changed,
};

class EditModel {
public:
    EditModel();

    // Start-up: loaded is what config.ini held (over the initial values); the
    // working copy is its sanitised copy and the saved copy equals it.
    void Load(const tagCONFIGDATA& loaded);

    // The copies are read only: every change goes through the operations
    // below, so the model always knows what is unapplied.
    const tagCONFIGDATA& Loaded() const { return m_loaded; }
    const tagCONFIGDATA& Working() const { return m_working; }
    const tagCONFIGDATA& Saved() const { return m_saved; }

    // Go up with every change of the working copy and of the saved copy, so
    // a view can tell whether anything changed since it last looked.
    unsigned WorkingRevision() const { return m_workingRevision; }
    unsigned SavedRevision() const { return m_savedRevision; }

    // The current group, always 0..2: a Profile outside the range (only a
    // driver-host reload brings one) reads as group 0 on every page.
    int GroupIndex() const;
    const tagGROUPCONFIG& Group() const;

    // What is unapplied, kept up to date by the operations; none of these
    // change anything.
    const tagEDITDIFF& Differences() const { return m_diff; }
    bool HasUnapplied() const { return m_diff.Any(); }
    bool GroupDiffers(int group) const;
    // The pages that show an unapplied edit of the current group or of the
    // header, as a PageBit set.
    unsigned PagesWithUnapplied() const;

    // The one way the working copy is edited. It checks that the target
    // exists and that the value has its kind's shape, not the value itself
    // (an inverse must be able to put back whatever a field held); the named
    // operations below check the values. *inverse, when given, receives the
    // edit that takes this one back (only when the outcome is Changed).
    EditOutcome Perform(const tagEDIT& edit, tagEDIT* inverse = nullptr);
    // Called after every edit that changed the working copy, with the edit
    // and its inverse: where a history keeps its steps.
    void OnEdit(std::function<void(const tagEDIT& edit, const tagEDIT& inverse)> observer);

    // The edits the pages make, each one Perform. Each returns false and
    // changes nothing when the value cannot be stored.
    void SelectGroup(int group);              // stored as given
    bool SetKey(int position, int32_t value); // of the current group
    bool SetMacroKey(int k, const tagMACROKEY& key);
    bool SetProgramLink(int group, const std::wstring& fileName); // cut to fit
    bool ToggleWinKey(int group);
    void ToggleOsd();
    void SetLedColor(uint32_t color);
    // For the current group's stage; a stage outside 0..4 takes neither.
    bool SetStageIntensity(int value);
    bool SetStagePulsation(int value);
    // The whole current group, as a profile file gave it.
    void ImportGroup(const tagGROUPCONFIG& group);
    // The current profile, the on-screen display switch and all three groups
    // of whole (a kept version or a whole set-up), sanitised, as one edit;
    // the tray setting, which no page edits, stays.
    void LoadAll(const tagCONFIGDATA& whole);
    // The factory values of the current group.
    void RestoreDefaults();
    // A gesture: one drag of the colour picker, one run of typing in a
    // colour box. An observer may take the edits made within it as one
    // action (nested pairs count as the outer one).
    void BeginGesture();
    void EndGesture();
    // The gesture open now, 0 for none; every gesture has a number of its own.
    unsigned Gesture() const { return m_gestureDepth > 0 ? m_gestureId : 0; }
    // Every key of the current group back to its factory value (none
    // remapped), the rest of the group as it is; one edit, so that one step
    // of a history takes it all back.
    void ResetKeys();
    // Every programmable key of every group takes what convert makes of it
    // (a macro's file may have changed since it was converted); one edit for
    // each key that changes.
    void ReconvertMacroKeys(const std::function<void(tagCONFIGDATA&)>& convert);
    // True while ReconvertMacroKeys performs its edits: the program's own,
    // which an observer may tell from the user's.
    bool Converting() const { return m_converting; }
    // Every programmable key of every group that plays the macro from plays
    // to instead, the rest of the key as it was: the macro's file was
    // renamed. One record per key changed, all made within one operation;
    // gives the number of keys changed (none for a name that is empty or
    // too long for a key).
    int RenameMacroKeys(const std::wstring& from, const std::wstring& to);
    // The operation whose records are being made now, 0 outside one; every
    // operation has a number of its own. An observer takes the records of
    // one operation as one action.
    unsigned Operation() const { return m_operationId; }

    // An apply: write stores the working copy and brings the saved copy up
    // to what it stored.
    void Save(const std::function<void(const tagCONFIGDATA& working, tagCONFIGDATA& saved)>& write);

    // The driver host changed config.ini itself (the keyboard's own profile
    // or lighting keys). Its values go into the saved copy, since the file
    // holds them, and into the working copy too, so they count as no edit;
    // a field the user changed and has not applied (working differs from
    // saved before the reload) keeps the user's value. Each returns true
    // when such an edit was kept over a different value of the host's.
    // hostProfile is stored as read, unsanitised.
    bool ReloadProfile(int32_t hostProfile);
    // The lighting fields of host (LedStage, LEDState, FlashState, LedColor)
    // for group 0..2; false and no change for another group.
    bool ReloadLighting(int group, const tagGROUPCONFIG& host);

private:
    bool SetStageValue(EditKind kind, int value);
    // Brings the account of what is unapplied up to date for the header and
    // for group (all groups for -1).
    void Recount(int group);
    // Counts what a reload changed and recounts group (or the header alone).
    void AfterReload(const tagCONFIGDATA& before, int group);

    tagCONFIGDATA m_loaded;
    tagCONFIGDATA m_working;
    tagCONFIGDATA m_saved;
    tagEDITDIFF m_diff;
    unsigned m_workingRevision = 0;
    unsigned m_savedRevision = 0;
    bool m_converting = false;
    int m_gestureDepth = 0;
    unsigned m_gestureId = 0;
    unsigned m_operationId = 0;
    unsigned m_lastOperation = 0;
    std::function<void(const tagEDIT&, const tagEDIT&)> m_observer;
};
