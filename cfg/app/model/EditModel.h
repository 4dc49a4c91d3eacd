#pragma once
// The main window's editing model: the loaded, working and saved copies of the
// configuration record, the current group, what the working copy holds that
// config.ini does not yet, and the decisions the pages take about a choice
// (the key-function menu, the profile keys, the lighting stage, apply). Plain
// code without windows.h: the window shows its state and calls it, tests drive
// it directly.
#include <cstdint>
#include <string>

#include "AppConstants.h"
#include "ConfigData.h"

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

class EditModel {
public:
    EditModel();

    // Start-up: loaded is what config.ini held (over the initial values); the
    // working copy is its sanitised copy and the saved copy equals it.
    void Load(const tagCONFIGDATA& loaded);

    const tagCONFIGDATA& Loaded() const { return m_loaded; }
    const tagCONFIGDATA& Working() const { return m_working; }
    tagCONFIGDATA& Working() { return m_working; }
    const tagCONFIGDATA& Saved() const { return m_saved; }
    tagCONFIGDATA& Saved() { return m_saved; }

    // The current group, always 0..2: a Profile outside the range (only a
    // driver-host reload brings one) reads as group 0 on every page.
    int GroupIndex() const;
    tagGROUPCONFIG& Group();
    const tagGROUPCONFIG& Group() const;
    void SelectGroup(int group);

    tagEDITDIFF Differences() const;
    bool HasUnapplied() const { return Differences().Any(); }
    bool GroupDiffers(int group) const;
    // The pages that show an unapplied edit of the current group or of the
    // header, as a PageBit set.
    unsigned PagesWithUnapplied() const;

    // Edits the pages make. Each returns false and changes nothing when the
    // value cannot be stored.
    bool SetStageIntensity(int value);
    bool SetStagePulsation(int value);
    void ToggleOsd();
    bool ToggleWinKey(int group);
    bool SetKey(int position, int32_t value);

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
    // Stores value for the current group's stage into one of its per-stage
    // arrays.
    bool SetStageValue(int32_t* values, int value);

    tagCONFIGDATA m_loaded;
    tagCONFIGDATA m_working;
    tagCONFIGDATA m_saved;
};
