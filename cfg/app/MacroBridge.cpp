#include "MacroBridge.h"

#include "InputConstants.h"
#include "MacroEvent.h"
#include "MacroFiles.h"

CMacroEditBuffer::CMacroEditBuffer() : m_buffer(std::make_unique<tagMACROBUFFER>())
{
    ClearMacroBuffer(*m_buffer);
}

CMacroEditBuffer::~CMacroEditBuffer() = default;

bool CMacroEditBuffer::IsDelay(size_t index) const
{
    return index < static_cast<size_t>(m_buffer->MacroEventCount) && index < kMacroEventCapacity &&
           m_buffer->MacroEvents[index].Code == kDelayCode;
}

bool CMacroEditBuffer::Save(const std::wstring& name) const
{
    return WriteMacroFile(name, *m_buffer) == MacroFileResult::Ok;
}

void RescanMacroList()
{
    ScanMacroList();
}

void RematchMacroKeys(tagGROUPCONFIG& group)
{
    RefreshMacroKeys(group);
}
