// Export everything and Import everything through the real file dialogs and
// questions, answered from another thread as a user would.
#include <gtest/gtest.h>

#include <vector>

#include "MainWindowFixture.h"

#include "IniFixtures.h"
#include "input/MacroFiles.h"
#include "input/SetupFile.h"
#include "model/ConfigRecord.h"
#include "model/IniAccess.h"
#include "model/IniDocument.h"
#include "res/ResourceIds.h"

using namespace apptest;

static bool operator==(const tagMACROEVENT& a, const tagMACROEVENT& b)
{
    return a.State == b.State && a.Code == b.Code;
}

namespace {

constexpr RECT kExportAllButton = {730, 440, 790, 464};
constexpr RECT kImportAllButton = {730, 410, 790, 434};

bool HasLine(const std::vector<std::wstring>& lines, const std::wstring& part)
{
    for (const std::wstring& l : lines)
        if (l.find(part) != std::wstring::npos)
            return true;
    return false;
}

class SetupExchangeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const std::wstring skin = program.Path() + L"skins\\skin_main.ini";
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"42", L"ExportAll,730,440,60,24,Export all,FALSE");
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"43", L"ImportAll,730,410,60,24,Import all,FALSE");
        testsupport::WriteIniText(skin, L"TEXTPOS", L"2", L"Status,10,466,780,12,,FALSE");
        CreateDirectoryW(data.File(L"Macros").c_str(), nullptr);
        jump = Events(20, 3);
        spare = Events(30, 2);
        // Profile 2's first programmable key plays Jump; Spare is played by
        // no key.
        testsupport::WriteIniText(ConfigPath(), L"GROUP1", L"ButtonFunc1", L"17");
        testsupport::WriteIniText(ConfigPath(), L"GROUP1", L"MacroName1", L"Jump");
        testsupport::WriteIniText(ConfigPath(), L"GROUP1", L"Key5", L"44");
    }
    void AddMacroExchangeItems()
    {
        const std::wstring skin = program.Path() + L"skins\\skin_macro.ini";
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"19", L"ExportMacro,560,60,50,20,Export,FALSE");
        testsupport::WriteIniText(skin, L"BUTTONPOS", L"20", L"ImportMacro,620,60,50,20,Import,FALSE");
    }
    void OpenWithMacros()
    {
        Open();
        ASSERT_EQ(WriteMacroFile(L"Jump", jump), MacroFileResult::Ok);
        ASSERT_EQ(WriteMacroFile(L"Spare", spare), MacroFileResult::Ok);
    }
    static tagMACROBUFFER Events(uint8_t code, int pairs)
    {
        tagMACROBUFFER b = {};
        for (int i = 0; i < pairs; ++i) {
            b.MacroEvents[2 * i] = {1, static_cast<uint8_t>(code + i)};
            b.MacroEvents[2 * i + 1] = {0, static_cast<uint8_t>(code + i)};
        }
        b.MacroEventCount = 2 * pairs;
        return b;
    }
    void Run(const CWindow& button, std::vector<OwnedDialogAnswerer::Answer> answers)
    {
        OwnedDialogAnswerer answer(Hwnd(), InTurn(Hwnd(), std::move(answers)));
        Click(button);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answer.Answered(); }));
        testsupport::PumpPending();
    }
    std::vector<tagMACROEVENT> Stored(const std::wstring& name)
    {
        tagMACROBUFFER b = {};
        EXPECT_EQ(LoadMacroIntoEditor(name, b), MacroFileResult::Ok) << testing::PrintToString(name);
        return std::vector<tagMACROEVENT>(b.MacroEvents, b.MacroEvents + kMacroEventCapacity);
    }
    static std::vector<tagMACROEVENT> All(const tagMACROBUFFER& b)
    {
        return std::vector<tagMACROEVENT>(b.MacroEvents, b.MacroEvents + kMacroEventCapacity);
    }
    std::wstring Status() { return C().StatusLine->GetText(); }
    tagMACROBUFFER jump = {}, spare = {};
    const std::wstring file = data.File(L"Profiles\\all.ini");
};

} // namespace

TEST_F(SetupExchangeTest, ExportEverythingDeleteAMacroChangeAProfileImportEverythingBothComeBack)
{
    OpenWithMacros();
    // Only the keys' macros: the question's OK.
    Run(ButtonAt(kExportAllButton), {ClickAt(kWarnOk), FileDialogAnswer(file)});
    ASSERT_TRUE(testsupport::FileExists(file)) << testing::PrintToString(Status());
    EXPECT_EQ(ReadIniString(file, L"Macro1", L"Name", L""), L"Jump");
    EXPECT_EQ(ReadIniString(file, L"Macro2", L"Name", L"none"), L"none") << "Spare is played by no key";
    EXPECT_NE(Status().find(L"1 macro"), std::wstring::npos) << testing::PrintToString(Status());

    ASSERT_TRUE(DeleteMacro(L"Jump"));
    Click(C().GroupButtons[1]);
    tagGROUPCONFIG changed = model.Working().Group[1];
    changed.Key[4] = 60;
    changed.LedColor = 0x00AA00;
    model.ImportGroup(changed);

    std::vector<std::wstring> lines;
    Run(ButtonAt(kImportAllButton), {FileDialogAnswer(file), ChooseListLine(0, &lines)});
    EXPECT_TRUE(HasLine(lines, L"Profile 2")) << testing::PrintToString(lines);
    EXPECT_TRUE(HasLine(lines, L"Macro \"Jump\": new")) << testing::PrintToString(lines);
    EXPECT_EQ(Stored(L"Jump"), All(jump)) << "the deleted macro is back";
    EXPECT_EQ(model.Working().Group[1].Key[4], 44);
    EXPECT_EQ(model.Working().Group[1].LedColor, model.Saved().Group[1].LedColor);
    EXPECT_EQ(model.Working().Group[1].MacroKey[0].ButtonFunc, kButtonFuncMacro);
    EXPECT_EQ(GetStringField(model.Working().Group[1].MacroKey[0].MacroName), L"Jump");
    EXPECT_NE(Status().find(L"1 macro added"), std::wstring::npos) << testing::PrintToString(Status());

    // Every macro, when asked for: the question's third answer.
    Run(ButtonAt(kExportAllButton), {ClickAt(kWarnThird), FileDialogAnswer(file), [](HWND replace) {
                                         PostMessageW(replace, WM_COMMAND, IDYES, 0);
                                         return std::wstring();
                                     }});
    EXPECT_EQ(ReadIniString(file, L"Macro2", L"Name", L""), L"Spare");
}

TEST_F(SetupExchangeTest, ATakenMacroNameKeepsBothOrIsReplacedAfterAsking)
{
    OpenWithMacros();
    Run(ButtonAt(kExportAllButton), {ClickAt(kWarnOk), FileDialogAnswer(file)});
    const tagMACROBUFFER mine = Events(50, 1);
    ASSERT_EQ(WriteMacroFile(L"Jump", mine), MacroFileResult::Ok);

    std::vector<std::wstring> lines;
    Run(ButtonAt(kImportAllButton), {FileDialogAnswer(file), ChooseListLine(0, &lines), ClickAt(kWarnOk)});
    EXPECT_TRUE(HasLine(lines, L"Macro \"Jump\": a macro of this name exists")) << testing::PrintToString(lines);
    EXPECT_EQ(Stored(L"Jump"), All(mine)) << "keep both leaves the macro there";
    EXPECT_EQ(Stored(L"Jump (2)"), All(jump));
    EXPECT_EQ(GetStringField(model.Working().Group[1].MacroKey[0].MacroName), L"Jump (2)")
        << "the imported key plays the macro it came with";

    Run(ButtonAt(kImportAllButton), {FileDialogAnswer(file), ChooseListLine(0, &lines), ClickAt(kWarnThird)});
    EXPECT_EQ(Stored(L"Jump"), All(jump)) << "replaced";
    EXPECT_EQ(GetStringField(model.Working().Group[1].MacroKey[0].MacroName), L"Jump");

    const std::vector<tagMACROEVENT> before = Stored(L"Jump");
    ASSERT_EQ(WriteMacroFile(L"Jump", mine), MacroFileResult::Ok);
    Run(ButtonAt(kImportAllButton), {FileDialogAnswer(file), ChooseListLine(0, &lines), ClickAt(kWarnCancel)});
    EXPECT_EQ(Stored(L"Jump"), All(mine)) << "cancel at the name question changes nothing";
    EXPECT_NE(before, All(mine));
}

TEST_F(SetupExchangeTest, DamagedSetUpLoadsNothingAndTheProfileImportPicksOneOfItsProfiles)
{
    OpenWithMacros();
    Run(ButtonAt(kExportAllButton), {ClickAt(kWarnOk), FileDialogAnswer(file)});
    const std::string whole = testsupport::ReadFileBytes(file);
    const std::wstring cut = data.File(L"Profiles\\cut.ini");
    testsupport::WriteFileBytes(cut, whole.substr(0, whole.size() / 2));
    DeleteMacro(L"Jump");
    tagGROUPCONFIG edited = model.Working().Group[0];
    edited.Key[2] = 77;
    model.ImportGroup(edited);
    Run(ButtonAt(kImportAllButton), {FileDialogAnswer(cut)});
    EXPECT_NE(Status().find(L"cut short"), std::wstring::npos) << testing::PrintToString(Status());
    EXPECT_FALSE(MacroFileExists(L"Jump"));
    EXPECT_EQ(model.Working().Group[0].Key[2], 77) << "nothing of a cut file is loaded";

    // The profile import into profile 3 takes profile 2 of the set-up.
    Click(C().GroupButtons[2]);
    std::vector<std::wstring> lines;
    Run(C().Import, {FileDialogAnswer(file), ChooseListLine(1, &lines), ClickAt(kWarnOk)});
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"Profile 1", L"Profile 2", L"Profile 3"}));
    EXPECT_EQ(model.Working().Group[2].Key[4], 44);
    EXPECT_EQ(GetStringField(model.Working().Group[2].MacroKey[0].MacroName), L"Jump");
}

TEST_F(SetupExchangeTest, AMacroImportedUnderATakenNameKeepsBothAndExportWritesTheMacroShown)
{
    AddMacroExchangeItems();
    OpenWithMacros();
    Click(C().Tabs[1]);
    // Another computer's Jump.
    CreateDirectoryW(data.File(L"Profiles").c_str(), nullptr);
    const tagMACROBUFFER theirs = Events(70, 2);
    const std::wstring theirFile = data.File(L"Profiles\\Jump.ini");
    {
        CIniDocument doc;
        doc.SetInt(L"Setting", L"Count", theirs.MacroEventCount);
        doc.SetStruct(L"Setting", L"MacroSetting_0", theirs.MacroEvents, sizeof theirs.MacroEvents);
        ASSERT_EQ(SaveIniDocument(doc, theirFile), L"");
    }

    Run(ButtonAt({620, 60, 670, 80}), {FileDialogAnswer(theirFile), ClickAt(kWarnOk)});
    EXPECT_EQ(Stored(L"Jump"), All(jump)) << "keep both leaves ours";
    EXPECT_EQ(Stored(L"Jump (2)"), All(theirs));
    EXPECT_EQ(M().MacroName.GetText(), L"Jump (2)") << "the page shows the imported macro";
    EXPECT_NE(Status().find(L"kept as \"Jump (2)\""), std::wstring::npos) << testing::PrintToString(Status());

    const std::wstring out = data.File(L"Profiles\\Moved.ini");
    Run(ButtonAt({560, 60, 610, 80}), {FileDialogAnswer(out)});
    Run(ButtonAt({620, 60, 670, 80}), {FileDialogAnswer(out)});
    EXPECT_EQ(Stored(L"Moved"), All(theirs)) << "the exported macro comes in under its file's name";

    // Replace, after asking: the version it replaces is kept.
    Run(ButtonAt({620, 60, 670, 80}), {FileDialogAnswer(theirFile), ClickAt(kWarnThird)});
    EXPECT_EQ(Stored(L"Jump"), All(theirs));
    EXPECT_EQ(M().MacroName.GetText(), L"Jump");
    WIN32_FIND_DATAW kept;
    const HANDLE found = FindFirstFileW(data.File(L"Backups\\Macros\\Jump *.ini").c_str(), &kept);
    EXPECT_NE(found, INVALID_HANDLE_VALUE) << "the replaced macro is kept as a version";
    if (found != INVALID_HANDLE_VALUE)
        FindClose(found);
}

TEST_F(SetupExchangeTest, DeletingAMacroSaysWhetherItsVersionWasKept)
{
    AddMacroExchangeItems();
    OpenWithMacros();
    Click(C().Tabs[1]);
    const std::wstring exported = data.File(L"Profiles\\Doomed.ini");
    // The fixture's name button starts with a caption that names no macro
    // file: nothing is exported, and the status says why.
    Click(ButtonAt({560, 60, 610, 80}));
    EXPECT_NE(Status().find(L"Could not export"), std::wstring::npos) << testing::PrintToString(Status());
    ASSERT_EQ(WriteMacroFile(L"Source", jump), MacroFileResult::Ok);
    CreateDirectoryW(data.File(L"Profiles").c_str(), nullptr);
    for (const bool keepable : {true, false}) {
        ASSERT_TRUE(CopyFileW(data.File(L"Macros\\Source.ini").c_str(), exported.c_str(), FALSE));
        Run(ButtonAt({620, 60, 670, 80}), {FileDialogAnswer(exported)});
        ASSERT_EQ(M().MacroName.GetText(), L"Doomed");
        if (!keepable) {
            // A file where the versions folder would go.
            testsupport::RemoveTree(data.File(L"Backups"));
            testsupport::WriteFileBytes(data.File(L"Backups"), "x");
        }
        Run(M().DeleteMacro, {ClickAt(kWarnOk)});
        EXPECT_FALSE(MacroFileExists(L"Doomed"));
        const std::wstring said = Status();
        EXPECT_NE(said.find(L"Deleted the macro \"Doomed\""), std::wstring::npos) << testing::PrintToString(said);
        EXPECT_EQ(said.find(L"not kept") != std::wstring::npos, !keepable) << testing::PrintToString(said);
    }
}

TEST_F(SetupExchangeTest, AnImportReplacingTheMacroThePageShowsShowsItsNewEventsSoApplyKeepsThem)
{
    AddMacroExchangeItems();
    OpenWithMacros();
    Run(ButtonAt(kExportAllButton), {ClickAt(kWarnOk), FileDialogAnswer(file)});
    const tagSETUPMACRO mine{L"Jump", Events(50, 1)};
    ASSERT_EQ(WriteMacroFile(mine.Name, mine.Events), MacroFileResult::Ok);
    // The page shows our Jump: imported from a file that holds the same.
    const std::wstring same = data.File(L"Profiles\\Jump.ini");
    ASSERT_EQ(WriteMacroExport(same, mine), L"");
    Click(C().Tabs[1]);
    Run(ButtonAt({620, 60, 670, 80}), {FileDialogAnswer(same)});
    ASSERT_EQ(M().MacroName.GetText(), L"Jump");

    std::vector<std::wstring> lines;
    Run(ButtonAt(kImportAllButton), {FileDialogAnswer(file), ChooseListLine(0, &lines), ClickAt(kWarnThird)});
    Click(C().Apply);
    EXPECT_EQ(Stored(L"Jump"), All(jump)) << "Apply on the macro page wrote the replaced events back";
}
