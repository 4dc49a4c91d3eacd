#pragma once
// Writing a whole file so that it is never seen torn: the new bytes go to a
// temporary file in the same folder, are flushed to the disk, and then take
// the file's place in one step. A crash or kill at any moment leaves the old
// file or the new one. Every step's result is checked; on failure the old
// file is left as it was and the reason is returned.
//
// Another program reading the file (the driver host reloads config.ini after
// every save) can hold it open so that it cannot be replaced. The replace is
// tried again for about a second; a file still held then is written in place
// behind a recovery copy (FileInPlace.h), so that a kill in the middle still
// loses nothing.
#include <functional>
#include <string>

// Empty when the bytes are the file's content now; otherwise why not (the
// old file, if any, is untouched). Refuses what FileWriteRefusal refuses.
//
// When written is given, it takes the new file's size and last-write time as
// they stood before the file took its place, so that a caller can later tell
// whether the file is still the one written here.
struct tagFILESTAMP {
    bool Known = false;
    // Not known because nothing is there (rather than for another reason).
    bool Missing = false;
    unsigned long long Size = 0;
    unsigned long long Written = 0; // last-write time, in FILETIME units
};
// The file's size and last-write time as they stand now.
tagFILESTAMP FileStampOf(const std::wstring& path);
std::wstring ReplaceFileContent(const std::wstring& path, const std::string& bytes, tagFILESTAMP* written = nullptr);

// How many files this process has replaced or written in place so far. A reader that keeps a
// file's content in memory takes a new count as "maybe changed": a replace
// can leave a file with its old size and time stamp (a coarse file-system
// clock gives two quick writes the same one).
unsigned long FileReplaceCount();

// The reason of this thread's last failed ReplaceFileContent (empty after a
// success), for callers whose own result has no room for it.
std::wstring LastFileReplaceError();

// Why a write to path would be refused before any byte is written; empty
// when nothing stands in the way: a path too long for the platform's file
// calls, a folder where the file should be, and the links of LinkRefusal.
std::wstring FileWriteRefusal(const std::wstring& path);

// A link could lead a write out of the data folder: refused are a link at
// the file itself and one at a folder between the data folder and the file.
// The data folder and the folders above it are followed wherever they lead
// (users move their application data with linked folders), and so are the
// folders of a file outside the data folder. isLink tells whether an entry
// (a path without a trailing backslash) is itself a link.
std::wstring LinkRefusal(const std::wstring& path, const std::wstring& dataFolder,
                         const std::function<bool(const std::wstring&)>& isLink);

// Test seam: the writing step fails with this many bytes written (a full
// disk) while armed; a negative value disarms it.
void SetFileWriteLimitForTest(long long bytes);

// Test seam: how long a replace of a held file is tried before it is
// written in place (about a second unless set).
void SetReplaceWaitForTest(unsigned ms);
