#pragma once
// The events of the macro editing form that the macro tests write their cases
// in: a press, a release and a delay of so many 50 ms units.
#include <cstdint>

#include "input/InputConstants.h"
#include "input/MacroEvent.h"

inline tagMACROEVENT P(uint8_t code)
{
    return {kStatePressed, code};
}
inline tagMACROEVENT R(uint8_t code)
{
    return {kStateReleased, code};
}
inline tagMACROEVENT D(uint8_t units)
{
    return {units, kDelayCode};
}
