#include "MacroProbe.h"

#include <cstring>

#include "input/MacroFiles.h"

namespace hostile {

bool WriteEmptyMacro(const std::wstring& name)
{
    tagMACROBUFFER buffer{};
    return WriteMacroFile(name, buffer) == MacroFileResult::Ok;
}

std::wstring MacroPath(const std::wstring& name)
{
    return MacroFilePath(name);
}

MacroProbe ProbeMacro(const std::wstring& name)
{
    MacroProbe p{};
    p.listed = ScanMacroList();
    tagMACROBUFFER buffer;
    memset(&buffer, 0x5A, sizeof buffer);
    const tagMACROBUFFER before = buffer;
    p.loaded = LoadMacroIntoEditor(name, buffer) == MacroFileResult::Ok;
    p.bufferUntouched = memcmp(&buffer, &before, sizeof buffer) == 0;
    tagMACROKEY key{};
    p.count = ConvertMacroToKeyInfo(name, key);
    return p;
}

} // namespace hostile
