#pragma once
// Earlier versions of a file that is about to be replaced: before each save
// the old content is kept in a versions folder under a name that carries its
// local time ("config 2027-01-02 21-15-03.ini"), and only the newest are
// kept. Keeping a version is best effort: its failure is reported, never
// allowed to stop the save it precedes.
#include <windows.h>

#include <string>
#include <vector>

constexpr size_t kVersionsKept = 30;

// "<stem> YYYY-MM-DD HH-MM-SS<ext>" for fileName "<stem><ext>"; seq > 1 adds
// " (seq)" before the extension for a second version within one second.
std::wstring VersionName(const std::wstring& fileName, const SYSTEMTIME& time, unsigned seq = 1);

// Whether versionName is a version of fileName (as VersionName makes them);
// *order (when given) sorts versions oldest first, *time takes its time.
bool ParseVersionName(const std::wstring& fileName, const std::wstring& versionName,
                      unsigned long long* order = nullptr, SYSTEMTIME* time = nullptr);

// The file name whose version versionName is ("Boss.ini" for "Boss
// 2027-01-02 21-15-03.ini"); empty when it is no version.
std::wstring VersionedFileName(const std::wstring& versionName);

// Of names (any files of a versions folder), the versions of fileName that
// fall beyond the keep newest.
std::vector<std::wstring> VersionsBeyond(const std::wstring& fileName, const std::vector<std::wstring>& names,
                                         size_t keep);

// The versions of fileName in folder (ending in a backslash), newest first.
// The names of the files (not folders) in folder, which ends in a backslash.
std::vector<std::wstring> FolderFileNames(const std::wstring& folder);
std::vector<std::wstring> ListVersions(const std::wstring& folder, const std::wstring& fileName);

// Keeps the content file has now as a version in folder (created when
// missing) named by time, then deletes the versions beyond keep. Nothing to
// do when file does not exist. Empty on success; otherwise why not.
std::wstring KeepVersionAt(const std::wstring& file, const std::wstring& folder, const SYSTEMTIME& time,
                           size_t keep = kVersionsKept);
// The same at the local time now.
std::wstring KeepVersion(const std::wstring& file, const std::wstring& folder);

// "<folder of file>Backups\": where config.ini's versions live.
std::wstring ConfigVersionFolder(const std::wstring& configFile);
// "<data folder>Backups\Macros\": where the macros' versions live.
std::wstring MacroVersionFolder();

// The reason of this thread's last failed keep before a save, for the
// status line; empty after a kept version. Cleared by TakeVersionError.
void NoteVersionError(const std::wstring& error);
std::wstring TakeVersionError();
