#pragma once
// The kept versions of config.ini and of the macros, and the list the user
// picks one from.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "model/ConfigData.h"
#include "win/Dialog.h"

struct tagVERSIONLINE {
    bool Macro = false;
    std::wstring Path;      // the kept file
    std::wstring MacroName; // for a macro's version
    std::wstring Text;      // the line the list shows
    unsigned long long Order = 0;
};

// Every kept version, newest first: config.ini's with what differs from now,
// the macros' with whether the macro is deleted.
std::vector<tagVERSIONLINE> CollectVersions(const tagCONFIGDATA& now, const std::wstring& profileWord);

// The record a kept config.ini holds, as the window would load it.
tagCONFIGDATA ReadConfigVersion(const std::wstring& path);

// Puts a macro's kept version back as the macro's file, keeping the file it
// replaces as a version too. Empty on success; otherwise why not.
std::wstring RestoreMacroVersion(const tagVERSIONLINE& line);

// A modal list of lines (the versions, or the lines of another choice); Load (or a double click) ends it with MODAL_OK
// and Chosen() the line's index.
class CVersionsDlg : public CDialogBase {
public:
    CVersionsDlg(HWND owner, std::vector<std::wstring> lines, std::wstring hint);
    INT_PTR DoModal() { return CDialogBase::DoModal(m_owner); }
    int Chosen() const { return m_chosen; }
    // The same list for another choice or question: its title and the
    // caption of the button that takes the line.
    void SetCaptions(std::wstring title, std::wstring ok)
    {
        m_title = std::move(title);
        m_ok = std::move(ok);
    }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    HWND m_owner;
    std::vector<std::wstring> m_lines;
    std::wstring m_hint;
    std::wstring m_title, m_ok;
    int m_chosen = -1;
};
