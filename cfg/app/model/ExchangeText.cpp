// The texts of the set-up and macro exchange.
#include "app/model/ExchangeText.h"

#include "app/model/MacroPlayers.h"

namespace {

std::wstring Quoted(const std::wstring& name)
{
    return L"\"" + name + L"\"";
}

} // namespace

std::vector<std::wstring> SetupImportLines(const std::wstring& differences, const std::vector<tagSETUPMACRO>& macros,
                                           const std::vector<MacroArrival>& arrivals,
                                           const std::vector<std::wstring>& skipped)
{
    std::vector<std::wstring> lines;
    const std::wstring separator = L"; ";
    size_t from = 0;
    for (size_t at; (at = differences.find(separator, from)) != std::wstring::npos; from = at + separator.size())
        lines.push_back(L"Settings: " + differences.substr(from, at - from));
    lines.push_back(L"Settings: " + differences.substr(from));
    for (size_t i = 0; i < macros.size(); ++i) {
        const MacroArrival arrival = i < arrivals.size() ? arrivals[i] : MacroArrival::Taken;
        const wchar_t* what = arrival == MacroArrival::New    ? L"new"
                              : arrival == MacroArrival::Same ? L"the same as yours, left as it is"
                                                              : L"a macro of this name exists: you choose next";
        lines.push_back(L"Macro " + Quoted(macros[i].Name) + L": " + what);
    }
    for (const std::wstring& s : skipped)
        lines.push_back(L"Left out: macro " + s);
    return lines;
}

std::wstring SetupRefusalText(SetupFileStatus status, const std::wstring& error, const std::wstring& path)
{
    const std::wstring head = L"Nothing was imported from " + path + L": ";
    switch (status) {
    case SetupFileStatus::Ok:
        return std::wstring();
    case SetupFileStatus::Unreadable:
        return head + (error.empty() ? L"it could not be read" : error);
    case SetupFileStatus::NotSetupFile:
        return head + L"it is not a set-up file (Import profile takes a profile file)";
    case SetupFileStatus::NewerFormat:
        return head + L"a later version of this program wrote it";
    case SetupFileStatus::Cut:
        return head + L"the file is cut short or damaged";
    }
    return head + L"it could not be read";
}

std::wstring TakenNamesText(const std::vector<tagSETUPMACRO>& macros, const std::vector<MacroArrival>& arrivals)
{
    std::vector<std::wstring> names;
    for (size_t i = 0; i < macros.size() && i < arrivals.size(); ++i) {
        if (arrivals[i] == MacroArrival::Taken)
            names.push_back(Quoted(macros[i].Name));
    }
    return JoinWithAnd(names);
}

std::wstring ArrivalsDoneText(const std::vector<tagSETUPMACRO>& macros, const std::vector<MacroArrival>& arrivals,
                              const std::vector<std::wstring>& places, const std::vector<std::wstring>& failed)
{
    int added = 0;
    std::vector<std::wstring> parts;
    for (size_t i = 0; i < macros.size() && i < places.size() && i < arrivals.size(); ++i) {
        const std::wstring& place = places[i];
        bool wasFailed = false;
        for (const std::wstring& f : failed)
            wasFailed = wasFailed || f == place;
        if (place.empty() || wasFailed)
            continue;
        if (arrivals[i] == MacroArrival::New)
            ++added;
        else if (place != macros[i].Name)
            parts.push_back(Quoted(macros[i].Name) + L" kept as " + Quoted(place));
        else
            parts.push_back(Quoted(place) + L" replaced");
    }
    if (added > 0)
        parts.insert(parts.begin(), std::to_wstring(added) + (added == 1 ? L" macro added" : L" macros added"));
    std::wstring text = JoinWithAnd(parts);
    if (!failed.empty()) {
        std::vector<std::wstring> names;
        for (const std::wstring& f : failed)
            names.push_back(Quoted(f));
        text += (text.empty() ? L"" : L"; ") + std::wstring(L"could not write ") + JoinWithAnd(names);
    }
    return text;
}
