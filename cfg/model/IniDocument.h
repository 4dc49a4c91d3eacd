#pragma once
// One INI file held in memory: read once, answered key by key with the
// lookup rules of the platform's private-profile functions, changed in
// memory and composed whole, in the layout and encoding the platform's own
// writer gives the same file.
//
// Reading: the first of duplicate sections and of duplicate keys counts;
// names compare without regard to case; a line without "=" holds no value;
// values are trimmed at both ends, and one pair of matching quotes around a
// value is removed by the string lookup (not by the structure lookup).
//
// Writing: a key that exists is changed where it stands, a missing key is
// added at the end of its section, a missing section at the end of the file;
// every other line stays. The composed text keeps the encoding the file was
// read in; a file that was missing or empty becomes UTF-16LE with a
// byte-order mark, so names in any script survive.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/IniText.h"

enum class IniEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

class CIniDocument {
public:
    // Reads the whole file. A missing file gives an empty document and true;
    // a file that exists but cannot be read gives false (and an empty
    // document) with the reason in *error when error is given.
    bool Load(const std::wstring& path, std::wstring* error = nullptr);
    // The same from bytes as they would stand in a file.
    void Parse(const std::string& bytes);

    // The trimmed value as stored, quotes included; false when the section or
    // key is missing or the key's line holds no "=".
    bool FindRaw(const wchar_t* section, const wchar_t* key, std::wstring* value) const;
    // The section's header stands in the file (compared as the lookups do).
    bool HasSection(const wchar_t* section) const { return FindSection(section) != nullptr; }
    // What the platform's string lookup gives with a buffer of `buffer`
    // characters (at most buffer - 1 of them); def when missing.
    std::wstring GetString(const wchar_t* section, const wchar_t* key, const std::wstring& def,
                           size_t buffer = kStringBuffer) const;
    // The leading decimal number of the string value (see ParseLeadingInt);
    // def when missing or not a number.
    int GetInt(const wchar_t* section, const wchar_t* key, int def) const;
    // A byte block of the structure writer; buffer changes only when the
    // whole block is valid.
    bool GetStruct(const wchar_t* section, const wchar_t* key, void* buffer, unsigned size) const;

    // Sets a key's value (leading blanks dropped, as the platform does);
    // false when the value was already the same and nothing changed.
    bool Set(const wchar_t* section, const wchar_t* key, const std::wstring& value);
    bool SetInt(const wchar_t* section, const wchar_t* key, int value);
    bool SetStruct(const wchar_t* section, const wchar_t* key, const void* buffer, unsigned size);

    // True when a Set changed something since the load.
    bool Changed() const { return m_changed; }
    // The document is what its file now holds.
    void MarkSaved() { m_changed = false; }
    // The whole file as the platform's writer would leave it.
    std::string Compose() const;

    // The platform's string lookups return at most 4095 characters.
    static constexpr size_t kStringBuffer = 4096;

private:
    struct Entry {
        std::wstring name;
        std::wstring value;
        bool hasValue = false;
    };
    struct Section {
        std::wstring name;
        std::vector<Entry> entries;
        // For a writer that sets a whole section's keys, one after the other:
        // where each name first stands, by its upper-case form. Made at the
        // first such lookup in a long section whose names are all plain
        // ASCII (the others compare as the platform does), and kept up as
        // keys are added.
        std::unordered_map<std::wstring, size_t> firstOf;
        bool indexed = false;
    };
    const Section* FindSection(const wchar_t* name) const;
    const Entry* FindEntry(const Section& s, const wchar_t* name) const;
    Entry* FindEntryToSet(Section& s, const std::wstring& name);

    std::vector<Section> m_sections; // the first one, unnamed, holds lines above any header
    IniEncoding m_encoding = IniEncoding::Utf16LE;
    bool m_changed = false;
};

// Writes the composed document over path when a Set changed it (see
// ReplaceFileContent); empty when done or nothing was to be written,
// otherwise the reason, and the file is as it was.
std::wstring SaveIniDocument(const CIniDocument& doc, const std::wstring& path);
