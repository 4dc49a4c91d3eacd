// Fitting status texts into their line: paths shortened in the middle, and
// the end cut only when that is not enough. Room is counted in characters
// here; the window measures in pixels through the same predicate.
#include <gtest/gtest.h>

#include <string>

#include "app/model/StatusFit.h"

namespace {

TextFits Room(size_t characters)
{
    return [characters](const std::wstring& text) { return text.size() <= characters; };
}

const std::wstring kJump = L"C:\\Users\\Anna\\AppData\\Roaming\\Qarvo Strixon\\Macros\\Jump.ini";

} // namespace

TEST(StatusFit, APathLosesTheFoldersBetweenTheFirstAndTheFileNearestTheFirstFirst)
{
    struct {
        const wchar_t* Path;
        size_t Room;
        const wchar_t* Want;
    } cases[] = {
        {kJump.c_str(), 200, kJump.c_str()},
        {kJump.c_str(), kJump.size() - 1, L"C:\\Users\\\u2026\\AppData\\Roaming\\Qarvo Strixon\\Macros\\Jump.ini"},
        {kJump.c_str(), 40, L"C:\\Users\\\u2026\\Qarvo Strixon\\Macros\\Jump.ini"},
        {kJump.c_str(), 26, L"C:\\Users\\\u2026\\Macros\\Jump.ini"},
        {kJump.c_str(), 19, L"C:\\Users\\\u2026\\Jump.ini"},
        // Then the first folder, then the middle of the name; the extension
        // stays to the end.
        {kJump.c_str(), 13, L"C:\\\u2026\\Jump.ini"},
        {kJump.c_str(), 12, L"C:\\\u2026\\J\u2026p.ini"},
        {kJump.c_str(), 3, L"C:\\\u2026\\\u2026.ini"},
        {L"\\\\nas\\games\\Profiles\\Team\\Season\\Raid.ini", 34, L"\\\\nas\\games\\Profiles\\\u2026\\Raid.ini"},
        {L"C:\\Profile 1.ini", 14, L"C:\\Pro\u2026e 1.ini"},
        {L"D:\\Saves\\Old\\", 11, L"D:\\\u2026\\Old\\"},
        {L"Jump.ini", 6, L"J\u2026.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.Path)) + " in " + std::to_string(c.Room));
        EXPECT_EQ(ShortenPathMiddle(c.Path, Room(c.Room)), c.Want);
    }
}

TEST(StatusFit, APathIsFoundInAMessageUpToWhereThePathCannotGoOn)
{
    struct {
        const wchar_t* Text;
        const wchar_t* Want;
    } cases[] = {
        {L"Exported Profile 2 to C:\\Users\\Anna\\Profile 2.ini", L"C:\\Users\\Anna\\Profile 2.ini"},
        {L"Could not write C:\\Data\\config.ini: Access denied.", L"C:\\Data\\config.ini"},
        {L"Read \\\\nas\\share\\a.ini \u2014 Apply saves it", L"\\\\nas\\share\\a.ini"},
        {L"Kept in D:\\Backups.", L"D:\\Backups"},
        {L"\"E:\\x y\\z.ini\" was read", L"E:\\x y\\z.ini"},
        {L"Nothing to save \u2014 the settings are as saved", L""},
        {L"Key AB:\\ is not a drive", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.Text)));
        const std::wstring text = c.Text;
        const tagTEXTSPAN span = FindPathInText(text);
        EXPECT_EQ(text.substr(span.At, span.Length), c.Want);
    }
}

TEST(StatusFit, AMessageShortensItsPathBeforeItLosesItsEnd)
{
    const std::wstring import = L"Read " + kJump + L" into Profile 1 \u2014 Apply saves it";
    EXPECT_EQ(FitStatusText(import, kJump, Room(500)), import) << "a text that fits stays whole";
    // The path given is the one shortened, though more follows it.
    EXPECT_EQ(FitStatusText(import, kJump, Room(63)),
              L"Read C:\\Users\\\u2026\\Macros\\Jump.ini into Profile 1 \u2014 Apply saves it");
    // Without one, the path found in the text.
    const std::wstring failed = L"Could not save: Could not write " + kJump + L": Access denied.";
    EXPECT_EQ(FitStatusText(failed, L"", Room(75)),
              L"Could not save: Could not write C:\\Users\\\u2026\\Macros\\Jump.ini: Access denied.");
    // When even the shortest path leaves too much, the end goes, marked.
    const std::wstring cut = FitStatusText(failed, L"", Room(30));
    EXPECT_EQ(cut, L"Could not save: Could not wri\u2026");
    const std::wstring plain = L"The keyboard changed the lighting of Profile 2";
    EXPECT_EQ(FitStatusText(plain, L"", Room(20)), L"The keyboard change\u2026");
    EXPECT_EQ(FitStatusText(plain, L"", Room(0)), L"\u2026") << "no room: only the mark";
    EXPECT_EQ(FitStatusText(L"", L"", [](const std::wstring&) { return false; }), L"") << "nothing is never cut";
}
