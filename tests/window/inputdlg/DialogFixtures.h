#pragma once
// Fixtures of the dialog tests: a skin set written for each test, and a way
// to script a modal dialog from inside its own modal loop.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win/Dialog.h"
#include "SkinFixtures.h"
#include "TestSupport.h"

namespace dlgtest {

// Every skin of the dialogs in a scratch program folder: 200 x 120 sheets, a
// mask that keeps the whole window, and the items each dialog reads. The
// texts "Prompt", "Name exists", "Keys held" and "Slot" stand in for the
// product's wording.
class DialogSkins {
public:
    DialogSkins();
    const skintest::SkinFolder& Folder() const { return m_folder; }
    // Writes skins\<file> with a "Screen" section naming the fixture images.
    void WriteSkin(const std::wstring& file, const char* disabledKey, const std::string& sections) const;

private:
    skintest::SkinFolder m_folder;
};

// A scratch data folder with an empty Macros folder, set as the data folder
// while the object lives; no current macro, an empty macro list.
class MacroData {
public:
    MacroData();
    ~MacroData();
    MacroData(const MacroData&) = delete;
    MacroData& operator=(const MacroData&) = delete;
    const std::wstring& Path() const { return m_temp.Path(); }

private:
    testsupport::TempFolder m_temp;
    std::wstring m_previous;
};

// Runs the modal dialog and, once its window exists, calls script(hwnd)
// from inside the modal loop. The script posts or sends real messages and
// should end the dialog with one of its buttons.
INT_PTR RunModal(CDialogBase& dialog, const std::function<INT_PTR()>& doModal, const std::function<void(HWND)>& script);

// Runs body (which opens modal dialogs) and, each time a new dialog window
// of this thread shows, calls the next step with it from inside the modal
// loop that runs it. Fails the test when steps are left over.
void ScriptDialogs(const std::function<void()>& body, std::vector<std::function<void(HWND)>> steps);

// The object of a dialog window, as its own class.
template <typename T> T* DialogObject(HWND hwnd)
{
    return dynamic_cast<T*>(CWindow::FromHandle(hwnd));
}

// WM_COMMAND as a skin button sends it (control ID 0, its handle).
void Click(HWND dialog, HWND button);
void PostClick(HWND dialog, HWND button);
// A key press as the keyboard delivers it to a focused window.
void PostKey(HWND window, UINT vk);
void PostChars(HWND window, const std::wstring& text);
std::wstring TextOf(HWND window);

} // namespace dlgtest
