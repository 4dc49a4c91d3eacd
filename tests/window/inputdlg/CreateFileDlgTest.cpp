// The new-macro dialog and command: the name field, the warnings for an
// existing or unusable name, and what a created macro leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "CreateFileDlg.h"
#include "DataFolder.h"
#include "DialogFixtures.h"
#include "InputDlgConstants.h"
#include "MacroFiles.h"
#include "TestSupport.h"
#include "WarningDlg.h"

using namespace dlgtest;

namespace {

class NullList : public IMacroListSink {
public:
    void AddLine(const std::wstring&, int) override { ++lines; }
    void Clear() override { lines = 0; }
    void SelectLast() override {}
    int lines = 0;
};

class CreateFileDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearMacroBuffer(buffer);
        buffer.MacroEvents[0] = {1, 20};
        buffer.MacroEventCount = 1;
        list.lines = 1;
    }

    // Types the text into the dialog's name field and presses OK.
    static std::function<void(HWND)> TypeAndOk(const std::wstring& text)
    {
        return [text](HWND hwnd) {
            CCreateFile* dlg = DialogObject<CCreateFile>(hwnd);
            ASSERT_NE(dlg, nullptr);
            for (wchar_t c : text)
                SendMessageW(dlg->NameField(), WM_CHAR, c, 1);
            Click(hwnd, dlg->OkButton().Hwnd());
        };
    }

    // Records the warning's message and confirms it.
    std::function<void(HWND)> ConfirmWarning()
    {
        return [this](HWND hwnd) {
            CWarningDlg* warning = DialogObject<CWarningDlg>(hwnd);
            ASSERT_NE(warning, nullptr);
            warned = warning->MessageLabel().GetText();
            Click(hwnd, warning->OkButton().Hwnd());
        };
    }

    NewMacroResult Ask(std::vector<std::function<void(HWND)>> steps)
    {
        NewMacroResult result = NewMacroResult::Failed;
        ScriptDialogs([&] { result = AskForNewMacro(nullptr, buffer, list, &name); }, std::move(steps));
        return result;
    }

    DialogSkins skins;
    MacroData data;
    tagMACROBUFFER buffer;
    NullList list;
    std::wstring name;
    std::wstring warned;
};

TEST_F(CreateFileDlgTest, NewNameCreatesAnEmptyCurrentMacro)
{
    ASSERT_EQ(Ask({TypeAndOk(L"fire")}), NewMacroResult::Created);
    EXPECT_EQ(name, L"fire");
    EXPECT_TRUE(testsupport::FileExists(MacroFolder() + L"fire.ini"));
    EXPECT_EQ(CurrentMacroName(), L"fire");
    EXPECT_EQ(MacroList(), (std::vector<std::wstring>{L"fire"}));
    EXPECT_EQ(buffer.MacroEventCount, 0);
    EXPECT_EQ(buffer.MacroEvents[0].Code, 0);
    EXPECT_EQ(list.lines, 0);
}

TEST_F(CreateFileDlgTest, ExistingNameWarnsAndChangesNothing)
{
    tagMACROBUFFER other;
    ClearMacroBuffer(other);
    other.MacroEvents[0] = {1, 30};
    other.MacroEventCount = 1;
    ASSERT_EQ(WriteMacroFile(L"fire", other), MacroFileResult::Ok);
    const std::string before = testsupport::ReadFileBytes(MacroFolder() + L"fire.ini");
    SetCurrentMacroName(L"walk");

    ASSERT_EQ(Ask({TypeAndOk(L"fire"), ConfirmWarning()}), NewMacroResult::Exists);
    EXPECT_EQ(warned, L"Name exists");
    EXPECT_EQ(testsupport::ReadFileBytes(MacroFolder() + L"fire.ini"), before);
    EXPECT_EQ(CurrentMacroName(), L"walk");
    EXPECT_EQ(buffer.MacroEventCount, 1);
    EXPECT_EQ(list.lines, 1);
}

// A name that would leave the Macros folder, or name a device, gets a
// warning and no file anywhere.
TEST_F(CreateFileDlgTest, UnsafeNamesWarnAndWriteNoFile)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* outside; // a file the name would have reached, or null
    } cases[] = {
        {L"..\\escape", L"escape.ini"},
        {L"../up", L"up.ini"},
        {L"NUL", nullptr},
    };
    for (const auto& c : cases) {
        warned.clear();
        EXPECT_EQ(Ask({TypeAndOk(c.typed), ConfirmWarning()}), NewMacroResult::NameRefused);
        EXPECT_EQ(warned, WARN_DEFAULT_MACRO_NAME_REFUSED);
        if (c.outside) {
            EXPECT_FALSE(testsupport::FileExists(data.Path() + c.outside));
        }
        EXPECT_EQ(buffer.MacroEventCount, 1);
    }
    ScanMacroList();
    EXPECT_TRUE(MacroList().empty());
    EXPECT_FALSE(HasCurrentMacro());
}

TEST_F(CreateFileDlgTest, CancelAndEmptyNameCreateNothing)
{
    auto cancel = [](HWND hwnd) { Click(hwnd, DialogObject<CCreateFile>(hwnd)->CancelButton().Hwnd()); };
    EXPECT_EQ(Ask({cancel}), NewMacroResult::Cancelled);
    EXPECT_EQ(Ask({TypeAndOk(L"")}), NewMacroResult::Cancelled);
    ScanMacroList();
    EXPECT_TRUE(MacroList().empty());
    EXPECT_EQ(buffer.MacroEventCount, 1);
}

TEST_F(CreateFileDlgTest, FieldHoldsTwentyCharactersAndEnterIsOk)
{
    CCreateFile dlg(nullptr);
    std::wstring caption;
    INT_PTR result = RunModal(
        dlg, [&] { return dlg.DoModal(); },
        [&](HWND) {
            caption = dlg.CaptionButton().GetText();
            SetFocus(dlg.NameField());
            PostChars(dlg.NameField(), L"abcdefghijklmnopqrstuvwxyz");
            PostKey(dlg.NameField(), VK_RETURN);
        });
    EXPECT_EQ(result, MODAL_OK);
    EXPECT_EQ(dlg.Name(), L"abcdefghijklmnopqrst");
    EXPECT_EQ(caption, L"Name");
}

} // namespace
