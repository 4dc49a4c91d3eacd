#pragma once
// The macro page's commands on whole macros: taking a macro chosen from the
// name list into the editor, creating and deleting a macro, and giving a
// macro to a programmable key; with the mouse-button choice and the texts
// they show. Plain logic; the line edits are MacroEditModel's.
#include <string>

#include "model/ConfigData.h"
#include "input/MacroEvent.h"

class MacroRecorder;

// The mouse-button choice of the macro page, in the order of its buttons.
enum class MouseButtonChoice { Left = 0, Middle = 1, Right = 2 };
// 240 left, 242 middle, 241 right.
int MouseButtonCode(MouseButtonChoice choice);

// A WM_MACRONAME_SELECT index that names an entry of the macro list; any
// other index (negative, or beyond the end after the list shrank) is ignored
// by every receiver.
bool IsMacroListIndex(int index);

// A macro chosen from the name list: makes it the current macro, loads its
// file into the buffer and rebuilds the list (which recounts the buffer).
// False, with nothing changed, for an index outside the macro list. A file
// whose events cannot be read leaves the buffer's events as they were.
bool OpenMacroForEditing(int index, tagMACROBUFFER& buffer, IMacroListSink& list);

enum class NewMacroResult {
    Created,
    Cancelled,   // no name given
    Exists,      // a macro of that name is there already: nothing changed
    NameRefused, // no file may carry the name (see CheckMacroName): nothing changed
    Failed,      // the file could not be written: nothing changed
};

// Creates the named macro, empty, and makes it the current macro: the file is
// written, then the buffer and the list are emptied and the macro list is
// rescanned. When the file cannot be written the previous macro stays loaded,
// buffer and list intact, so the next save cannot empty its file. The caller
// has saved the macro being edited before.
NewMacroResult CreateNewMacro(const std::wstring& name, tagMACROBUFFER& buffer, IMacroListSink& list);

// What the macro selection dialog's OK gives a programmable key: function 17,
// the repeat count (0 in count-less mode; otherwise 1..255, so that a count
// never wraps into another count or into the count-less mode), the macro in
// the driver host's form, KeyNumber by the rule of ConvertMacroToKeyInfo
// (the entries behind KeyInfo, 0 when nothing could be read) and its name.
// The program path stays.
// False, with the key unchanged, for a name no macro file can carry.
bool AssignMacroToKey(tagMACROKEY& key, const std::wstring& name, int repeatCount, bool countless);

enum class DeleteMacroResult {
    Deleted,
    NothingToDelete, // no name, a refused name, or no such macro
    Failed,          // the file stays
};

// The macro page's delete: acts on the macro the page shows (name), never on
// whatever another window made current. On success the editor goes idle:
// the recording ends, the keyboard hook is removed, buffer and list are
// emptied, and the name is no longer current. The page asks first, with
// DeleteMacroQuestion(name) in a two-button warning.
DeleteMacroResult DeleteMacroFromEditor(const std::wstring& name, MacroRecorder& recorder);

// "Delete the macro "name"?" from a skin text in which "%s" stands for the
// name (the text is data, so it is never used as a format string).
std::wstring DeleteMacroQuestion(const std::wstring& skinText, const std::wstring& name);

// Replaces each "%d" in a skin text by the number, the same way.
std::wstring FillNumber(const std::wstring& skinText, int number);
