// Macros arriving from a file: meeting the macros there are, and written.
#include "input/MacroArrivals.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

#include "model/ConfigRecord.h"
#include "model/ModelConstants.h"
#include "input/MacroFiles.h"

namespace {

bool SameEvents(const tagMACROBUFFER& a, const tagMACROBUFFER& b)
{
    return a.MacroEventCount == b.MacroEventCount &&
           std::memcmp(a.MacroEvents, b.MacroEvents, sizeof a.MacroEvents) == 0;
}

} // namespace

MacroArrival ArrivalOf(const tagSETUPMACRO& macro)
{
    if (!MacroFileExists(macro.Name))
        return MacroArrival::New;
    const std::vector<tagSETUPMACRO> there = ReadMacros({macro.Name}, nullptr);
    return !there.empty() && SameEvents(there.front().Events, macro.Events) ? MacroArrival::Same : MacroArrival::Taken;
}

std::vector<std::wstring> PlaceArrivals(const std::vector<tagSETUPMACRO>& macros,
                                        const std::vector<MacroArrival>& arrivals, bool keepBoth,
                                        std::vector<std::wstring> taken)
{
    // A new name must not be one that another arrival brings: the two would
    // be written into one file.
    for (const tagSETUPMACRO& m : macros)
        taken.push_back(m.Name);
    std::vector<std::wstring> places;
    for (size_t i = 0; i < macros.size(); ++i) {
        const MacroArrival arrival = i < arrivals.size() ? arrivals[i] : MacroArrival::Taken;
        std::wstring place;
        if (arrival == MacroArrival::New || (arrival == MacroArrival::Taken && !keepBoth))
            place = macros[i].Name;
        else if (arrival == MacroArrival::Taken)
            place = FreeMacroName(macros[i].Name, taken);
        if (!place.empty())
            taken.push_back(place);
        places.push_back(place);
    }
    return places;
}

void RenameMacroKeys(tagCONFIGDATA& cfg, const std::wstring& from, const std::wstring& to)
{
    for (tagGROUPCONFIG& group : cfg.Group) {
        for (tagMACROKEY& key : group.MacroKey) {
            if (key.ButtonFunc == kButtonFuncMacro && SameMacroName(GetStringField(key.MacroName), from))
                SetStringField(key.MacroName, to);
        }
    }
}

void WriteArrivals(const std::vector<tagSETUPMACRO>& macros, const std::vector<std::wstring>& places,
                   std::vector<std::wstring>* failed)
{
    for (size_t i = 0; i < macros.size() && i < places.size(); ++i) {
        if (places[i].empty())
            continue;
        if (WriteMacroFile(places[i], macros[i].Events) != MacroFileResult::Ok && failed)
            failed->push_back(places[i]);
    }
}
