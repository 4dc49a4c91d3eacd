// The status line with a text too long for it: a path loses the middle of
// its folders, the line shows what fits, and its hint and its name for
// assistive tools hold the whole text.
#include <gtest/gtest.h>

#include <shlobj.h>

#include "IniFixtures.h"
#include "MainWindowFixture.h"

using namespace apptest;

namespace {

class StatusLineTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::WriteIniText(program.Path() + L"skins\\skin_main.ini", L"TEXTPOS", L"2",
                                  L"Status,10,466,780,12,,FALSE");
    }
    const CBitmapBtn& Line() const { return *C().StatusLine; }
    // Exports the current profile to path through the file dialog.
    void ExportTo(const std::wstring& path)
    {
        OwnedDialogAnswerer answer(Hwnd(), FileDialogAnswer(path));
        Click(C().Export);
        ASSERT_TRUE(answer.Answered());
    }
};

} // namespace

TEST_F(StatusLineTest, ALongPathIsShortenedInTheMiddleAndWholeInTheHintAndTheName)
{
    Open();
    ASSERT_NE(C().StatusLine, nullptr);
    std::wstring folder = data.Path();
    for (int i = 1; i <= 3; ++i)
        folder += L"Folder with a long name to fill the line " + std::to_wstring(i) + L"\\";
    ASSERT_EQ(SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr), ERROR_SUCCESS);
    const std::wstring file = folder + L"Team.ini";
    ExportTo(file);
    ASSERT_TRUE(testsupport::FileExists(file));

    const std::wstring whole = L"Exported Profile 1 to " + file;
    const std::wstring shown = Line().GetText();
    ASSERT_FALSE(Line().CaptionFits(whole)) << "the fixture's path must be too long for the line";
    EXPECT_TRUE(Line().CaptionFits(shown)) << testing::PrintToString(shown);
    // The drive and the first folder stay, and so does the file.
    const size_t first = file.find(L'\\', 3);
    EXPECT_EQ(shown.rfind(L"Exported Profile 1 to " + file.substr(0, first + 1) + L"\u2026\\", 0), 0u)
        << testing::PrintToString(shown);
    EXPECT_EQ(shown.substr(shown.size() - 9), L"\\Team.ini") << testing::PrintToString(shown);
    EXPECT_EQ(Line().GetTooltipText(), whole);
    EXPECT_EQ(AccessibleOf(Line().Hwnd()).Name(), whole);

    // A text that fits is shown whole and needs no hint.
    Click(C().GroupButtons[1]);
    Click(C().Apply);
    const std::wstring saved = Line().GetText();
    EXPECT_EQ(saved.rfind(L"Saved", 0), 0u) << testing::PrintToString(saved);
    EXPECT_EQ(Line().GetTooltipText(), L"");
    EXPECT_EQ(AccessibleOf(Line().Hwnd()).Name(), saved);
}
