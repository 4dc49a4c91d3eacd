#pragma once
// Which programmable keys play a macro, for the questions and operations on
// a whole macro (rename, delete). Plain code without windows.h.
#include <string>
#include <vector>

#include "model/ConfigData.h"

// Whether key plays the named macro. Names are compared without case, as
// the file names they stand for are.
bool PlaysMacro(const tagMACROKEY& key, const std::wstring& name);

struct tagMACROPLAYER {
    int Group; // 0..2
    int Key;   // 0..5, G1..G6
};

// The keys of every group of cfg that play the named macro, group by group.
std::vector<tagMACROPLAYER> MacroPlayers(const tagCONFIGDATA& cfg, const std::wstring& name);

// "a", "a and b", "a, b and c": the lists of the program's questions.
std::wstring JoinWithAnd(const std::vector<std::wstring>& parts);

// "G1 in Profile 1 plays it.", "G1 and G4 in Profile 1 and G3 in Profile 2
// play it." with profileWord for "Profile"; beyond three keys "5 keys play
// it (Profile 1 and Profile 3)."; empty for no key.
std::wstring MacroPlayersText(const std::vector<tagMACROPLAYER>& players, const std::wstring& profileWord);
