#pragma once
// Telling a whole config.ini from a damaged one at start, and putting a kept
// version in the place of a damaged one. A config.ini the program or the
// driver host wrote always holds the header and all three groups down to
// their last key; a file that was cut short lacks the end of that.
#include <string>

enum class ConfigFileState {
    Whole,
    Missing,    // nothing there: first run, not damage
    Unreadable, // there, but it cannot be opened or read
    Cut,        // read, but the header or a group's last key is missing or broken
};

ConfigFileState CheckConfigBytes(const std::string& bytes);
ConfigFileState CheckConfigFile(const std::wstring& path);
// The same check of the file the program is about to read, through the INI
// cache: the read right after takes the document this check parsed.
ConfigFileState CheckConfigFileForReading(const std::wstring& path);

// The newest version of config.ini in folder that is whole; empty when none.
std::wstring NewestWholeConfigVersion(const std::wstring& folder);

// Puts the bytes of the version at versionPath in the place of file, after
// keeping what file holds now beside the versions (nothing is lost, not even
// a damaged file). Empty on success; otherwise why not, and file is as it was.
std::wstring RestoreConfigVersion(const std::wstring& file, const std::wstring& versionPath);
