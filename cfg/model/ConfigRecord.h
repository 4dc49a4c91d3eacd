#pragma once
// Operations on the configuration record, and the safe readings that every
// user of the record goes through where a stored value picks an array entry.
// Plain functions without windows.h: they take records and return values.
#include <cstddef>
#include <string>

#include "model/ConfigData.h"
#include "model/ModelConstants.h"

// The "not set" values that the config.ini reader then overwrites key by key:
// -1 in every integer, 0xFF in the three parameter bytes, strings and macro
// blocks zero. The record is cleared whole first, so its pad bytes are zero.
void InitConfigData(tagCONFIGDATA& cfg);

// Copies src into dst and replaces every out-of-range value by its factory
// value. Every range test is unsigned, so -1 is out of range. src and dst may
// be the same record. Always returns 1.
int SanitizeConfigData(const tagCONFIGDATA& src, tagCONFIGDATA& dst);

// CFGCHG_ flags for what would need saving: the header, and only the current
// group of the working copy (compared in both records). The programmable key
// records are compared field by field over their whole width, so the pad byte
// after KeyNumber never counts as a change.
int GetConfigChanges(const tagCONFIGDATA& saved, const tagCONFIGDATA& working);
// The group flags of GetConfigChanges for one pair of groups.
int GetGroupChanges(const tagGROUPCONFIG& saved, const tagGROUPCONFIG& working);

// Factory values for one group; the header and the other groups stay.
void ResetGroupConfig(int group, tagCONFIGDATA& cfg);

// Group a stored Profile selects. Profile is kept as read (the driver host may
// write any number), but a value outside 0..2 reads as group 0, the group a
// sanitised start-up would choose, so no table is indexed beyond its end.
int SafeGroupIndex(int32_t profile);
tagGROUPCONFIG& CurrentGroup(tagCONFIGDATA& cfg);
const tagGROUPCONFIG& CurrentGroup(const tagCONFIGDATA& cfg);

// Stage a stored LedStage selects: outside 0..4 it reads as the factory stage
// (the fourth), the value the sanitiser would give it.
int SafeStageIndex(int32_t ledStage);
// Intensity and pulsation of the stage in effect, read through SafeStageIndex.
int32_t& StageIntensity(tagGROUPCONFIG& group);
int32_t StageIntensity(const tagGROUPCONFIG& group);
int32_t& StagePulsation(tagGROUPCONFIG& group);
int32_t StagePulsation(const tagGROUPCONFIG& group);

// Factory LedColor of a group (group 0 for a number outside 0..2).
uint32_t DefaultLedColor(int group);

// Clears the field and copies at most capacity - 1 code units of value in, so
// the terminator always fits. A surrogate pair is never split at the cut.
void SetStringField(wchar_t* field, size_t capacity, const std::wstring& value);
template <size_t N> void SetStringField(wchar_t (&field)[N], const std::wstring& value)
{
    SetStringField(field, N, value);
}

// The field's text up to its terminator, never reading past the field even
// when the terminator is missing.
std::wstring GetStringField(const wchar_t* field, size_t capacity);
template <size_t N> std::wstring GetStringField(const wchar_t (&field)[N])
{
    return GetStringField(field, N);
}
