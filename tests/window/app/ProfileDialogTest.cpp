// Export and import through the platform's real file dialogs, answered by a
// helper thread as a user would: type the file name, press OK.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ConfigRecord.h"
#include "IniAccess.h"
#include "MainWindowFixture.h"

using namespace apptest;

namespace {

// Waits for a file dialog owned by owner, enters path and confirms it (or
// cancels when path is empty).
class DialogAnswerer {
public:
    DialogAnswerer(HWND owner, std::wstring path)
        : m_thread([this, owner, path] {
              const DWORD start = GetTickCount();
              while (GetTickCount() - start < 20000) {
                  HWND dlg = nullptr;
                  while ((dlg = FindWindowExW(nullptr, dlg, L"#32770", nullptr)) != nullptr)
                      if (GetWindow(dlg, GW_OWNER) == owner && IsWindowVisible(dlg))
                          break;
                  if (dlg) {
                      m_folder = CurrentFolder(dlg);
                      if (path.empty()) {
                          PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
                      } else {
                          // The file name box of the explorer-style dialog.
                          SetDlgItemTextW(dlg, cmb13, path.c_str());
                          SetDlgItemTextW(dlg, edt1, path.c_str());
                          PostMessageW(dlg, WM_COMMAND, IDOK, 0);
                      }
                      m_answered = true;
                      return;
                  }
                  Sleep(50); // another thread's window: nothing to wait on
              }
          })
    {
    }
    ~DialogAnswerer() { m_thread.join(); }
    bool Answered() const { return m_answered; }
    const std::wstring& Folder() const { return m_folder; }

private:
    static std::wstring CurrentFolder(HWND dlg)
    {
        wchar_t folder[MAX_PATH] = {};
        SendMessageW(dlg, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        return folder;
    }
    std::atomic<bool> m_answered{false};
    std::wstring m_folder;
    std::thread m_thread;
};

} // namespace

TEST_F(MainWindowTest, ExportFromOneGroupImportIntoAnotherThroughTheFileDialogs)
{
    CreateDirectoryW(data.File(L"Profiles").c_str(), nullptr);
    Open();
    Click(C().GroupButtons[1]);
    tagGROUPCONFIG& g1 = dlg->MutableWorking().Group[1];
    g1.LedColor = 0x123456;
    g1.Key[5] = 44;
    SetStringField(g1.App, L"game.exe");
    const std::wstring file = data.File(L"Profiles\\mine.ini");
    {
        DialogAnswerer answer(Hwnd(), file);
        Click(C().Export);
        testsupport::PumpPending();
        ASSERT_TRUE(answer.Answered());
        std::wstring folder = answer.Folder();
        if (!folder.empty() && folder.back() != L'\\')
            folder += L'\\';
        EXPECT_EQ(_wcsicmp(folder.c_str(), data.File(L"Profiles\\").c_str()), 0) << "opens in the profile folder";
    }
    ASSERT_TRUE(testsupport::FileExists(file));
    EXPECT_EQ(ReadIniInt(file, L"GROUP", L"LedColor", -1), 0x123456);
    EXPECT_FALSE(testsupport::FileExists(ConfigPath())) << "export does not apply";

    Click(C().GroupButtons[2]);
    {
        DialogAnswerer cancel(Hwnd(), L"");
        const tagGROUPCONFIG before = dlg->Working().Group[2];
        Click(C().Import);
        ASSERT_TRUE(cancel.Answered());
        EXPECT_EQ(memcmp(&before, &dlg->Working().Group[2], sizeof before), 0) << "cancel changes nothing";
    }
    {
        DialogAnswerer answer(Hwnd(), file);
        Click(C().Import);
        ASSERT_TRUE(answer.Answered());
    }
    const tagGROUPCONFIG& g2 = dlg->Working().Group[2];
    EXPECT_EQ(g2.LedColor, 0x123456u);
    EXPECT_EQ(g2.Key[5], 44);
    EXPECT_EQ(GetStringField(g2.App), L"game.exe");
    EXPECT_TRUE(C().Keys[5].GetCheck()) << "the pages show the imported group";
    EXPECT_EQ(dlg->Working().Group[0].LedColor, DefaultLedColor(0));
}
