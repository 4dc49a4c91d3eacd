#pragma once
// The whole set-up in one file, and one macro in a file of its own, for
// moving them to another computer or keeping them aside.
//
// A set-up file is an INI file: "Setup" (the format and how many macros
// follow), then config.ini's own sections ("Setting" and "GROUP0".."GROUP2",
// each group with the keys of a profile file), then one section per macro
// ("Macro1".."MacroN": "Name" and the macro file's "Count" and events
// block), and last "End", which repeats the number of macros. A file without
// its "End" was cut short and is not loaded at all. Macro names stand only
// in values, never in section names, and every name is checked with
// CheckMacroName before it comes near a path.
#include <string>
#include <vector>

#include "model/ConfigData.h"
#include "input/MacroEvent.h"

constexpr wchar_t kSetupSection[] = L"Setup";
constexpr wchar_t kSetupEndSection[] = L"End";
constexpr wchar_t kSetupMacroSectionPrefix[] = L"Macro";
constexpr int kSetupFormat = 1;
// No more macro sections than this are read, whatever the file claims.
constexpr int kSetupMacroLimit = 1000;

struct tagSETUPMACRO {
    std::wstring Name;
    tagMACROBUFFER Events = {}; // MacroEventCount: the file's "Count", kept to 0..80
};

enum class SetupFileStatus {
    Ok,
    Unreadable,   // the file could not be opened or read
    NotSetupFile, // no "Setup" section
    NewerFormat,  // written by a later program whose format this one does not know
    Cut,          // "End" missing or not matching "Setup": the file was cut short
};

struct tagSETUPFILE {
    SetupFileStatus Status = SetupFileStatus::Unreadable;
    std::wstring Error;        // for Unreadable, the platform's reason
    tagCONFIGDATA Config = {}; // as read, not sanitised; what the file lacks stays as the base gave it
    bool HasHeader = false;    // "Setting" was there
    bool HasGroup[kGroupCount] = {};
    std::vector<tagSETUPMACRO> Macros;
    // A macro section left out, with why: a name no macro file may have, a
    // name given twice, or an events block that cannot be read.
    std::vector<std::wstring> Skipped;
};

// The macros that the record's programmable keys play, each once, in the
// order of the groups and keys.
std::vector<std::wstring> MacrosPlayedBy(const tagCONFIGDATA& cfg);

// The named macros as their files in Macros\ hold them; one whose file is
// missing or unreadable is left out and its name put in *unreadable.
std::vector<tagSETUPMACRO> ReadMacros(const std::vector<std::wstring>& names, std::vector<std::wstring>* unreadable);

// Composes the set-up file whole and puts it in path's place in one step.
// Empty on success, else the reason (the file is then as it was).
std::wstring WriteSetupFile(const std::wstring& path, const tagCONFIGDATA& cfg,
                            const std::vector<tagSETUPMACRO>& macros);
// Reads a set-up file over base: a group or header section the file lacks
// keeps base's values and its Has flag stays false.
tagSETUPFILE ReadSetupFile(const std::wstring& path, const tagCONFIGDATA& base);

// A single macro's file, out of the Macros folder: the keys of a macro file
// ("Setting": "MacroFilePath", "Count", the events block). Empty on success.
std::wstring WriteMacroExport(const std::wstring& path, const tagSETUPMACRO& macro);
// A macro file from anywhere (an exported one or a macro file itself). Its
// name is the file name without ".ini". False, with why in *error, when the
// name cannot be a macro's or the events block cannot be read.
bool ReadMacroExport(const std::wstring& path, tagSETUPMACRO* macro, std::wstring* error);
