#pragma once
// Shared pieces of the hostile-input tests: a scratch data folder, damaged
// variants of a good file,
// a snapshot of a folder tree to prove nothing outside the data folder was
// touched, and a check that a file the program wrote is whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace hostile {

// A test whose data folder is "data\" (with its "Macros\") below a scratch
// root, so that what lands beside the data folder can be watched as well.
// The program's data folder is put back afterwards.
class ScratchDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::TempFolder root;
    std::wstring data; // ends in a backslash

private:
    std::wstring m_oldData;
};

struct Blob {
    const char* name;
    std::string bytes;
};

// The damaged forms every file reader must survive, made from a good file:
// empty, cut mid-line and mid-character, random bytes (with and without a
// byte-order mark), NULs, one endless line, and a 20 MB file.
std::vector<Blob> DamagedVariants(const std::string& good);

// A UTF-16LE file with byte-order mark holding text.
std::string Utf16File(const std::wstring& text);

// Size and content hash of every file, and every folder, below a root.
using Snapshot = std::map<std::wstring, std::pair<uint64_t, uint64_t>>;
// Leaves out the subtree whose path (below root, with a trailing backslash)
// starts with `excluded`; an empty one excludes nothing.
Snapshot TakeSnapshot(const std::wstring& root, const std::wstring& excluded = std::wstring());
// Differences as readable lines, empty when the two agree.
std::wstring Difference(const Snapshot& before, const Snapshot& after);

// Empty when the file is a whole INI file as the private-profile functions
// write it: UTF-16LE with a byte-order mark, an even length, and only
// section, key=value and blank lines, the last one ended. Otherwise why not.
std::string IniProblem(const std::wstring& path);

// The prefix's own data folder ("...\Qarvo Strixon\"), which the tests that
// start the built program share with it.
std::wstring PrefixDataFolder();

// Puts a file back as it was when the guard was made (or removes it when it
// did not exist), so a test that lets the program write it leaves no trace.
class FileBackup {
public:
    explicit FileBackup(std::wstring file);
    ~FileBackup();
    FileBackup(const FileBackup&) = delete;
    FileBackup& operator=(const FileBackup&) = delete;

private:
    std::wstring m_file;
    bool m_had;
    std::string m_bytes;
};

} // namespace hostile
