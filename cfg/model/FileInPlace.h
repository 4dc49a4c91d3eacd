#pragma once
// Writing over a file that another program holds open. A reader that opened
// the file without delete sharing (the platform's profile functions do) makes
// every replace of it fail until it lets go; the file can still be written
// through a handle that shares reading and writing. Such a write is not one
// step, so the old bytes go first to a recovery copy beside the file
// ("<file>.recovery"), flushed to the disk, and the copy is removed once the
// new content is whole. A start-up that finds the file neither its old nor
// its new content puts the old one back from the copy.
//
// The recovery copy holds one header line, then the old bytes:
//   "STRIXON-RECOVERY 1 <new size> <new hash> <old size> <old hash>\r\n"
// sizes in decimal, hashes as 16 hexadecimal digits (64-bit FNV-1a). A copy
// whose old bytes do not match its header was cut while it was written, when
// the file itself had not been touched yet.
#include <string>
#include <vector>

struct tagFILESTAMP;

std::wstring RecoveryPathOf(const std::wstring& path);
// The recovery copy kept while old becomes next.
std::string RecoveryCopyOf(const std::string& next, const std::string& old);

// The whole file; false when it cannot be opened or read (*code the reason,
// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND when it is not there).
// *stamp (when given) takes the file's size and time stamp as read.
bool ReadWholeFile(const std::wstring& path, std::string* bytes, unsigned long* code = nullptr,
                   tagFILESTAMP* stamp = nullptr);

// Writes bytes over the existing file path in place, keeping a recovery copy
// while it does. Empty on success (written takes the file's stamp, when
// given); otherwise why not, and the file holds its old bytes (or, when even
// putting them back failed, the recovery copy does).
std::wstring WriteFileInPlace(const std::wstring& path, const std::string& bytes, tagFILESTAMP* written);

enum class RecoveryOutcome {
    Nothing,  // no recovery copy, or one that was not needed (and is gone now)
    Restored, // the file was damaged and holds the old bytes again
    Failed,   // the file is damaged and could not be put back; the copy stays
};

// What an interrupted in-place write of path left, mended.
RecoveryOutcome RecoverInterruptedWrite(const std::wstring& path);

// RecoverInterruptedWrite for every file of folder (ending in a backslash)
// and of the named subfolders that has a recovery copy; the names (relative
// to folder) of those restored and of those that could not be.
struct tagRECOVERYREPORT {
    std::vector<std::wstring> Restored;
    std::vector<std::wstring> Failed;
};
tagRECOVERYREPORT RecoverFolder(const std::wstring& folder, const std::vector<std::wstring>& subfolders);

// The words for the user about a report; empty when there is nothing to say.
std::wstring RecoveryNotice(const tagRECOVERYREPORT& report);
