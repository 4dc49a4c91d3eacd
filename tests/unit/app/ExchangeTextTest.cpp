// What the set-up and macro imports say: the question's lines and the
// status after.
#include "app/model/ExchangeText.h"

#include <gtest/gtest.h>

namespace {

tagSETUPMACRO Named(const wchar_t* name)
{
    tagSETUPMACRO m;
    m.Name = name;
    return m;
}

} // namespace

TEST(ExchangeText, TheQuestionHasALinePerDifferenceMacroAndLeftOutSection)
{
    const std::vector<tagSETUPMACRO> macros = {Named(L"Jump"), Named(L"Run"), Named(L"Boss")};
    const std::vector<MacroArrival> arrivals = {MacroArrival::New, MacroArrival::Same, MacroArrival::Taken};
    const std::vector<std::wstring> lines =
        SetupImportLines(L"Profile 1: 3 keys \u00b7 Lighting; Current profile", macros, arrivals,
                         {L"\"CON\" (not a name a macro can have)"});
    EXPECT_EQ(lines, (std::vector<std::wstring>{
                         L"Settings: Profile 1: 3 keys \u00b7 Lighting",
                         L"Settings: Current profile",
                         L"Macro \"Jump\": new",
                         L"Macro \"Run\": the same as yours, left as it is",
                         L"Macro \"Boss\": a macro of this name exists: you choose next",
                         L"Left out: macro \"CON\" (not a name a macro can have)",
                     }));
    EXPECT_EQ(TakenNamesText(macros, arrivals), L"\"Boss\"");
}

TEST(ExchangeText, TheStatusSaysWhatBecameOfEachMacro)
{
    const std::vector<tagSETUPMACRO> macros = {Named(L"A"), Named(L"B"), Named(L"Jump"), Named(L"Boss"),
                                               Named(L"Same")};
    const std::vector<MacroArrival> arrivals = {MacroArrival::New, MacroArrival::New, MacroArrival::Taken,
                                                MacroArrival::Taken, MacroArrival::Same};
    const std::vector<std::wstring> places = {L"A", L"B", L"Jump (2)", L"Boss", L""};
    EXPECT_EQ(ArrivalsDoneText(macros, arrivals, places, {}),
              L"2 macros added, \"Jump\" kept as \"Jump (2)\" and \"Boss\" replaced");
    EXPECT_EQ(ArrivalsDoneText(macros, arrivals, places, {L"B", L"Boss"}),
              L"1 macro added and \"Jump\" kept as \"Jump (2)\"; could not write \"B\" and \"Boss\"");
    EXPECT_EQ(ArrivalsDoneText({Named(L"Same")}, {MacroArrival::Same}, {L""}, {}), L"");
}

TEST(ExchangeText, EveryRefusedFileSaysWhyAndThatNothingCameIn)
{
    for (SetupFileStatus s : {SetupFileStatus::Unreadable, SetupFileStatus::NotSetupFile, SetupFileStatus::NewerFormat,
                              SetupFileStatus::Cut}) {
        const std::wstring text = SetupRefusalText(s, L"", L"C:\\x.ini");
        EXPECT_EQ(text.rfind(L"Nothing was imported from C:\\x.ini: ", 0), 0u) << static_cast<int>(s);
        EXPECT_GT(text.size(), std::wstring(L"Nothing was imported from C:\\x.ini: ").size());
    }
    EXPECT_EQ(SetupRefusalText(SetupFileStatus::Ok, L"", L"C:\\x.ini"), L"");
    EXPECT_NE(SetupRefusalText(SetupFileStatus::Unreadable, L"Access denied", L"x").find(L"Access denied"),
              std::wstring::npos);
}
