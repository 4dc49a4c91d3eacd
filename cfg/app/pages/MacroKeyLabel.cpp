// The label of a programmable key whose macro file is gone.
#include "app/pages/MacroKeyLabel.h"

#include "input/MacroFiles.h"
#include "model/ModelConstants.h"
#include "model/ConfigRecord.h"

std::wstring MarkMissingMacro(const tagMACROKEY& key, const std::wstring& label)
{
    if (key.ButtonFunc != kButtonFuncMacro)
        return label;
    const std::wstring name = GetStringField(key.MacroName);
    // A key without a name has nothing to look for.
    if (name.empty() || MacroFileExists(name))
        return label;
    return label + kMissingMacroMark;
}
