// The macro page's commands on whole macros: loading one into the editor,
// giving one to a key, deleting the shown one, and the texts they show.
#include "input/MacroEditing.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "model/DataFolder.h"
#include "input/KeyCodes.h"
#include "input/MacroFiles.h"
#include "input/MacroRecorder.h"
#include "TestSupport.h"

namespace {

struct tagLINE {
    std::wstring Text;
    int ItemData;
    bool operator==(const tagLINE& o) const { return Text == o.Text && ItemData == o.ItemData; }
};

std::ostream& operator<<(std::ostream& os, const tagLINE& l)
{
    return os << "{" << std::string(l.Text.begin(), l.Text.end()) << ", " << l.ItemData << "}";
}

// The event list as a vector, with a selection like a list box's.
class FakeList : public IMacroListSink {
public:
    void AddLine(const std::wstring& text, int itemData) override { lines.push_back({text, itemData}); }
    void Clear() override
    {
        lines.clear();
        selected = -1;
    }
    void SelectLast() override { selected = static_cast<int>(lines.size()) - 1; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    std::vector<tagLINE> lines;
    int selected = -1;
};

class MacroEditingTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMacroBuffer(buffer); }

    // Fills buffer and list alike, the way a rebuilt list shows them.
    void Fill(const std::vector<tagMACROEVENT>& events)
    {
        ClearMacroBuffer(buffer);
        std::copy(events.begin(), events.end(), buffer.MacroEvents);
        RebuildEventList(buffer, list);
    }

    tagMACROBUFFER buffer;
    FakeList list;
};

constexpr uint8_t kCodeA = 20;

class OpenMacroTest : public MacroEditingTest {
protected:
    void SetUp() override
    {
        MacroEditingTest::SetUp();
        SetDataFolder(tmp.Path());
        CreateDirectoryW(MacroFolder().c_str(), nullptr);
        ClearCurrentMacro();
    }
    testsupport::TempFolder tmp;
};

TEST_F(OpenMacroTest, LoadingRecountsTheBufferAndShowsMousePressAsRelease)
{
    tagMACROBUFFER saved;
    ClearMacroBuffer(saved);
    const tagMACROEVENT events[] = {
        {1, kCodeA}, {2, kDelayCode}, {0, kCodeA}, {0x00, kKeyCodeMouseLeft}, {0x80, kKeyCodeMouseLeft}};
    std::copy(std::begin(events), std::end(events), saved.MacroEvents);
    saved.MacroEventCount = 5;
    ASSERT_EQ(WriteMacroFile(L"five", saved), MacroFileResult::Ok);
    ASSERT_TRUE(ScanMacroList());
    ASSERT_EQ(MacroList().size(), 1u);

    buffer.MacroEventCount = 77;
    ASSERT_TRUE(OpenMacroForEditing(0, buffer, list));
    EXPECT_EQ(buffer.MacroEventCount, 5);
    EXPECT_EQ(CurrentMacroName(), L"five");
    const std::wstring left = KeyCodeName(kKeyCodeMouseLeft);
    EXPECT_EQ(list.lines, (std::vector<tagLINE>{{L"A", kListItemPressed},
                                                {L"100 MS", kListItemDelay},
                                                {L"A", kListItemReleased},
                                                {left, kListItemReleased},
                                                {left, kListItemReleased}}));
    EXPECT_EQ(list.selected, 4);
}

TEST_F(OpenMacroTest, IndexOutsideTheListChangesNothing)
{
    tagMACROBUFFER saved;
    ClearMacroBuffer(saved);
    ASSERT_EQ(WriteMacroFile(L"only", saved), MacroFileResult::Ok);
    ASSERT_TRUE(ScanMacroList());
    Fill({{1, kCodeA}, {0, kCodeA}});
    SetCurrentMacroName(L"before");
    for (int index : {-1, 1, 2, 1 << 20}) {
        EXPECT_FALSE(IsMacroListIndex(index)) << index;
        EXPECT_FALSE(OpenMacroForEditing(index, buffer, list)) << index;
    }
    EXPECT_TRUE(IsMacroListIndex(0));
    EXPECT_EQ(CurrentMacroName(), L"before");
    EXPECT_EQ(buffer.MacroEventCount, 2);
    EXPECT_EQ(list.LineCount(), 2);
}

} // namespace

namespace {

TEST_F(OpenMacroTest, AssigningNeedsAUsableNameAndKeepsTheProgramPath)
{
    tagMACROKEY key = {};
    key.ButtonFunc = 3;
    key.AdvFunc = 9;
    key.Path[0] = L'P';
    EXPECT_FALSE(AssignMacroToKey(key, L"..\\x", 5, false));
    EXPECT_FALSE(AssignMacroToKey(key, L"", 5, false));
    EXPECT_EQ(key.ButtonFunc, 3);
    EXPECT_EQ(key.AdvFunc, 9);

    // A name without a file assigns an empty macro rather than stale events.
    std::fill(std::begin(key.KeyInfo), std::end(key.KeyInfo), uint8_t{0xAA});
    std::fill(std::begin(key.MacroName), std::end(key.MacroName), L'X');
    ASSERT_TRUE(AssignMacroToKey(key, L"missing", 5, true));
    EXPECT_EQ(key.ButtonFunc, kButtonFuncMacro);
    EXPECT_EQ(key.AdvFunc, 0);
    EXPECT_EQ(key.KeyNumber, 0);
    EXPECT_TRUE(std::all_of(std::begin(key.KeyInfo), std::end(key.KeyInfo), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(std::wstring(key.MacroName), L"missing");
    EXPECT_TRUE(std::all_of(key.MacroName + 7, std::end(key.MacroName), [](wchar_t c) { return c == 0; }));
    EXPECT_EQ(key.Path[0], L'P');
}

// The page's delete acts on its own name and leaves the editor idle.
TEST_F(OpenMacroTest, DeleteFromTheEditorActsOnTheShownMacroAndEndsTheRecording)
{
    tagMACROBUFFER saved;
    ClearMacroBuffer(saved);
    ASSERT_EQ(WriteMacroFile(L"shown", saved), MacroFileResult::Ok);
    ASSERT_EQ(WriteMacroFile(L"chosen", saved), MacroFileResult::Ok);
    SetCurrentMacroName(L"chosen");

    tagMACROBUFFER edited;
    ClearMacroBuffer(edited);
    FakeList lines;
    MacroRecorder recorder(edited, lines);
    ASSERT_TRUE(recorder.Start(L"shown", false));
    ASSERT_EQ(recorder.OnHookKey('Q', kHookKeyPressed), 1);
    ASSERT_EQ(lines.LineCount(), 1);

    EXPECT_EQ(DeleteMacroFromEditor(L"shown", recorder), DeleteMacroResult::Deleted);
    EXPECT_FALSE(MacroFileExists(L"shown"));
    EXPECT_TRUE(MacroFileExists(L"chosen"));
    EXPECT_EQ(CurrentMacroName(), L"chosen");
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(edited.MacroEventCount, 0);
    EXPECT_EQ(lines.LineCount(), 0);

    EXPECT_EQ(DeleteMacroFromEditor(L"shown", recorder), DeleteMacroResult::NothingToDelete);
    EXPECT_EQ(DeleteMacroFromEditor(L"", recorder), DeleteMacroResult::NothingToDelete);
    EXPECT_EQ(DeleteMacroFromEditor(L"..\\chosen", recorder), DeleteMacroResult::NothingToDelete);
    EXPECT_EQ(DeleteMacroFromEditor(L"chosen", recorder), DeleteMacroResult::Deleted);
    EXPECT_FALSE(HasCurrentMacro());
}

TEST(MacroTexts, SkinTextsGetTheirValuesWithoutFormatting)
{
    EXPECT_EQ(DeleteMacroQuestion(L"Delete the macro \"%s\"?", L"fire"), L"Delete the macro \"fire\"?");
    // A name with format characters stays as it is, and a text without the
    // token is shown unchanged.
    EXPECT_EQ(DeleteMacroQuestion(L"%s / %s %d", L"100%"), L"100% / 100% %d");
    EXPECT_EQ(DeleteMacroQuestion(L"Delete?", L"x"), L"Delete?");
    EXPECT_EQ(FillNumber(L"stores %d ms (%s)", 6350), L"stores 6350 ms (%s)");
}

TEST(MacroTexts, EveryRefusedNameGetsItsOwnReason)
{
    const std::wstring names[] = {L"", std::wstring(60, L'x'), L"a\\b", L"..", L"a:b", L"a*", L"AUX", L"a.", L" a"};
    std::vector<std::wstring> reasons;
    for (const std::wstring& name : names) {
        const MacroNameCheck check = CheckMacroName(name);
        ASSERT_NE(check, MacroNameCheck::Ok);
        reasons.push_back(MacroNameRefusal(check));
        EXPECT_FALSE(reasons.back().empty());
    }
    std::sort(reasons.begin(), reasons.end());
    EXPECT_EQ(std::unique(reasons.begin(), reasons.end()), reasons.end());
    EXPECT_EQ(MacroNameRefusal(MacroNameCheck::Ok), L"");
}

} // namespace
