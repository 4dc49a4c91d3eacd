#pragma once
// Fixtures write INI files as the program writes them: through a document
// and the same cache its own reads go through, so that a read right after
// a fixture's write never meets a stale copy.
#include <string>
#include <utility>

#include "model/IniAccess.h"

namespace testsupport {

// False when the file could not be read or replaced.
inline bool WriteIniText(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                         const std::wstring& value)
{
    CIniDocument doc;
    if (!LoadIniDocumentCached(file, &doc))
        return false;
    doc.Set(section, key, value);
    return SaveIniDocumentCached(std::move(doc), file).empty();
}

// A byte block in the program's own encoding (hexadecimal digits and a
// checksum byte).
inline bool WriteIniBlock(const std::wstring& file, const wchar_t* section, const wchar_t* key, const void* buffer,
                          unsigned size)
{
    return WriteIniText(file, section, key, EncodeIniStruct(buffer, size));
}

} // namespace testsupport
