#include "HostPlatform.h"

#include <algorithm>

#include "model/DataFolder.h"
#include "input/InputPlatform.h"
#include "input/MacroFiles.h"

namespace {

uint32_t g_ticks = 0;
std::wstring g_dataFolder = L"C:\\Users\\native\\AppData\\Roaming\\Qarvo Strixon\\";
std::map<std::wstring, tagMACROBUFFER> g_saved;
bool g_writesFail = false;

} // namespace

namespace host {

void SetTickCount(uint32_t ms)
{
    g_ticks = ms;
}

const std::map<std::wstring, tagMACROBUFFER>& SavedMacros()
{
    return g_saved;
}

void ClearSavedMacros()
{
    g_saved.clear();
}

void SetMacroWritesFail(bool fail)
{
    g_writesFail = fail;
}

} // namespace host

uint32_t PlatformTickCount()
{
    return g_ticks;
}

// The recorder writes a line per key event; a test run has no debugger.
void DebugOutput(const char*) {}

const std::wstring& GetDataFolder()
{
    return g_dataFolder;
}

void SetDataFolder(const std::wstring& folder)
{
    g_dataFolder = folder;
    if (!g_dataFolder.empty() && g_dataFolder.back() != L'\\')
        g_dataFolder += L'\\';
}

// The same refusals as the file writer, with a map for the file.
MacroFileResult WriteMacroFile(const std::wstring& name, const tagMACROBUFFER& buffer)
{
    if (CheckMacroName(name) != MacroNameCheck::Ok)
        return MacroFileResult::NameRefused;
    if (g_writesFail)
        return MacroFileResult::Failed;
    tagMACROBUFFER stored = buffer;
    stored.MacroEventCount = std::clamp(buffer.MacroEventCount, 0, kMacroEventCapacity);
    g_saved[name] = stored;
    return MacroFileResult::Ok;
}
