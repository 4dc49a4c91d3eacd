// The new-macro dialog and command: the name field, the warnings for an
// existing or unusable name, and what a created macro leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "inputdlg/CreateFile.h"
#include "model/DataFolder.h"
#include "DialogFixtures.h"
#include "inputdlg/InputDlgConstants.h"
#include "input/MacroFiles.h"
#include "TestSupport.h"
#include "skin/WarningDlg.h"

using namespace dlgtest;

namespace {

class NullList : public IMacroListSink {
public:
    void AddLine(const std::wstring&, int) override { ++lines; }
    void Clear() override { lines = 0; }
    void SelectLast() override {}
    int lines = 0;
};

class CreateFileTest : public ::testing::Test {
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

    // The dialog opened again after a refusal: it shows the typed name,
    // which is then corrected to the given one (or, empty, cancelled).
    std::function<void(HWND)> ReopenedWith(const std::wstring& typed, const std::wstring& corrected)
    {
        return [this, typed, corrected](HWND hwnd) {
            CCreateFile* dlg = DialogObject<CCreateFile>(hwnd);
            ASSERT_NE(dlg, nullptr);
            reopenedWith = TextOf(dlg->NameField());
            if (corrected.empty()) {
                Click(hwnd, dlg->CancelButton().Hwnd());
                return;
            }
            SetWindowTextW(dlg->NameField(), corrected.c_str());
            Click(hwnd, dlg->OkButton().Hwnd());
        };
    }

    NewMacroResult Ask(std::vector<std::function<void(HWND)>> steps, bool keepTypedName = true)
    {
        NewMacroResult result = NewMacroResult::Failed;
        ScriptDialogs([&] { result = AskForNewMacro(nullptr, buffer, list, &name, keepTypedName); }, std::move(steps));
        return result;
    }

    DialogSkins skins;
    MacroData data;
    tagMACROBUFFER buffer;
    NullList list;
    std::wstring name;
    std::wstring warned;
    std::wstring reopenedWith;
};

TEST_F(CreateFileTest, NewNameCreatesAnEmptyCurrentMacro)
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

TEST_F(CreateFileTest, ExistingNameWarnsAndChangesNothing)
{
    tagMACROBUFFER other;
    ClearMacroBuffer(other);
    other.MacroEvents[0] = {1, 30};
    other.MacroEventCount = 1;
    ASSERT_EQ(WriteMacroFile(L"fire", other), MacroFileResult::Ok);
    const std::string before = testsupport::ReadFileBytes(MacroFolder() + L"fire.ini");
    SetCurrentMacroName(L"walk");

    ASSERT_EQ(Ask({TypeAndOk(L"fire"), ConfirmWarning(), ReopenedWith(L"fire", L"")}), NewMacroResult::Cancelled);
    EXPECT_EQ(warned, L"Name exists");
    EXPECT_EQ(reopenedWith, L"fire");
    // The one-shot form reports the refusal instead of asking again.
    EXPECT_EQ(Ask({TypeAndOk(L"fire"), ConfirmWarning()}, false), NewMacroResult::Exists);
    EXPECT_EQ(testsupport::ReadFileBytes(MacroFolder() + L"fire.ini"), before);
    EXPECT_EQ(CurrentMacroName(), L"walk");
    EXPECT_EQ(buffer.MacroEventCount, 1);
    EXPECT_EQ(list.lines, 1);
}

// A name that would leave the Macros folder, or name a device, gets a
// warning and no file anywhere.
TEST_F(CreateFileTest, UnsafeNamesWarnAndWriteNoFile)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* outside; // a file the name would have reached, or null
        MacroNameCheck rule;
    } cases[] = {
        {L"..\\escape", L"escape.ini", MacroNameCheck::PathSeparator},
        {L"../up", L"up.ini", MacroNameCheck::PathSeparator},
        {L"NUL", nullptr, MacroNameCheck::ReservedDeviceName},
        {L" lead", nullptr, MacroNameCheck::LeadingSpace},
        {L"a?b", nullptr, MacroNameCheck::InvalidCharacter},
    };
    for (const auto& c : cases) {
        warned.clear();
        EXPECT_EQ(Ask({TypeAndOk(c.typed), ConfirmWarning(), ReopenedWith(c.typed, L"")}), NewMacroResult::Cancelled);
        // The warning names the rule, and the name comes back for correcting.
        EXPECT_EQ(warned, MacroNameRefusal(c.rule));
        EXPECT_EQ(reopenedWith, c.typed);
        if (c.outside) {
            EXPECT_FALSE(testsupport::FileExists(data.Path() + c.outside));
        }
        EXPECT_EQ(buffer.MacroEventCount, 1);
    }
    ScanMacroList();
    EXPECT_TRUE(MacroList().empty());
    EXPECT_FALSE(HasCurrentMacro());
}

// A refused name corrected in the reopened dialog creates the macro.
TEST_F(CreateFileTest, ACorrectedNameIsCreated)
{
    ASSERT_EQ(Ask({TypeAndOk(L"fire "), ConfirmWarning(), ReopenedWith(L"fire ", L"fire")}), NewMacroResult::Created);
    EXPECT_EQ(warned, MacroNameRefusal(MacroNameCheck::TrailingDotOrSpace));
    EXPECT_EQ(name, L"fire");
    EXPECT_TRUE(testsupport::FileExists(MacroFolder() + L"fire.ini"));
    EXPECT_EQ(CurrentMacroName(), L"fire");
}

// A macro that cannot be written leaves the one being edited as it was.
TEST_F(CreateFileTest, AFailedWriteKeepsTheMacroBeingEdited)
{
    SetCurrentMacroName(L"walk");
    // A file where the Macros folder should be makes every write fail.
    std::wstring folder = MacroFolder();
    folder.pop_back();
    ASSERT_TRUE(RemoveDirectoryW(folder.c_str()));
    HANDLE blocker = CreateFileW(folder.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(blocker, INVALID_HANDLE_VALUE);
    CloseHandle(blocker);
    ASSERT_EQ(Ask({TypeAndOk(L"stuck"), ConfirmWarning()}), NewMacroResult::Failed);
    EXPECT_EQ(warned, WARN_DEFAULT_MACRO_WRITE_FAILED);
    EXPECT_EQ(CurrentMacroName(), L"walk");
    EXPECT_EQ(buffer.MacroEventCount, 1);
    EXPECT_EQ(buffer.MacroEvents[0].Code, 20);
    EXPECT_EQ(list.lines, 1);
    DeleteFileW(folder.c_str());
    CreateDirectoryW(folder.c_str(), nullptr);
}

TEST_F(CreateFileTest, CancelAndEmptyNameCreateNothing)
{
    auto cancel = [](HWND hwnd) { Click(hwnd, DialogObject<CCreateFile>(hwnd)->CancelButton().Hwnd()); };
    EXPECT_EQ(Ask({cancel}), NewMacroResult::Cancelled);
    EXPECT_EQ(Ask({TypeAndOk(L"")}), NewMacroResult::Cancelled);
    ScanMacroList();
    EXPECT_TRUE(MacroList().empty());
    EXPECT_EQ(buffer.MacroEventCount, 1);
}

TEST_F(CreateFileTest, FieldHoldsTwentyCharactersAndEnterIsOk)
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
