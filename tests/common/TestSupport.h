#pragma once
// Small helpers shared by the unit and window tests: the build folders, a
// scratch folder that cleans up after itself, whole-file I/O, and a message
// pump that waits for a condition instead of sleeping.
#include <windows.h>

#include <functional>
#include <string>

namespace testsupport {

// Folder of the built programs (the shipped layout), ending in a backslash.
std::wstring BinDir();
// Source tree root, ending in a backslash.
std::wstring SourceDir();

// A fresh, empty folder below the temporary folder; removed with everything
// in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends in a backslash.
    const std::wstring& Path() const { return m_path; }
    std::wstring File(const std::wstring& name) const { return m_path + name; }

private:
    std::wstring m_path;
};

bool FileExists(const std::wstring& path);
std::string ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
// The file's text: UTF-16LE with a byte-order mark is decoded, anything else
// is taken as 8-bit text.
std::wstring ReadFileText(const std::wstring& path);
void RemoveTree(const std::wstring& path);

// Dispatches this thread's messages until done() is true or timeoutMs runs
// out; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
// Dispatches whatever is queued now.
void PumpPending();

// A small hidden top-level window of a class registered here with proc, for
// a test that stands in for another program's window (found by its title).
HWND MakeStandInWindow(const wchar_t* className, const wchar_t* title, WNDPROC proc);

} // namespace testsupport
