// Macro names that try to leave the Macros folder, through every operation
// that turns a name into a path. Victim files sit where each trick would
// land; the whole scratch tree is compared before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostileSupport.h"
#include "model/FileVersions.h"
#include "input/MacroFiles.h"
#include "TestSupport.h"

namespace {

// Lines ended by "\n", in the order of a snapshot's paths.
std::wstring SortedLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    for (size_t at = 0, end; (end = text.find(L'\n', at)) != std::wstring::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at + 1));
    std::sort(lines.begin(), lines.end());
    std::wstring sorted;
    for (const std::wstring& line : lines)
        sorted += line;
    return sorted;
}

using testsupport::WriteFileBytes;

class HostileMacroNames : public hostile::ScratchDataFolderTest {
protected:
    void SetUp() override
    {
        ScratchDataFolderTest::SetUp();
        CreateDirectoryW(root.File(L"elsewhere").c_str(), nullptr);
        for (const std::wstring& victim : {data + L"victim.ini", data + L"config.ini", root.File(L"victim.ini"),
                                           root.File(L"elsewhere\\victim.ini"), data + L"Macros\\kept.ini"})
            WriteFileBytes(victim, hostile::Utf16File(L"[Keep]\r\nMe=1\r\n"));
    }
    void TearDown() override
    {
        ClearCurrentMacro();
        ScratchDataFolderTest::TearDown();
    }
};

TEST_F(HostileMacroNames, PathTricksTouchNoFile)
{
    const std::wstring rootNoSlash = root.Path().substr(0, root.Path().size() - 1);
    const std::wstring tricks[] = {
        L"..\\victim",
        L"../victim",
        L"..\\..\\victim",
        L"..\\..\\elsewhere\\victim",
        L"Macros\\..\\..\\victim",
        L"..",
        L".",
        L"...",
        L"..\\config",
        rootNoSlash + L"\\victim",
        L"Z:victim",
        L"\\\\?\\" + rootNoSlash + L"\\victim",
        L"\\\\localhost\\share\\victim",
        L"\\victim",
        L"/victim",
        L"kept:stream",
        L"kept::$DATA",
        L"CON",
        L"nul",
        L"com1.txt",
        L"LPT9",
        L"kept ",
        L" kept",
        L"kept.",
        L"kept\t",
        L"a*",
        L"a?",
        L"<a>",
        L"a|b",
        L"\"a\"",
        std::wstring(L"kept\0..\\victim", 14),
        std::wstring(300, L'x'),
        std::wstring(L""),
    };
    tagMACROBUFFER buffer{};
    buffer.MacroEventCount = 0;
    const auto before = hostile::TakeSnapshot(root.Path());
    for (const std::wstring& name : tricks) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_NE(CheckMacroName(name), MacroNameCheck::Ok);
        // The user is told which rule the name broke.
        EXPECT_NE(MacroNameRefusal(CheckMacroName(name)), L"");
        EXPECT_EQ(MacroFilePath(name), L"");
        EXPECT_FALSE(DeleteMacro(name));
        EXPECT_EQ(WriteMacroFile(name, buffer), MacroFileResult::NameRefused);
        tagMACROBUFFER loaded;
        memset(&loaded, 0x33, sizeof loaded);
        EXPECT_EQ(LoadMacroIntoEditor(name, loaded), MacroFileResult::NameRefused);
        EXPECT_EQ(loaded.MacroEvents[0].Code, 0x33) << "a refused load leaves the buffer";
        SetCurrentMacroName(name);
        EXPECT_FALSE(DeleteCurrentMacro());
        EXPECT_EQ(hostile::Difference(before, hostile::TakeSnapshot(root.Path())), L"");
    }
}

// Odd names that are fine stay inside the Macros folder, and their file is
// whole.
TEST_F(HostileMacroNames, OddButValidNamesStayInside)
{
    const std::wstring names[] = {L"a..b",          L".hidden",    L"x y",       L"100%",
                                  L"\u00e9t\u00e9", L"semi;colon", L"[section]", L"key=value"};
    tagMACROBUFFER buffer{};
    const auto before = hostile::TakeSnapshot(root.Path(), L"data\\Macros\\");
    for (const std::wstring& name : names) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        ASSERT_EQ(CheckMacroName(name), MacroNameCheck::Ok);
        ASSERT_EQ(WriteMacroFile(name, buffer), MacroFileResult::Ok);
        const std::wstring file = data + L"Macros\\" + name + L".ini";
        EXPECT_TRUE(testsupport::FileExists(file));
        EXPECT_EQ(hostile::IniProblem(file), "");
        tagMACROBUFFER loaded{};
        EXPECT_EQ(LoadMacroIntoEditor(name, loaded), MacroFileResult::Ok);
        SetCurrentMacroName(name);
        EXPECT_TRUE(DeleteCurrentMacro());
        EXPECT_FALSE(testsupport::FileExists(file));
    }
    // Deleting keeps each macro's last file as a version, and only there.
    std::wstring versions;
    for (const std::wstring& name : names)
        versions += L"created data\\Backups\\Macros\\" +
                    ListVersions(data + L"Backups\\Macros\\", name + L".ini").at(0) + L"\n";
    const std::wstring created = hostile::Difference(before, hostile::TakeSnapshot(root.Path(), L"data\\Macros\\"));
    EXPECT_EQ(created, L"created data\\Backups\\\ncreated data\\Backups\\Macros\\\n" + SortedLines(versions));
}

} // namespace
